/*
 * Picks and steps the grid's zoom pitch, the screen pixels a cell, from a fixed table of ten
 * levels running from 1 to 32. ViewGeometry turns a zoom choice into the geometry shown, using
 * FitPitch for Fit on images larger than an icon. SteppedZoom moves to the neighbouring table
 * level. ScrollAfterZoom keeps the pointed point still by converting it into grid units through
 * the old geometry and back out through the new one.
 */
#include "core/zoom.h"

#include <algorithm>
#include <array>

namespace gw::core {

namespace {

constexpr std::array<int, 10> kPitches = {1, 2, 3, 4, 6, 8, 12, 16, 24, 32};

}  // namespace

std::span<const int> ZoomPitches() { return kPitches; }

int FitPitch(int w, int h, int viewWidth, int viewHeight) {
    // Clamping to 1 keeps a zero-sized image from fitting at every pitch.
    w = std::max(1, w);
    h = std::max(1, h);
    // The far line takes one pixel more once lines show.
    auto fits = [&](int pitch) {
        const int extra = pitch >= kMinLinedPitch ? 1 : 0;
        return w * pitch + extra <= viewWidth && h * pitch + extra <= viewHeight;
    };
    // The pitch grows one at a time, so Fit can land between table levels. A 10 x 10 grid in a 205
    // x 205 view stops at 20, because 21 needs 210 pixels. The result is 1 even when nothing fits.
    int pitch = 1;
    while (pitch < kPitches.back() && fits(pitch + 1)) ++pitch;
    return pitch;
}

GridGeometry ViewGeometry(int w, int h, int zoom, int viewWidth, int viewHeight) {
    if (zoom != kZoomFit) return GridGeometry::Zoomed(w, h, zoom);
    if (w <= kMaxIconSize && h <= kMaxIconSize) return GridGeometry::ForIcon(w, h);
    return GridGeometry::Zoomed(w, h, FitPitch(w, h, viewWidth, viewHeight));
}

int SteppedZoom(double cellPixels, int direction) {
    if (direction > 0) {
        // The 1e-9 margin keeps a cell width that differs from a level only by rounding from
        // counting as a different level: from 4, stepping up gives 6 and stepping down gives 3.
        for (int pitch : kPitches)
            if (pitch > cellPixels + 1e-9) return pitch;
        return kPitches.back();
    }
    for (auto it = kPitches.rbegin(); it != kPitches.rend(); ++it)
        if (*it < cellPixels - 1e-9) return *it;
    return kPitches.front();
}

ViewPoint ScrollAfterZoom(const GridGeometry& before, const GridGeometry& after, ViewPoint scroll, ViewPoint pointer) {
    // Pointer plus scroll is the point's position in the whole grid widget; the result subtracts
    // the pointer again, so it may fall outside the scroll range.
    const double unitX = before.unitsFromWidgetX(scroll.x + pointer.x);
    const double unitY = before.unitsFromWidgetY(scroll.y + pointer.y);
    return {after.widgetFromUnitsX(unitX) - pointer.x, after.widgetFromUnitsY(unitY) - pointer.y};
}

}  // namespace gw::core
