// gwtool xcursor-theme DIR --name NAME ROLE=FILE...: a complete pointer theme
// for the Linux desktop in DIR/NAME, one pointer per role given (each a .cur
// or .ani file) with links for the role's other names.
#include <CLI/CLI.hpp>

#include <optional>

#include "anicursor/cursor_roles.h"
#include "anicursor/xcursor_convert.h"
#include "anicursor/xcursor_theme.h"
#include "core/file_read.h"
#include "gwtool/command.h"

namespace gw::gwtool {
namespace {

// The roles and the other names each answers to, for the help.
std::string RolesText() {
    std::string text = "Roles, each with the other names it answers to:";
    for (const anicursor::CursorRole& role : anicursor::StandardCursorRoles()) {
        text += "\n  " + std::string(role.name);
        for (const std::string_view alias : role.aliases) {
            if (alias.size() == 32) continue;  // the toolkits' hash names are linked, not typed
            text += " " + std::string(alias);
        }
    }
    return text;
}

class XcursorThemeCommand : public Command {
public:
    const char* name() const override { return "xcursor-theme"; }
    const char* summary() const override { return "Make a Linux pointer theme of cursor files"; }
    const char* details() const override {
        static const std::string kDetails =
            "Writes the pointer theme DIR/NAME (index.theme and cursors/): for each ROLE=FILE a pointer\n"
            "file named after the role and links for the role's other names. Every FILE is read before\n"
            "anything is written. Roles not given fall back to the theme --inherits names (default: the\n"
            "desktop's default pointer theme), as index.theme's Inherits= tells the desktop; a theme\n"
            "named default needs --inherits. Copy DIR/NAME to ~/.local/share/icons/ and choose NAME as\n"
            "the pointer theme.\n" + RolesText();
        return kDetails.c_str();
    }

    void declare(CLI::App& sub) override {
        sub.add_option("DIR", dir_, "The folder the theme's folder is made in")->required();
        sub.add_option("ROLE=FILE", pairs_, "A pointer role and the .cur or .ani file for it");
        sub.add_option("--name", name_, "The theme's name: its folder and what the desktop lists");
        sub.add_option("--inherits", inherits_,
                       "The theme (or NAME,NAME,...) roles not given fall back to (default)");
    }

    int run() override;

private:
    int usage(const std::string& message) const { return ReportUsage(name(), message); }

    std::string dir_, name_;
    std::optional<std::string> inherits_;
    std::vector<std::string> pairs_;
};

int XcursorThemeCommand::run() {
    using namespace iconfile;
    if (name_.empty()) return usage("xcursor-theme needs --name NAME");
    if (const Status s = anicursor::CheckThemeName(name_); !s) return usage(s.error().message());
    const std::string inherits = inherits_.value_or(std::string(anicursor::kDefaultInheritedTheme));
    if (const Status s = anicursor::CheckInheritedThemes(inherits, name_); !s) {
        return usage("--inherits: " + s.error().reason + (inherits_ ? "" : " (give --inherits NAME)"));
    }
    if (pairs_.empty()) return usage("xcursor-theme needs at least one ROLE=FILE");
    // Every pair is checked before any file is read.
    std::vector<std::pair<const anicursor::CursorRole*, std::string>> roles;
    for (const std::string& pair : pairs_) {
        const std::size_t eq = pair.find('=');
        if (eq == std::string::npos || eq == 0 || eq + 1 == pair.size()) return usage("'" + pair + "' is not ROLE=FILE");
        const std::string role = pair.substr(0, eq);
        const anicursor::CursorRole* known = anicursor::FindCursorRole(role);
        if (known == nullptr) return usage("unknown role '" + role + "' (gwtool help xcursor-theme lists the roles)");
        for (const auto& [other, file] : roles) {
            if (other == known) return usage("role '" + std::string(known->name) + "' is given more than once");
        }
        roles.emplace_back(known, pair.substr(eq + 1));
    }
    // Every file is read and converted before anything is written.
    std::vector<anicursor::ThemeCursor> cursors;
    for (const auto& [role, file] : roles) {
        Result<Bytes> input = core::ReadWholeFile(file);
        if (!input) return ReportFailure(file, input.error().message());
        Result<std::vector<anicursor::XcursorImage>> images = anicursor::XcursorImagesFromFile(input.value());
        if (!images) return ReportFailure(file, images.error().message());
        Result<Bytes> encoded = anicursor::EncodeXcursor(images.value());
        if (!encoded) return ReportFailure(file, encoded.error().message());
        cursors.push_back({role, std::move(encoded).value()});
    }
    if (Status s = anicursor::WriteXcursorTheme(dir_, name_, cursors, inherits); !s) return ReportFailure(s.error().field, s.error().reason);
    return kExitOk;
}

}  // namespace

std::unique_ptr<Command> MakeXcursorThemeCommand() { return std::make_unique<XcursorThemeCommand>(); }

}  // namespace gw::gwtool
