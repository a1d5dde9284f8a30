#include "settings/recent_files.h"

#include "settings/app_settings.h"

namespace gw::settings {

std::string RecentFileKey(int i) { return std::to_string(i); }

RecentFilesMenu LoadRecentFiles(const SettingsStore& store) {
    RecentFilesMenu menu;
    for (int i = 0; i < kRecentFileCount; ++i) {
        RecentFileEntry& entry = menu[static_cast<std::size_t>(i)];
        entry.path = store.get(kRecentFilesSection, RecentFileKey(i)).value_or("");
        entry.caption = entry.path;
        entry.visible = !entry.path.empty();
        entry.enabled = true;
    }
    if (!menu[0].visible) {
        menu[0].caption = std::string(kRecentFilesPlaceholder);
        menu[0].visible = true;
        menu[0].enabled = false;
    }
    return menu;
}

RecentFilesMenu AddRecentFile(SettingsStore& store, std::string_view path) {
    // An empty top entry would turn entry 0 into the placeholder above real
    // entries; a nameless file is not worth remembering anyway.
    if (path.empty()) return LoadRecentFiles(store);
    // Only keys whose value changes are written: each write may be a write
    // of the whole settings file.
    for (int i = kRecentFileCount - 1; i >= 1; --i) {
        const auto older = store.get(kRecentFilesSection, RecentFileKey(i - 1));
        const auto current = store.get(kRecentFilesSection, RecentFileKey(i));
        if (older && !older->empty()) {
            if (current != older) store.set(kRecentFilesSection, RecentFileKey(i), *older);
        } else if (current) {
            store.remove(kRecentFilesSection, RecentFileKey(i));
        }
    }
    if (store.get(kRecentFilesSection, RecentFileKey(0)) != path)
        store.set(kRecentFilesSection, RecentFileKey(0), path);
    return LoadRecentFiles(store);
}

}  // namespace gw::settings
