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
    const auto error = gw::settings::AddToRecentlyUsed(use, [](const char* name) { return std::getenv(name); });
    if (!error) return std::nullopt;
    const QString detail = error->detail.empty() ? QStringLiteral("left as it is") : QString::fromStdString(error->detail);
    return QFile::decodeName(error->path.c_str()) + QStringLiteral(": ") + detail;
}

}  // namespace gw::platform
