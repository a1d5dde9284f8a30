/*
 * Parses the argument list of gwtool xcursor-theme and runs it. ParseXcursorThemeArgs checks DIR,
 * --name and every ROLE=FILE pair before returning options. RunXcursorTheme reads and converts
 * each file, then writes the theme through WriteXcursorTheme without an inherits argument.
 * CursorRolesHelp builds the indented role list for the help.
 */
#include "gwtool/xcursor_theme_command.h"

#include "anicursor/cursor_roles.h"
#include "anicursor/xcursor_convert.h"
#include "anicursor/xcursor_theme.h"
#include "gwtool/commands.h"
#include "iconfile/read_file.h"

namespace gw::gwtool {

std::optional<XcursorThemeOptions> ParseXcursorThemeArgs(const std::vector<std::string>& args, std::string& error) {
    XcursorThemeOptions options;
    std::vector<std::string> positional;
    std::optional<std::string> name;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Both "--name NAME" and "--name=NAME" are accepted; if given twice, the last one wins.
        if (arg == "--name") {
            if (i + 1 >= args.size()) {
                error = "--name needs a value";
                return std::nullopt;
            }
            name = args[++i];
        } else if (arg.rfind("--name=", 0) == 0) {
            name = arg.substr(7);
        } else if (arg.size() > 2 && arg.compare(0, 2, "--") == 0) {
            error = "unknown option '" + arg + "'";
            return std::nullopt;
        } else {
            positional.push_back(arg);
        }
    }
    if (positional.empty()) {
        error = "xcursor-theme takes DIR, --name NAME and ROLE=FILE pairs";
        return std::nullopt;
    }
    if (!name) {
        error = "xcursor-theme needs --name NAME";
        return std::nullopt;
    }
    if (const iconfile::Status s = anicursor::CheckThemeName(*name); !s) {
        error = s.error().message();
        return std::nullopt;
    }
    // The first positional argument is DIR; the remaining ones must all be ROLE=FILE pairs.
    options.dir = positional[0];
    options.name = *name;
    std::vector<const anicursor::CursorRole*> seen;
    for (std::size_t i = 1; i < positional.size(); ++i) {
        const std::string& pair = positional[i];
        const std::size_t eq = pair.find('=');
        if (eq == std::string::npos || eq == 0 || eq + 1 == pair.size()) {
            error = "'" + pair + "' is not ROLE=FILE";
            return std::nullopt;
        }
        const std::string role = pair.substr(0, eq);
        const anicursor::CursorRole* known = anicursor::FindCursorRole(role);
        if (known == nullptr) {
            error = "unknown role '" + role + "' (gwtool --help lists the roles)";
            return std::nullopt;
        }
        for (const anicursor::CursorRole* other : seen) {
            if (other == known) {
                error = "role '" + std::string(known->name) + "' is given more than once";
                return std::nullopt;
            }
        }
        seen.push_back(known);
        // The role is stored as typed, possibly an alias. RunXcursorTheme looks it up again with
        // FindCursorRole, which found it here, so it resolves to the same role.
        options.roles.emplace_back(role, pair.substr(eq + 1));
    }
    // Fails when only DIR was given, with no pairs after it.
    if (options.roles.empty()) {
        error = "xcursor-theme needs at least one ROLE=FILE";
        return std::nullopt;
    }
    return options;
}

int RunXcursorTheme(const XcursorThemeOptions& o) {
    using namespace iconfile;
    std::vector<anicursor::ThemeCursor> cursors;
    for (const auto& [role, file] : o.roles) {
        Result<Bytes> input = ReadWholeFile(file);
        if (!input) return ReportBadInput(file, input.error().message());
        Result<std::vector<anicursor::XcursorImage>> images = anicursor::XcursorImagesFromFile(input.value());
        if (!images) return ReportBadInput(file, images.error().message());
        Result<Bytes> encoded = anicursor::EncodeXcursor(images.value());
        if (!encoded) return ReportBadInput(file, encoded.error().message());
        cursors.push_back({anicursor::FindCursorRole(role), std::move(encoded).value()});
    }
    // Files are converted in the order given. Nothing is written until every one has succeeded.
    if (Status s = anicursor::WriteXcursorTheme(o.dir, o.name, cursors); !s) {
        return ReportBadInput(s.error().field, s.error().reason);
    }
    return kExitOk;
}

std::string CursorRolesHelp() {
    std::string text;
    for (const anicursor::CursorRole& role : anicursor::StandardCursorRoles()) {
        // Eleven spaces of indent put each role line under the help's text column.
        std::string line = "           " + std::string(role.name);
        for (const std::string_view alias : role.aliases) {
            // Any alias of exactly 32 characters is dropped here too, as in the subcommand help.
            if (alias.size() == 32) continue;  // the toolkits' hash names are linked, not typed
            line += " " + std::string(alias);
        }
        text += line + "\n";
    }
    return text;
}

}  // namespace gw::gwtool
