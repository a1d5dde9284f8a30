#pragma once
// The desktop's list of recently used files, shared by every application:
// $XDG_DATA_HOME/recently-used.xbel (XBEL with the freedesktop bookmark
// metadata, as GLib, GTK and KDE read and write it). Adding a file updates
// its bookmark (or appends one) and this program's entry in it, and leaves
// everything else in the file byte for byte as it was; the file is replaced
// atomically, so a reader sees the old list or the new one.
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/result.h"
#include "settings/xdg_dirs.h"

namespace gw::settings {

struct RecentUse {
    std::filesystem::path file;  // absolute
    std::string mimeType;        // RecentMimeType(file) fits
    std::chrono::system_clock::time_point when = std::chrono::system_clock::now();
};

// A list is read only up to this size; a larger one is not touched.
inline constexpr std::size_t kMaxRecentlyUsedBytes = 16u << 20;
// After an addition the list keeps at most this many bookmarks: the ones used
// longest ago (by their latest time stamp) go first, never the one just added.
inline constexpr std::size_t kMaxRecentBookmarks = 1000;

// The file's MIME type by its extension (what the desktop would say for the
// types the editor opens and saves); application/octet-stream otherwise.
std::string RecentMimeType(const std::filesystem::path& file);

// "file://" and the path, percent-encoded as GLib does: every byte but
// letters, digits and !$&'()*+,-./:=@_~ .
std::string FileUri(const std::filesystem::path& file);

// The list `xbel` (empty for none yet) with `use` added. nullopt when `xbel`
// is not an XBEL document.
std::optional<std::string> WithRecentUse(std::string_view xbel, const RecentUse& use,
                                         std::size_t maxBookmarks = kMaxRecentBookmarks);

std::filesystem::path RecentlyUsedPath(const XdgDirs& dirs);  // <data home>/recently-used.xbel

// Adds `use` to the list at `xbelPath`, creating the file (and its folder) if
// need be. Never throws. A failure's field names the file or folder concerned
// and its reason says what went wrong. A list that cannot be read (a FIFO or
// folder in its place included), one past kMaxRecentlyUsedBytes (TooLarge)
// and one that is not XML this program edits safely (Damaged) are left
// alone; a relative `use.file` is refused (SystemFailure).
core::Status AddToRecentlyUsed(const RecentUse& use, const std::filesystem::path& xbelPath);
// The same for this process's user ($XDG_DATA_HOME, else ~/.local/share);
// NotFound when there is no home folder.
core::Status AddToRecentlyUsed(const RecentUse& use, const GetEnv& getenv);

}  // namespace gw::settings
