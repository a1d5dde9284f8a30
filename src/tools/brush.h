#pragma once
// The square brush of the pencil and the eraser.
#include "core/image.h"
#include "core/geometry.h"

namespace gw::tools {

inline constexpr int kMaxBrushRadius = 4;

// Brush half-size from the brush-width setting 1..5 (out-of-range settings
// are clamped).
int BrushRadiusForWidth(int width);

// Paints the square of offsets -radius..radius around (px, py) in `color`,
// clipped to the image. Returns the icon pixels (= grid cells) it changed as
// a half-open rectangle, empty when the square lies wholly outside.
core::IntRect StampBrush(core::Image& image, int px, int py, int radius, core::Color color);

}  // namespace gw::tools
