#include "settings/recent_files.h"

#include <algorithm>
#include <vector>

#include "settings/app_settings.h"

namespace gw::settings {

std::string RecentFileKey(int i) { return std::to_string(i); }

namespace {

// Writes `paths` (the newest first) as the list, the keys past them removed.
// Only keys whose value changes are written: each write may be a write of the
// whole settings file.
void WriteList(SettingsStore& store, const std::vector<std::string>& paths) {
    for (int i = 0; i < kRecentFileCount; ++i) {
        const std::string key = RecentFileKey(i);
        const auto current = store.get(kRecentFilesSection, key);
        if (static_cast<std::size_t>(i) < paths.size()) {
            if (current != paths[static_cast<std::size_t>(i)]) store.set(kRecentFilesSection, key, paths[static_cast<std::size_t>(i)]);
        } else if (current) {
            store.remove(kRecentFilesSection, key);
        }
    }
}

}  // namespace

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
    // The path first, then the others in their order, each once.
    std::vector<std::string> paths{std::string(path)};
    for (int i = 0; i < kRecentFileCount; ++i) {
        const auto entry = store.get(kRecentFilesSection, RecentFileKey(i));
        if (entry && !entry->empty() && std::find(paths.begin(), paths.end(), *entry) == paths.end())
            paths.push_back(*entry);
    }
    WriteList(store, paths);
    return LoadRecentFiles(store);
}

RecentFilesMenu ClearRecentFiles(SettingsStore& store) {
    WriteList(store, {});
    return LoadRecentFiles(store);
}

}  // namespace gw::settings
