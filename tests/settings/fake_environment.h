#pragma once
// A process environment made of a few variables, for the code that reads
// XDG and HOME through a GetEnv function.
#include <map>
#include <string>

#include "settings/xdg_dirs.h"

namespace gw::settings::test {

inline GetEnv EnvOf(std::map<std::string, std::string> vars) {
    return [vars = std::move(vars)](const char* name) -> const char* {
        auto it = vars.find(name);
        return it == vars.end() ? nullptr : it->second.c_str();
    };
}

}  // namespace gw::settings::test
