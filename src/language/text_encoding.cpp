/*
 * Turns the bytes of a text file into UTF-8 and cuts UTF-8 text by code points. DecodeTextFile
 * drops a leading UTF-8 byte order mark, keeps the rest as it is when IsValidUtf8 accepts it, and
 * otherwise re-reads every byte as Windows-1252 through Windows1252ToUtf8, which takes 0x80..0x9F
 * from the kHighControls table.
 */
#include "language/text_encoding.h"

#include <array>
#include <cstdint>

#include "core/utf8.h"

namespace gw::language {

namespace {

// Code points of bytes 0x80..0x9F in Windows-1252; 0xFFFD where unassigned.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

}  // namespace

bool IsValidUtf8(std::string_view bytes) {
    std::size_t i = 0;
    const std::size_t n = bytes.size();
    while (i < n) {
        const auto b = static_cast<std::uint8_t>(bytes[i]);
        std::size_t extra;
        char32_t cp;
        if (b < 0x80) { ++i; continue; }
        // 0xC0 and 0xC1 are excluded because they can only start overlong two-byte forms, and
        // leads past 0xF4 would exceed U+10FFFF; the lead's low bits seed the code point.
        if (b >= 0xC2 && b <= 0xDF) { extra = 1; cp = b & 0x1F; }
        else if (b >= 0xE0 && b <= 0xEF) { extra = 2; cp = b & 0x0F; }
        else if (b >= 0xF0 && b <= 0xF4) { extra = 3; cp = b & 0x07; }
        else return false;
        // The lead and its `extra` continuation bytes must all lie before the end, so a sequence
        // cut off by the end of the input fails here rather than reading past it.
        if (n - i <= extra) return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto c = static_cast<std::uint8_t>(bytes[i + k]);
            if ((c & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (c & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
        if ((extra == 2 && cp < 0x800) || (extra == 3 && (cp < 0x10000 || cp > 0x10FFFF)) ||
            (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += extra + 1;
    }
    return true;
}

std::string Windows1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 4);
    for (char ch : bytes) {
        const auto b = static_cast<std::uint8_t>(ch);
        if (b < 0x80) out += ch;
        else if (b < 0xA0) core::AppendUtf8(out, kHighControls[b - 0x80]);
        else core::AppendUtf8(out, b);
    }
    return out;
}

std::string DecodeTextFile(std::string_view bytes) {
    if (bytes.size() >= 3 && bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    if (IsValidUtf8(bytes)) return std::string(bytes);
    return Windows1252ToUtf8(bytes);
}

std::string Utf8Prefix(std::string_view text, std::size_t count) {
    std::size_t i = 0;
    for (std::size_t seen = 0; i < text.size() && seen < count; ++seen) {
        // Each round steps over one lead byte, then over any continuation bytes (10xxxxxx); for
        // "aé" with count 1 the loop stops at i = 1 and returns "a".
        ++i;
        while (i < text.size() && (static_cast<std::uint8_t>(text[i]) & 0xC0) == 0x80) ++i;
    }
    return std::string(text.substr(0, i));
}

}  // namespace gw::language
