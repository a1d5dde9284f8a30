#pragma once
// Whole decimal integers in text that a person or another program wrote:
// option values, stored settings.
#include <charconv>
#include <concepts>
#include <optional>
#include <string_view>
#include <system_error>

namespace gw::core {

// `text` as a T when it is nothing but a decimal integer that fits T: digits
// with a leading '-' for signed types; no blanks, '+', or anything after the
// digits. nullopt otherwise.
template <std::integral T>
std::optional<T> ParseInt(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

}  // namespace gw::core
