#pragma once
// A desktop cursor theme in the folder layout libXcursor, GTK, Qt and the
// Wayland compositors look pointers up in:
//
//   DIR/NAME/index.theme        [Icon Theme] with Name, Comment and Inherits,
//                               the theme that roles not given fall back to
//   DIR/NAME/cursors/ROLE       an Xcursor file per role given
//   DIR/NAME/cursors/ALIAS      a relative symbolic link to ROLE for each of
//                               the role's other names, so the folder can move
//
// New folders are 0755 and files 0644 whatever the umask, so a theme
// installed for everyone is readable by everyone; an existing folder keeps its
// mode. A new theme is made in a temporary folder beside it and renamed into
// place when complete. In an existing theme, files of the same names are
// replaced only once every new file is complete; others are left. The theme
// and cursors folders are opened without following links and must be real
// folders of this user's: anything else is refused and left alone, as are
// links and files, which are replaced and never written through.
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "anicursor/cursor_roles.h"
#include "iconfile/byte_io.h"
#include "iconfile/result.h"

namespace gw::anicursor {

struct ThemeCursor {
    const CursorRole* role = nullptr;
    iconfile::Bytes xcursorFile;
};

// Refuses a name that is empty, ".", "..", or holds "/" or a control character.
iconfile::Status CheckThemeName(std::string_view name);

// The theme a new theme falls back to for the roles it does not give: the
// desktop's chosen default pointer theme, which every desktop provides.
inline constexpr std::string_view kDefaultInheritedTheme = "default";

// Refuses an Inherits list (theme names separated by commas) that is empty,
// holds a name CheckThemeName refuses, or names the theme `name` itself,
// which would make the desktop's lookup go round in circles.
iconfile::Status CheckInheritedThemes(std::string_view inherits, std::string_view name);

// The index.theme text of a theme called `name` that inherits `inherits`.
std::string ThemeIndexText(std::string_view name, std::string_view inherits = kDefaultInheritedTheme);

// Writes the theme `name` under `dir`, inheriting `inherits`. Each role at
// most once.
iconfile::Status WriteXcursorTheme(const std::filesystem::path& dir, std::string_view name,
                                   std::span<const ThemeCursor> cursors,
                                   std::string_view inherits = kDefaultInheritedTheme);

}  // namespace gw::anicursor
