/*
 * Makes file text printable by walking it one UTF-8 character at a time. A validator gives each
 * character's length, and the escaper turns controls, backslashes and malformed bytes into hex
 * escapes while copying everything else. A separate cutter shortens text without splitting a
 * character.
 */
#include "core/terminal_text.h"

namespace gw::core {
namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

void AppendHexByte(std::string& out, const char* prefix, unsigned value) {
    out += prefix;
    out += kHexDigits[(value >> 4) & 0xF];
    out += kHexDigits[value & 0xF];
}

// The length of the well-formed UTF-8 character at text[at], or 0.
std::size_t Utf8Length(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned lead = byte(at);
    std::size_t length = 0;
    // Lead bytes E0 and F0 raise the low end of this range to reject overlong forms, ED lowers the
    // high end to exclude surrogates, and F4 lowers it to stop above U+10FFFF.
    unsigned low = 0x80, high = 0xBF;  // the range of the second byte
    if (lead < 0x80) return 1;
    // C0 and C1 could only start overlong two-byte forms, so two-byte leads begin at C2.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    // A character cut off by the end of the text counts as malformed.
    if (at + length > text.size()) return 0;
    if (byte(at + 1) < low || byte(at + 1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(at + i) < 0x80 || byte(at + i) > 0xBF) return 0;
    }
    return length;
}

}  // namespace

std::string EscapeForTerminal(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = Utf8Length(text, at);
        // Only the one bad byte is consumed, so a well-formed character right after it is still
        // found.
        if (length == 0) {
            AppendHexByte(out, "\\x", lead);
            ++at;
            continue;
        }
        if (lead < 0x20 || lead == 0x7F) {
            AppendHexByte(out, "\\x", lead);
        } else if (lead == '\\') {
            out += "\\\\";
        } else if (lead == 0xC2 && static_cast<unsigned char>(text[at + 1]) < 0xA0) {
            AppendHexByte(out, "\\u00", static_cast<unsigned char>(text[at + 1]));  // U+0080-U+009F
        } else {
            out.append(text.substr(at, length));
        }
        at += length;
    }
    return out;
}

std::string CutText(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return std::string(text);
    std::size_t end = maxBytes;
    // Back up over continuation bytes to the start of the character that would be split.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    // The result can run three bytes past maxBytes because of the dots. With maxBytes 0, or with
    // only continuation bytes before the cut, the result is just "...".
    return std::string(text.substr(0, end)) + "...";
}

}  // namespace gw::core
