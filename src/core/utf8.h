#pragma once
// Encoding one Unicode code point as UTF-8, for the readers that turn other
// encodings (UTF-16 names, Windows-1252 text, XML character references) into
// the UTF-8 the rest of the program uses.
#include <string>

namespace gw::core {

// Appends `codePoint` (at most 0x10FFFF; callers replace surrogates first) as 1 to 4 bytes.
inline void AppendUtf8(std::string& out, char32_t codePoint) {
    const char32_t c = codePoint;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace gw::core
