#pragma once
// gwtool xcursor-theme DIR --name NAME ROLE=FILE...: a complete cursor theme
// for the Linux desktop in DIR/NAME, one pointer per role given (each a .cur
// or .ani file) with links for the role's other names.
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace gw::gwtool {

struct XcursorThemeOptions {
    std::string dir;
    std::string name;
    // Role (its own name or any alias, as given) and the file for it.
    std::vector<std::pair<std::string, std::string>> roles;
};

// args[0] is "xcursor-theme". Unknown roles, a role given twice (also under
// two of its names) and a bad theme name are usage errors.
std::optional<XcursorThemeOptions> ParseXcursorThemeArgs(const std::vector<std::string>& args, std::string& error);

int RunXcursorTheme(const XcursorThemeOptions& options);

// The roles and their names, for --help.
std::string CursorRolesHelp();

}  // namespace gw::gwtool
