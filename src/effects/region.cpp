#include "effects/region.h"

#include <algorithm>

#include "core/rounding.h"

namespace gw::effects {

using core::RoundHalfEven;

namespace {

// Bounds far beyond any icon, so that int arithmetic on a region never wraps.
constexpr std::int64_t kLimit = 1 << 20;

int Clamped(std::int64_t v) { return static_cast<int>(std::clamp(v, -kLimit, kLimit)); }

}  // namespace

Region WholeImage(const core::Image& image) {
    return Region{0, 0, image.width() - 1, image.height() - 1};
}

Region RegionFromFrame(double left, double top, double width, double height, int cellWidth, int cellHeight) {
    if (cellWidth <= 0 || cellHeight <= 0) return Region{};
    // The count is rounded, not floored: a selection reaching the right or
    // bottom edge has a frame one unit short of the last cell's edge, and a
    // floor would drop that last column or row.
    const int x0 = Clamped(RoundHalfEven((left + 1) / cellWidth));
    const int y0 = Clamped(RoundHalfEven((top + 1) / cellHeight));
    const int columns = Clamped(RoundHalfEven((width - 2) / cellWidth));
    const int rows = Clamped(RoundHalfEven((height - 2) / cellHeight));
    return Region{x0, y0, x0 + columns - 1, y0 + rows - 1};
}

}  // namespace gw::effects
