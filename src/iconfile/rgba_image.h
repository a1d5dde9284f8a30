#pragma once
// Pictures with straight (not premultiplied) alpha: what 32-bit icon images
// and PNG files hold, carried end to end by the multi-image codec.
#include <cstdint>
#include <vector>

#include "core/color.h"

namespace gw::iconfile {

// 0xAABBGGRR: the low 24 bits are a core::Color, the high byte its alpha.
using Rgba = std::uint32_t;

constexpr Rgba MakeRgba(core::Color colour, int alpha) {
    return (colour & 0x00FFFFFFu) | (static_cast<Rgba>(alpha & 0xFF) << 24);
}
constexpr int AlphaOf(Rgba p) { return static_cast<int>(p >> 24); }
constexpr core::Color ColourOf(Rgba p) { return p & 0x00FFFFFFu; }

struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;  // row-major from the top

    RgbaImage() = default;
    RgbaImage(int w, int h, Rgba fill = 0)
        : width(w), height(h), pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), fill) {}
    Rgba at(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
    }
    Rgba& at(int x, int y) {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
    }
    bool operator==(const RgbaImage&) const = default;
};

}  // namespace gw::iconfile
