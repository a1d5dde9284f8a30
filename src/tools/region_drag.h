#pragma once
// The geometry of a region selection drag on the zoomed grid, in grid units.
// The drag starts at the top-left corner of the pressed cell (the anchor) and
// always spans from the far edge of the anchor cell to the far edge of the
// pointer's cell, both cells included; every edge is held inside the grid.
#include <optional>

#include "core/geometry.h"

namespace gw::tools {

// A rectangle in grid units as the selection frame shows it.
struct FrameRect {
    double left = 0, top = 0, width = 0, height = 0;
    bool contains(double x, double y) const {  // strictly inside
        return left < x && x < left + width && top < y && y < top + height;
    }
    bool operator==(const FrameRect&) const = default;
};

// What a finished selection covers.
struct FinishedRegion {
    core::IntRect copied;    // the icon pixels Copy and Cut put on the clipboard
    core::IntRect selected;  // the icon pixels Cut and Delete clear (the same pixels)
    FrameRect lifted;   // the lifted copy of the selected cells, in grid units
    FrameRect frame;    // the frame around it, one unit outside on every side
};

class RegionDrag {
public:
    // The anchor becomes the top-left corner of the pressed cell; the frame
    // keeps its position with a size of 0 x 0.
    void press(const core::GridGeometry& g, double x, double y);
    // Moves the pointer's edges. On an axis where the pointer lies exactly on
    // the anchor nothing changes.
    void move(const core::GridGeometry& g, double x, double y);
    // The pixels the drag covers, or nothing for a frame under 2 units wide or
    // high (a click without a drag).
    std::optional<FinishedRegion> finish(const core::GridGeometry& g) const;

    const FrameRect& frame() const { return frame_; }

private:
    int anchorX_ = 0, anchorY_ = 0;
    int xLo_ = 0, xHi_ = 0, yLo_ = 0, yHi_ = 0;  // opposite edges, either may be the smaller
    FrameRect frame_;
};

}  // namespace gw::tools
