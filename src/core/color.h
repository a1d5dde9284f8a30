#pragma once
// Colours are 0x00BBGGRR (red in the low byte), 24 bits, no alpha.
#include <cstdint>

namespace gw::core {

using Color = std::uint32_t;

constexpr Color Rgb(int r, int g, int b) {
    return static_cast<Color>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int Red(Color c) { return static_cast<int>(c & 0xFF); }
constexpr int Green(Color c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int Blue(Color c) { return static_cast<int>((c >> 16) & 0xFF); }

// The transparent colour every new session starts with.
constexpr Color kDefaultTransparent = Rgb(197, 197, 197);  // 0x00C5C5C5
// Grid line colour, and the special background that swaps it.
constexpr Color kGridLineColor = 0x004040;
constexpr Color kPinkBackground = 0xFFC0FF;

}  // namespace gw::core
