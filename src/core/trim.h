#pragma once
// Text without the blanks around it, for the line-based files the program
// reads (language files, desktop entries, mimeapps.list).
#include <string_view>

namespace gw::core {

// `text` without spaces, tabs and line ends at either end.
constexpr std::string_view TrimBlanks(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace gw::core
