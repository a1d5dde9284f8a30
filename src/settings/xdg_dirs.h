#pragma once
// The per-user base folders of the XDG base-directory rules.
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

namespace gw::settings {

// Looks an environment variable up; nullptr when unset. std::getenv fits.
using GetEnv = std::function<const char*(const char*)>;

struct XdgDirs {
    std::filesystem::path dataHome;    // $XDG_DATA_HOME, else $HOME/.local/share
    std::filesystem::path configHome;  // $XDG_CONFIG_HOME, else $HOME/.config
    std::vector<std::filesystem::path> dataDirs;  // XdgDataDirs()
};

// A variable that is unset, empty or not an absolute path is ignored and the
// default under $HOME is used. nullopt when a default is needed and $HOME is
// unset, empty or relative.
std::optional<XdgDirs> ResolveXdgDirs(const GetEnv& getenv);

// The system-wide data folders, most important first: the absolute entries of
// $XDG_DATA_DIRS, or /usr/local/share and /usr/share when it names none.
// Needs no $HOME.
std::vector<std::filesystem::path> XdgDataDirs(const GetEnv& getenv);

}  // namespace gw::settings
