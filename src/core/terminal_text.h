#pragma once
// Text that comes from a file (a resource name, an animated cursor's title)
// shown on a terminal or in a message. Such text can hold anything, escape
// sequences included, which a terminal would obey: move the cursor, clear
// the screen, retitle the window. It is shown escaped, and cut when long.
#include <cstddef>
#include <string>
#include <string_view>

namespace gw::core {

// The longest piece of file text a message quotes, in bytes.
inline constexpr std::size_t kMaxQuotedTextBytes = 80;

// `text` safe to print: control characters (U+0000-U+001F, U+007F-U+009F)
// as \xHH or \u00HH, bytes that are not UTF-8 as \xHH, a backslash as \\;
// everything else as it is.
std::string EscapeForTerminal(std::string_view text);

// The first `maxBytes` bytes of `text`, cut before a UTF-8 character that
// would not fit and followed by "..." when anything was left out.
std::string CutText(std::string_view text, std::size_t maxBytes = kMaxQuotedTextBytes);

}  // namespace gw::core
