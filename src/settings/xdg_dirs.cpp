/*
 * Resolves the XDG base folders through a caller-supplied environment lookup, so tests can pass a
 * fake one. Each per-user folder comes from its variable when that holds an absolute path, else
 * from a fixed path under an absolute $HOME. The system data list is split from $XDG_DATA_DIRS on
 * its own and does not depend on $HOME.
 */
#include "settings/xdg_dirs.h"

#include <string_view>

namespace gw::settings {
namespace {

std::optional<std::filesystem::path> AbsolutePathFrom(const GetEnv& getenv, const char* name) {
    const char* value = getenv(name);
    // An empty value counts as unset, and a relative one is ignored rather than resolved against
    // the working folder.
    if (value == nullptr || *value == '\0') return std::nullopt;
    std::filesystem::path p(value);
    if (!p.is_absolute()) return std::nullopt;
    return p;
}

std::optional<std::filesystem::path> ResolveOne(const GetEnv& getenv, const char* name,
                                                const std::optional<std::filesystem::path>& home,
                                                const char* fallbackUnderHome) {
    if (auto p = AbsolutePathFrom(getenv, name)) return p;
    if (!home) return std::nullopt;
    return *home / fallbackUnderHome;
}

}  // namespace

std::optional<XdgDirs> ResolveXdgDirs(const GetEnv& getenv) {
    const auto home = AbsolutePathFrom(getenv, "HOME");
    auto data = ResolveOne(getenv, "XDG_DATA_HOME", home, ".local/share");
    auto config = ResolveOne(getenv, "XDG_CONFIG_HOME", home, ".config");
    // Both folders must resolve: with XDG_DATA_HOME=/d but XDG_CONFIG_HOME and HOME unset, the
    // result is nullopt.
    if (!data || !config) return std::nullopt;
    return XdgDirs{std::move(*data), std::move(*config), XdgDataDirs(getenv)};
}

std::vector<std::filesystem::path> XdgDataDirs(const GetEnv& getenv) {
    std::vector<std::filesystem::path> dirs;
    const char* value = getenv("XDG_DATA_DIRS");
    std::string_view list = value ? value : "";
    while (!list.empty()) {
        const auto colon = list.find(':');
        std::filesystem::path dir(list.substr(0, colon));
        // Drops the entry and its colon, or the whole rest after the last entry, which ends the
        // loop; empty entries from "::" are not absolute and are skipped.
        list.remove_prefix(colon == std::string_view::npos ? list.size() : colon + 1);
        if (dir.is_absolute()) dirs.push_back(std::move(dir));
    }
    if (dirs.empty()) dirs = {"/usr/local/share", "/usr/share"};
    return dirs;
}

}  // namespace gw::settings
