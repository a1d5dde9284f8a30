#pragma once
// Scaling an area of a picture to a new size.
#include "core/color.h"
#include "core/image.h"
#include "import/area.h"

namespace gw::import {

// The pixels of `area` (inside `source`) scaled to width x height (1 or more
// each), axis by axis:
//  - shrinking averages, per target pixel, every source pixel it covers,
//    weighted by the covered fraction (area averaging), so a photo or a
//    large logo reduces without the dropped rows and columns of sampling;
//  - enlarging repeats the nearest source pixel, so pixel art stays crisp
//    instead of blurring;
//  - an unchanged axis copies.
// Pixels of the colour `transparent` are holes, not gray: a target pixel is
// transparent when more than half of what it covers is, and otherwise the
// average of the opaque pixels it covers (so no halo of the transparent
// colour creeps into the edges); an average that comes out as the
// transparent colour itself is moved one step of blue away from it. Exact
// integer arithmetic, averages rounded to the nearest value, halves up.
core::Image ResampleArea(const core::Image& source, const PixelArea& area, int width, int height,
                         core::Color transparent);

}  // namespace gw::import
