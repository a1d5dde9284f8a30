#include "app/RecentFiles.h"

#include <QAction>

#include "app/AppSettings.h"
#include "app/CommandTable.h"
#include "platform/native_path.h"

namespace {

QString ItemName(int index) { return QStringLiteral("mnuRecentFiles_%1").arg(index); }

}  // namespace

RecentFiles::RecentFiles(CommandTable& commands, QObject* parent) : QObject(parent), commands_(commands) {}

void RecentFiles::reload() { show(gw::settings::LoadRecentFiles(AppSettings().store())); }

void RecentFiles::add(const QString& path) {
    show(gw::settings::AddRecentFile(AppSettings().store(), gw::platform::BytesFromPath(path)));
}

void RecentFiles::open(int index) {
    const QString path = commands_.action(ItemName(index))->data().toString();
    if (!path.isEmpty()) emit openRequested(path);
}

void RecentFiles::show(const gw::settings::RecentFilesMenu& menu) {
    for (int i = 0; i < gw::settings::kRecentFileCount; ++i) {
        QAction* action = commands_.action(ItemName(i));
        const auto& entry = menu[static_cast<std::size_t>(i)];
        // Paths keep their bytes (native_path.h); the caption shows them.
        QString caption = gw::platform::DisplayPath(gw::platform::PathFromBytes(entry.caption));
        action->setText(caption.replace(QLatin1Char('&'), QStringLiteral("&&")));
        action->setData(gw::platform::PathFromBytes(entry.path));
        action->setEnabled(entry.enabled);
        action->setVisible(entry.visible);
    }
}
