/*
 * Maps the brush-width setting to a radius and paints a square of that radius, clipped to the
 * image.
 */
#include "tools/brush.h"

#include <algorithm>

namespace gw::tools {

// Width 1..5 gives radius 0..4: width 3 gives 2, and width 0 is clamped to 1 and gives 0.
int BrushRadiusForWidth(int width) { return std::clamp(width, 1, kMaxBrushRadius + 1) - 1; }

core::IntRect StampBrush(core::Image& image, int px, int py, int radius, core::Color color) {
    radius = std::clamp(radius, 0, kMaxBrushRadius);
    // Half-open: px=0 and radius 2 give x 0..3, and fillRect takes inclusive corners, hence the
    // -1.
    core::IntRect r{std::max(px - radius, 0), std::max(py - radius, 0),
              std::min(px + radius + 1, image.width()), std::min(py + radius + 1, image.height())};
    if (r.empty()) return core::IntRect{};
    image.fillRect(r.x0, r.y0, r.x1 - 1, r.y1 - 1, color);
    return r;
}

}  // namespace gw::tools
