// gwtool xcursor-theme DIR --name NAME ROLE=FILE...: a complete pointer theme
// for the Linux desktop in DIR/NAME, one pointer per role given (each a .cur
// or .ani file) with links for the role's other names; with --from-inf, the
// roles and files of a Windows pointer scheme's install.inf.
#include <CLI/CLI.hpp>

#include <cctype>
#include <filesystem>
#include <optional>

#include "anicursor/cursor_roles.h"
#include "anicursor/cursor_scheme.h"
#include "anicursor/xcursor_convert.h"
#include "anicursor/xcursor_theme.h"
#include "core/file_read.h"
#include "gwtool/command.h"

namespace gw::gwtool {
namespace {

// The roles and the other names each answers to, for the help.
std::string RolesText() {
    // Builds the role list for the help text from StandardCursorRoles, one line per role followed
    // by its typed aliases.
    std::string text = "Roles, each with the other names it answers to:";
    for (const anicursor::CursorRole& role : anicursor::StandardCursorRoles()) {
        text += "\n  " + std::string(role.name);
        for (const std::string_view alias : role.aliases) {
            // The length check is the only filter: any alias of exactly 32 characters is left out.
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
        // The static string is built on the first call, so the returned c_str stays valid for the
        // rest of the process.
        static const std::string kDetails =
            "Writes the pointer theme DIR/NAME (index.theme and cursors/): for each ROLE=FILE a pointer\n"
            "file named after the role and links for the role's other names. Every FILE is read before\n"
            "anything is written. Roles not given fall back to the theme --inherits names (default: the\n"
            "desktop's default pointer theme), as index.theme's Inherits= tells the desktop; a theme\n"
            "named default needs --inherits. Copy DIR/NAME to ~/.local/share/icons/ and choose NAME as\n"
            "the pointer theme.\n"
            "--from-inf takes the roles from a Windows pointer scheme: its install.inf (at most 1 MiB)\n"
            "lists a .cur or .ani file per Windows role, each a plain name in the inf's folder (any\n"
            "other name is refused); NAME defaults to the scheme's name. Windows roles become: Arrow\n"
            "default, Help help, AppStarting progress, Wait wait, Crosshair crosshair, IBeam text,\n"
            "No not-allowed and no-drop, SizeNS ns-resize, n-resize and s-resize, SizeWE ew-resize,\n"
            "e-resize and w-resize, SizeNWSE nwse-resize, nw-resize and se-resize, SizeNESW\n"
            "nesw-resize, ne-resize and sw-resize, SizeAll move and all-scroll, Hand pointer;\n"
            "NWPen (handwriting), UpArrow, Pin and Person have no desktop role and are left out.\n" +
            RolesText();
        return kDetails.c_str();
    }

    void declare(CLI::App& sub) override {
        sub.add_option("DIR", dir_, "The folder the theme's folder is made in")->required();
        // This option is optional, so pairs_ may be empty when --from-inf supplies the roles.
        sub.add_option("ROLE=FILE", pairs_, "A pointer role and the .cur or .ani file for it");
        sub.add_option("--name", name_, "The theme's name: its folder and what the desktop lists");
        sub.add_option("--from-inf", fromInf_, "A Windows pointer scheme's install.inf giving the roles and files");
        sub.add_option("--inherits", inherits_,
                       "The theme (or NAME,NAME,...) roles not given fall back to (default)");
    }

    int run() override;

private:
    int usage(const std::string& message) const { return ReportUsage(name(), message); }
    // The roles and files install.inf gives, into `roles`; sets name_ when empty.
    int readScheme(std::vector<std::pair<const anicursor::CursorRole*, std::string>>& roles);

    std::string dir_, name_, fromInf_;
    // Keeping this optional separates "not given" from a given value, so the error in run suggests
    // --inherits only when the user did not give it.
    std::optional<std::string> inherits_;
    std::vector<std::string> pairs_;
};

// The file `name` in `folder`, or the one file whose name differs only in
// case (schemes made on Windows spell their files as they like); nothing when
// there is none.
std::optional<std::filesystem::path> SchemeFileIn(const std::filesystem::path& folder, const std::string& name) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // symlink_status does not follow links, so an exact name that is a link is still returned
    // here. readScheme then rejects it as not a regular file.
    if (fs::symlink_status(folder / name, ec).type() != fs::file_type::not_found) return folder / name;
    // Lowers ASCII letters byte by byte; the cast to unsigned char keeps bytes above 127 valid
    // input for tolower.
    const auto lower = [](std::string text) {
        for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return text;
    };
    std::optional<fs::path> found;
    // With ec set, a folder that cannot be listed gives an empty iteration, and the result is
    // nothing.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
        if (lower(entry.path().filename().string()) != lower(name)) continue;
        // Two entries matching without case, e.g. ARROW.CUR and arrow.cur when the inf says
        // Arrow.cur, are ambiguous, so nothing is returned.
        if (found) return std::nullopt;
        found = entry.path();
    }
    return found;
}

int XcursorThemeCommand::readScheme(std::vector<std::pair<const anicursor::CursorRole*, std::string>>& roles) {
    namespace fs = std::filesystem;
    // The inf is read with a cap of kMaxSchemeInfBytes, which the help gives as 1 MiB.
    iconfile::Result<iconfile::Bytes> text = core::ReadWholeFile(fromInf_, anicursor::kMaxSchemeInfBytes);
    if (!text) return ReportFailure(fromInf_, text.error().message());
    iconfile::Result<anicursor::CursorScheme> scheme = anicursor::ParseCursorSchemeInf(text.value());
    if (!scheme) return ReportFailure(fromInf_, scheme.error().message());
    // A bare "install.inf" has an empty parent path, so its files are looked up in ".".
    const fs::path folder = fs::path(fromInf_).parent_path().empty() ? fs::path(".") : fs::path(fromInf_).parent_path();
    // The scheme's name is used only when --name was not given.
    if (name_.empty()) name_ = scheme->name;
    for (const anicursor::SchemeEntry& entry : scheme->entries) {
        const std::optional<fs::path> file = SchemeFileIn(folder, entry.fileName);
        if (!file) {
            return ReportFailure(fromInf_, std::string(entry.role->registryName) + ": " + entry.fileName +
                                               " is not in the scheme's folder");
        }
        // A link could lead anywhere: only the folder's own files are read.
        std::error_code ec;
        // Only regular files pass; a link, folder or device named by the inf is refused without
        // being read.
        if (fs::symlink_status(*file, ec).type() != fs::file_type::regular) {
            return ReportFailure(fromInf_, std::string(entry.role->registryName) + ": " + file->string() +
                                               " is not a file of the scheme's folder (a link, a folder or a device)");
        }
        // One Windows role can fill several desktop roles, e.g. No gives not-allowed and no-drop,
        // each pointing to the same file. A role with no theme roles adds nothing.
        for (const std::string_view themeRole : entry.role->themeRoles) {
            roles.emplace_back(anicursor::FindCursorRole(themeRole), file->string());
        }
    }
    // Fails when every entry's Windows role had no desktop role.
    if (roles.empty()) return ReportFailure(fromInf_, "gives no pointer for a role of the desktop");
    return kExitOk;
}

int XcursorThemeCommand::run() {
    using namespace iconfile;
    std::vector<std::pair<const anicursor::CursorRole*, std::string>> roles;
    // --from-inf and ROLE=FILE pairs are exclusive. readScheme fills roles, and fills name_ when
    // --name was empty.
    if (!fromInf_.empty()) {
        if (!pairs_.empty()) return usage("--from-inf gives the roles: no ROLE=FILE with it");
        if (const int status = readScheme(roles); status != kExitOk) return status;
        if (name_.empty()) return usage("the scheme has no name: give --name NAME");
    }
    if (name_.empty()) return usage("xcursor-theme needs --name NAME");
    if (const Status s = anicursor::CheckThemeName(name_); !s) return usage(s.error().message());
    // When --inherits is absent, the library's default inherited theme is used.
    const std::string inherits = inherits_.value_or(std::string(anicursor::kDefaultInheritedTheme));
    // The theme's own name is passed too, which is why, per the help, a theme named default needs
    // --inherits.
    if (const Status s = anicursor::CheckInheritedThemes(inherits, name_); !s) {
        return usage("--inherits: " + s.error().reason + (inherits_ ? "" : " (give --inherits NAME)"));
    }
    // After this point one of the two sources has given roles; only the pairs loop below can add
    // more.
    if (pairs_.empty() && roles.empty()) return usage("xcursor-theme needs at least one ROLE=FILE or --from-inf");
    // Every pair is checked before any file is read.
    for (const std::string& pair : pairs_) {
        const std::size_t eq = pair.find('=');
        // Refuses "x", "=x" and "x=". The split is at the first '=', so "default=a=b.cur" gives
        // role default and file "a=b.cur".
        if (eq == std::string::npos || eq == 0 || eq + 1 == pair.size()) return usage("'" + pair + "' is not ROLE=FILE");
        const std::string role = pair.substr(0, eq);
        const anicursor::CursorRole* known = anicursor::FindCursorRole(role);
        if (known == nullptr) return usage("unknown role '" + role + "' (gwtool help xcursor-theme lists the roles)");
        // Only the pairs path reaches here with roles to compare, because --from-inf excludes
        // pairs. So this catches a role given twice, even through two of its names.
        for (const auto& [other, file] : roles) {
            if (other == known) return usage("role '" + std::string(known->name) + "' is given more than once");
        }
        roles.emplace_back(known, pair.substr(eq + 1));
    }
    // Every file is read and converted before anything is written.
    std::vector<anicursor::ThemeCursor> cursors;
    // Each file goes through the same decode and encode steps as gwtool xcursor. A failure names
    // the file and stops before anything is written.
    for (const auto& [role, file] : roles) {
        Result<Bytes> input = core::ReadWholeFile(file);
        if (!input) return ReportFailure(file, input.error().message());
        Result<std::vector<anicursor::XcursorImage>> images = anicursor::XcursorImagesFromFile(input.value());
        if (!images) return ReportFailure(file, images.error().message());
        Result<Bytes> encoded = anicursor::EncodeXcursor(images.value());
        if (!encoded) return ReportFailure(file, encoded.error().message());
        cursors.push_back({role, std::move(encoded).value()});
    }
    // The theme's folder and its files are written only here, after every file was converted.
    if (Status s = anicursor::WriteXcursorTheme(dir_, name_, cursors, inherits); !s) return ReportFailure(s.error().field, s.error().reason);
    return kExitOk;
}

}  // namespace

std::unique_ptr<Command> MakeXcursorThemeCommand() { return std::make_unique<XcursorThemeCommand>(); }

}  // namespace gw::gwtool
