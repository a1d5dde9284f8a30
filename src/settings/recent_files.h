#pragma once
// The six-entry recent-files list (keys "0" to "5" of section RecentFiles,
// "0" the newest) and the state of the six File-menu entries that show it.
// Each path is on the list once: opening a listed file again moves it to the
// top. (The window hands over each file by its real path, so two names of
// one file count as one.)
#include <array>
#include <string>
#include <string_view>

#include "settings/settings_store.h"

namespace gw::settings {

inline constexpr int kRecentFileCount = 6;
// Caption of the disabled entry shown when the list is empty.
inline constexpr std::string_view kRecentFilesPlaceholder = "Recent Files";

// One menu entry, applied by the GUI to its action mnuRecentFiles_<i>.
// `caption` is the text as it stands (the GUI escapes its own mnemonic
// markers); `path` is what a click opens, empty for the placeholder.
struct RecentFileEntry {
    std::string caption;
    std::string path;
    bool enabled = true;
    bool visible = false;

    bool operator==(const RecentFileEntry&) const = default;
};

using RecentFilesMenu = std::array<RecentFileEntry, kRecentFileCount>;

// The store key of entry i (0..5): "0" .. "5".
std::string RecentFileKey(int i);

// Reads the list and returns the six entries: entry i shows path i, visible
// exactly when that path is not empty; when entry 0 is empty it becomes the
// visible, disabled placeholder.
RecentFilesMenu LoadRecentFiles(const SettingsStore& store);

// Puts path on top of the list, shifting the entries above its old place (or
// every entry, dropping the oldest) down by one, and returns the rebuilt
// menu. An empty path changes nothing.
RecentFilesMenu AddRecentFile(SettingsStore& store, std::string_view path);

// Empties the list; returns the menu with the placeholder alone.
RecentFilesMenu ClearRecentFiles(SettingsStore& store);

}  // namespace gw::settings
