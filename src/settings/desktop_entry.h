#pragma once
// The desktop entry that makes this program an opener of .ico files.
#include <optional>
#include <string>
#include <string_view>

namespace gw::settings {

inline constexpr std::string_view kDesktopFileName = "glyphwright.desktop";
inline constexpr std::string_view kIcoMimeTypes[] = {"image/vnd.microsoft.icon", "image/x-icon"};

// One argument of an Exec key, written so that a launcher reads back exactly
// `arg`: double-quoted when it holds a reserved character, '%' doubled, and
// backslashes escaped for the string value. nullopt when `arg` cannot be
// written at all: empty, a control character, or not UTF-8.
std::optional<std::string> ExecArgument(std::string_view arg);

// The whole file: program started as `<programPath> /open %f`, offered for
// both icon MIME types. nullopt when the path cannot be written (see above).
std::optional<std::string> IcoDesktopEntry(std::string_view programPath);

}  // namespace gw::settings
