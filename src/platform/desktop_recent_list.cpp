#include "platform/desktop_recent_list.h"

#include <QFile>
#include <QFileInfo>
#include <cstdlib>
#include <filesystem>

#include "settings/recently_used.h"

namespace gw::platform {

std::optional<QString> AddToDesktopRecentList(const QString& path) {
    // By the file's own bytes: a name that is not UTF-8 still names its file.
    const std::filesystem::path file(QFile::encodeName(QFileInfo(path).absoluteFilePath()).toStdString());
    const gw::settings::RecentUse use{file, gw::settings::RecentMimeType(file)};
    const gw::core::Status added = gw::settings::AddToRecentlyUsed(use, [](const char* name) { return std::getenv(name); });
    if (added) return std::nullopt;
    return QFile::decodeName(added.error().field.c_str()) + QStringLiteral(": ") + QString::fromStdString(added.error().reason);
}

}  // namespace gw::platform
