#pragma once
// The zoom of the grid: the levels offered, Fit, stepping between levels,
// and where the view scrolls so the cell under the pointer stays put.
#include <span>

#include "core/geometry.h"

namespace gw::core {

// Screen pixels a cell at each zoom level offered (100% is one pixel a cell).
std::span<const int> ZoomPitches();
// The zoom choice meaning "Fit".
inline constexpr int kZoomFit = 0;

// The largest pitch (at least 1) at which a w x h grid with its lines fits a
// view of viewWidth x viewHeight pixels.
int FitPitch(int w, int h, int viewWidth, int viewHeight);

// The grid geometry shown for a w x h image at `zoom` (a pitch, or kZoomFit)
// in a view of viewWidth x viewHeight pixels. Fit shows images of at most 64
// pixels a side in the kGridPixels square and larger ones at FitPitch.
GridGeometry ViewGeometry(int w, int h, int zoom, int viewWidth, int viewHeight);

// The level after (direction > 0) or before (direction < 0) a grid whose
// cells are `cellPixels` wide; the first or last level at the ends.
int SteppedZoom(double cellPixels, int direction);

struct ViewPoint {
    int x = 0, y = 0;
    bool operator==(const ViewPoint&) const = default;
};

// The scroll position after a zoom from `before` to `after` that keeps the
// grid point under `pointer` (a position in the view, which shows the grid
// from `scroll` on) under the pointer. The caller clamps it to its range.
ViewPoint ScrollAfterZoom(const GridGeometry& before, const GridGeometry& after, ViewPoint scroll, ViewPoint pointer);

}  // namespace gw::core
