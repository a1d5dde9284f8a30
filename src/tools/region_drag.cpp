#include "tools/region_drag.h"

#include <algorithm>
#include <cstdlib>

#include "core/rounding.h"

namespace gw::tools {

using core::RoundHalfEven;

namespace {

int Round(double v) { return static_cast<int>(RoundHalfEven(v)); }

// One axis of a move: the edges span from the far side of the anchor cell to
// the far side of the pointer's cell.
void MoveAxis(double pointer, int cellIndex, int anchor, int cell, int limit, int& lo, int& hi) {
    if (pointer < anchor) {
        lo = anchor + cell;
        hi = cell * cellIndex;
    } else if (pointer > anchor) {
        lo = anchor;
        hi = cell * (cellIndex + 1);
    }
    // A selection touching the far edge ends one unit short of it; the
    // release puts that unit back.
    lo = std::clamp(lo, 0, limit - 1);
    hi = std::clamp(hi, 0, limit - 1);
}

}  // namespace

void RegionDrag::press(const core::GridGeometry& g, double x, double y) {
    const core::CellPos p = g.pixelAt(x, y);
    anchorX_ = g.cellWidth * p.x;
    anchorY_ = g.cellHeight * p.y;
    xLo_ = xHi_ = anchorX_;
    yLo_ = yHi_ = anchorY_;
    frame_.width = 0;
    frame_.height = 0;
}

void RegionDrag::move(const core::GridGeometry& g, double x, double y) {
    const core::CellPos p = g.pixelAt(x, y);
    MoveAxis(x, p.x, anchorX_, g.cellWidth, g.scaleWidth(), xLo_, xHi_);
    MoveAxis(y, p.y, anchorY_, g.cellHeight, g.scaleHeight(), yLo_, yHi_);
    frame_.width = std::abs(xHi_ - xLo_);
    frame_.height = std::abs(yHi_ - yLo_);
    // With two equal edges the frame keeps its position on that axis.
    if (xLo_ != xHi_) frame_.left = std::min(xLo_, xHi_);
    if (yLo_ != yHi_) frame_.top = std::min(yLo_, yHi_);
}

std::optional<FinishedRegion> RegionDrag::finish(const core::GridGeometry& g) const {
    if (frame_.width < 2 || frame_.height < 2) return std::nullopt;
    const double w = g.cellWidth, h = g.cellHeight;
    // The one-unit shortfall at the right and bottom edges is undone here.
    const int xHi = xHi_ > (g.iconWidth - 1) * g.cellWidth ? g.scaleWidth() : xHi_;
    const int yHi = yHi_ > (g.iconHeight - 1) * g.cellHeight ? g.scaleHeight() : yHi_;

    FinishedRegion r;
    r.copied.x0 = Round(frame_.left / w);
    r.copied.y0 = Round(frame_.top / h);
    r.copied.x1 = r.copied.x0 + Round(std::abs(xHi / w - xLo_ / w));
    r.copied.y1 = r.copied.y0 + Round(std::abs(yHi / h - yLo_ / h));
    r.selected.x0 = Round(frame_.left / w);
    r.selected.x1 = Round((frame_.left + frame_.width) / w);
    r.selected.y0 = Round(frame_.top / h);
    r.selected.y1 = Round((frame_.top + frame_.height) / h);
    r.lifted = frame_;
    r.frame = FrameRect{frame_.left - 1, frame_.top - 1, frame_.width + 2, frame_.height + 2};
    return r;
}

}  // namespace gw::tools
