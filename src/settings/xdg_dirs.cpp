#include "settings/xdg_dirs.h"

namespace gw::settings {
namespace {

std::optional<std::filesystem::path> AbsolutePathFrom(const GetEnv& getenv, const char* name) {
    const char* value = getenv(name);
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
    if (!data || !config) return std::nullopt;
    return XdgDirs{std::move(*data), std::move(*config)};
}

}  // namespace gw::settings
