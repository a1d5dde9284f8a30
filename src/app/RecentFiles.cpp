#include "app/RecentFiles.h"

#include <QAction>
#include <filesystem>
#include <system_error>

#include "app/AppSettings.h"
#include "app/CommandTable.h"
#include "app/LanguageTexts.h"
#include "platform/native_path.h"

namespace {

QString ItemName(int index) { return QStringLiteral("mnuRecentFiles_%1").arg(index); }

}  // namespace

RecentFiles::RecentFiles(CommandTable& commands, const LanguageTexts& texts, QObject* parent)
    : QObject(parent), commands_(commands), texts_(texts) {}

void RecentFiles::reload() { show(gw::settings::LoadRecentFiles(AppSettings().store())); }

void RecentFiles::add(const QString& path) {
    // Listed by its real path (links and "." or ".." resolved), so that two
    // names of one file share an entry; a path that cannot be resolved as it stands.
    std::error_code failed;
    const std::filesystem::path real = std::filesystem::canonical(gw::platform::FsPath(path), failed);
    show(gw::settings::AddRecentFile(AppSettings().store(),
                                     failed ? gw::platform::BytesFromPath(path) : real.native()));
}

void RecentFiles::clear() { show(gw::settings::ClearRecentFiles(AppSettings().store())); }

void RecentFiles::open(int index) {
    const QString path = commands_.action(ItemName(index))->data().toString();
    if (!path.isEmpty()) emit openRequested(path);
}

void RecentFiles::show(const gw::settings::RecentFilesMenu& menu) {
    for (int i = 0; i < gw::settings::kRecentFileCount; ++i) {
        QAction* action = commands_.action(ItemName(i));
        const auto& entry = menu[static_cast<std::size_t>(i)];
        if (entry.path.empty()) {
            // The placeholder of an empty list, in the language's words.
            action->setText(texts_.text("Form1", ItemName(i).toStdString(), QString::fromStdString(entry.caption)));
        } else {
            // Paths keep their bytes (native_path.h); the caption shows them
            // after the entry's number, its mnemonic.
            QString caption = gw::platform::DisplayPath(gw::platform::PathFromBytes(entry.caption));
            action->setText(QStringLiteral("&%1 ").arg(i + 1) + caption.replace(QLatin1Char('&'), QStringLiteral("&&")));
        }
        action->setData(gw::platform::PathFromBytes(entry.path));
        action->setEnabled(entry.enabled);
        action->setVisible(entry.visible);
    }
    // Clear has something to clear once the first entry is a file.
    if (QAction* clearItem = commands_.action(QStringLiteral("mnuRecentClear")))
        clearItem->setEnabled(!menu[0].path.empty());
}
