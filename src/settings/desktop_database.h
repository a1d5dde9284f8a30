#pragma once
// The desktop's cache of which application opens which MIME type
// (mimeinfo.cache, written by update-desktop-database of desktop-file-utils).
// Launchers that read the cache learn of a new desktop entry only once it is
// refreshed; desktops without the tool read the entries themselves.
#include <chrono>
#include <filesystem>
#include <optional>
#include <string_view>

#include "settings/xdg_dirs.h"

namespace gw::settings {

enum class DatabaseRefresh {
    Refreshed,
    ToolMissing,  // update-desktop-database is not on $PATH: nothing to do
    ToolFailed,   // it ran but failed, or took longer than the time allowed
};

// The first executable file `program` in the absolute folders of $PATH.
std::optional<std::filesystem::path> FindOnPath(std::string_view program, const GetEnv& getenv);

// Runs `update-desktop-database <applicationsDir>` with no input or output and
// waits for it at most `timeout`; one that takes longer is killed.
DatabaseRefresh RefreshDesktopDatabase(const std::filesystem::path& applicationsDir, const GetEnv& getenv,
                                       std::chrono::milliseconds timeout = std::chrono::seconds(10));

}  // namespace gw::settings
