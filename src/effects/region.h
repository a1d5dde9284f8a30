#pragma once
// The rectangle of pixels an effect works on.
#include "core/image.h"

namespace gw::effects {

// Columns x0..x1 and rows y0..y1, inclusive. Empty when x1 < x0 or y1 < y0.
// May reach past the image; effects never write outside it.
struct Region {
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1;
    bool empty() const { return x1 < x0 || y1 < y0; }
    bool operator==(const Region&) const = default;
};

Region WholeImage(const core::Image& image);

// The pixels inside a selection frame given in grid units (left, top, width,
// height as the frame shows them, one unit outside the selected cells) with
// cells of cellWidth x cellHeight units: x0 = round((left + 1) / cellWidth)
// and round((width - 2) / cellWidth) columns from there; rows likewise.
// Rounding is half to even.
Region RegionFromFrame(double left, double top, double width, double height, int cellWidth, int cellHeight);

}  // namespace gw::effects
