#pragma once
#include <string>
#include <string_view>

namespace gw::language {

bool IsValidUtf8(std::string_view bytes);
// Windows-1252 to UTF-8; the five unassigned bytes become U+FFFD.
std::string Windows1252ToUtf8(std::string_view bytes);
// Language files are UTF-8; a file that is not valid UTF-8 is read as Windows-1252.
std::string DecodeTextFile(std::string_view bytes);
// The first `count` code points of a UTF-8 string.
std::string Utf8Prefix(std::string_view text, std::size_t count);

}  // namespace gw::language
