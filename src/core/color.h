#pragma once
// Colours are 0xTTBBGGRR: red in the low byte, and in the top byte the
// transparency, 255 - alpha. Opaque colours have 0 there, so the colours of
// 1- to 24-bit images (and the transparent colour that keys them) are plain
// 24-bit values; only images stored with alpha (32 bits, PNG) hold pixels
// that are partly or wholly transparent.
#include <cstdint>

namespace gw::core {

using Color = std::uint32_t;

constexpr Color Rgb(int r, int g, int b) {
    return static_cast<Color>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int Red(Color c) { return static_cast<int>(c & 0xFF); }
constexpr int Green(Color c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int Blue(Color c) { return static_cast<int>((c >> 16) & 0xFF); }
constexpr int Alpha(Color c) { return 255 - static_cast<int>(c >> 24); }
constexpr bool IsOpaque(Color c) { return (c >> 24) == 0; }
// The colour without its transparency.
constexpr Color OpaqueColor(Color c) { return c & 0x00FFFFFFu; }
constexpr Color WithAlpha(Color c, int alpha) {
    return OpaqueColor(c) | (static_cast<Color>(255 - (alpha & 0xFF)) << 24);
}
constexpr Color Rgba(int r, int g, int b, int a) { return WithAlpha(Rgb(r, g, b), a); }
// What the eraser leaves on an image with alpha: transparent black.
constexpr Color kClearPixel = Rgba(0, 0, 0, 0);

// The transparent colour every new session starts with.
constexpr Color kDefaultTransparent = Rgb(197, 197, 197);  // 0x00C5C5C5
// Grid line colour, and the special background that swaps it.
constexpr Color kGridLineColor = 0x004040;
constexpr Color kPinkBackground = 0xFFC0FF;

}  // namespace gw::core
