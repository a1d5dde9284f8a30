/*
 * Converts option text into typed values. Numbers are read with core::ParseInt and then
 * range-checked here, and the parts that ignore case lower the text with Lower first.
 */
#include "gwtool/option_values.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "core/parse_int.h"

namespace gw::gwtool {
namespace {

using core::ParseInt;

std::string Lower(std::string s) {
    // The cast to unsigned char keeps tolower defined for bytes above 127 where char is signed.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

}  // namespace

std::optional<OutputKind> OutputKindFromName(std::string name) {
    name = Lower(std::move(name));
    if (name == "ico") return OutputKind::Icon;
    if (name == "cur") return OutputKind::Cursor;
    if (name == "bmp") return OutputKind::Bitmap;
    if (name == "png") return OutputKind::Png;
    return std::nullopt;
}

std::optional<OutputKind> OutputKindOfPath(const std::string& path) {
    const std::size_t dot = path.find_last_of('.');
    const std::size_t slash = path.find_last_of('/');
    // Only a dot after the last '/' starts an extension: 'out.d/icon' has none, while 'icon.PNG'
    // gives Png.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return std::nullopt;
    return OutputKindFromName(path.substr(dot + 1));
}

const char* ExtensionOf(OutputKind kind) {
    switch (kind) {
        case OutputKind::Icon: return "ico";
        case OutputKind::Cursor: return "cur";
        case OutputKind::Bitmap: return "bmp";
        case OutputKind::Png: return "png";
    }
    // Reached only for a value outside the four enumerators.
    return "";
}

std::optional<core::Color> ParseColour(std::string text) {
    if (!text.empty() && text[0] == '#') text.erase(0, 1);
    // Requiring exactly six hex digits first leaves from_chars nothing to reject: '#FF8000' gives
    // 0xFF8000, split into red 255, green 128 and blue 0.
    if (text.size() != 6 || !std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isxdigit(c); })) {
        return std::nullopt;
    }
    unsigned value = 0;
    std::from_chars(text.data(), text.data() + 6, value, 16);
    return core::Rgb(static_cast<int>(value >> 16), static_cast<int>((value >> 8) & 0xFF), static_cast<int>(value & 0xFF));
}

std::optional<iconfile::HotSpot> ParseHotSpot(const std::string& text) {
    // Only the first comma splits, so X is the text before it and Y is everything after it.
    const std::size_t comma = text.find(',');
    if (comma == std::string::npos) return std::nullopt;
    const std::optional<int> x = ParseInt<int>(text.substr(0, comma));
    const std::optional<int> y = ParseInt<int>(text.substr(comma + 1));
    if (!x || !y || *x < 0 || *y < 0 || *x > 65535 || *y > 65535) return std::nullopt;
    return iconfile::HotSpot{*x, *y};
}

std::optional<core::Size> ParseSize(const std::string& text, int maxSide) {
    // Lowering only locates 'x' or 'X'; the numbers are cut from the original text, which has the
    // same length. Without an x, the whole text is read as the width and reused as the height, so
    // '48' gives 48x48.
    const std::size_t x = Lower(text).find('x');
    const std::optional<int> w = ParseInt<int>(text.substr(0, x));
    const std::optional<int> h = x == std::string::npos ? w : ParseInt<int>(text.substr(x + 1));
    if (!w || !h || *w < 1 || *h < 1 || *w > maxSide || *h > maxSide) return std::nullopt;
    return core::Size{*w, *h};
}

std::optional<std::vector<core::Size>> ParseSizeList(const std::string& text) {
    std::vector<core::Size> sizes;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = text.find(',', start);
        // For the last piece comma is npos, so substr takes the rest of the text; any piece
        // ParseSize rejects drops the whole list.
        const std::optional<core::Size> size = ParseSize(text.substr(start, comma - start));
        if (!size) return std::nullopt;
        sizes.push_back(*size);
        if (comma == std::string::npos) return sizes;
        start = comma + 1;
    }
}

std::string FormatSize(int width, int height) { return std::to_string(width) + "x" + std::to_string(height); }

std::optional<import::PixelArea> ParseArea(const std::string& text) {
    int v[4] = {};
    std::size_t from = 0;
    for (int i = 0; i < 4; ++i) {
        // The first three fields end at a comma and the fourth at the end of the text, so '1,2,3'
        // fails when the third comma is not found.
        const std::size_t comma = i < 3 ? text.find(',', from) : text.size();
        const std::optional<int> value =
            comma == std::string::npos ? std::nullopt : ParseInt<int>(text.substr(from, comma - from));
        if (!value) return std::nullopt;
        v[i] = *value;
        from = comma + 1;
    }
    // Only signs and minimum sizes are checked here; FitIntoIcon checks that the area lies inside
    // the picture once the picture is known.
    if (v[0] < 0 || v[1] < 0 || v[2] < 1 || v[3] < 1) return std::nullopt;
    return import::PixelArea{v[0], v[1], v[2], v[3]};
}

}  // namespace gw::gwtool
