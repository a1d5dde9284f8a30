#pragma once
// The program's desktop entry: the same text is installed with the program
// (desktop/glyphwright.desktop.in; a test holds the two together) and written
// by the in-app association with the running program's real path.
#include <optional>
#include <string>
#include <string_view>

namespace gw::settings {

// "<application ID>.desktop"
std::string DesktopFileName();
// Everything the editor opens of its own file types: icons (both names the
// icon type goes by), cursors and animated cursors.
inline constexpr std::string_view kEditorMimeTypes[] = {"image/vnd.microsoft.icon", "image/x-icon",
                                                        "image/x-win-bitmap", "application/x-navi-animation"};
// The types the association makes this program the default for.
inline constexpr std::string_view kIcoMimeTypes[] = {"image/vnd.microsoft.icon", "image/x-icon"};

// One argument of an Exec key, written so that a launcher reads back exactly
// `arg`: double-quoted when it holds a reserved character, '%' doubled, and
// backslashes escaped for the string value. nullopt when `arg` cannot be
// written at all: empty, a control character, or not UTF-8.
std::optional<std::string> ExecArgument(std::string_view arg);

// The whole file: the program started as `<program> %f`, shown with `icon`
// (a theme icon name or an absolute file), offered for kEditorMimeTypes.
// nullopt when the program cannot be written (see above) or the icon holds a
// control character, a line break or is not UTF-8.
std::optional<std::string> DesktopEntry(std::string_view program, std::string_view icon);

}  // namespace gw::settings
