#pragma once
// Fitting a chosen area of a picture to the icon: the two previews of the
// import window and of `gwtool convert --fit`.
//
// The preview size W' x H' is the smaller of the icon's and the area's width,
// by the smaller of their heights: an area larger than the icon is shrunk to
// it, a smaller one keeps its size. Both previews are W' x H' pixels on the
// transparent colour:
//  - fill: the area stretched to exactly W' x H';
//  - ratio: the area scaled by one factor that brings its longer side to W'
//    (the preview's width, also for an area taller than wide), placed at the
//    top left; what falls outside W' x H' is cut off.
#include "core/color.h"
#include "core/image.h"
#include "core/size.h"
#include "import/area.h"

namespace gw::import {

enum class FitMode { Fill, Ratio };

core::Size PreviewSizeFor(const PixelArea& area, int iconWidth, int iconHeight);

// The size the ratio preview draws the area at, before cutting to the
// preview: longer side W', the other in proportion, rounded to the nearest
// whole pixel (halves to even) and at least 1.
core::Size RatioDrawSize(const PixelArea& area, const core::Size& preview);

// `area` must lie inside `picture`.
core::Image FillPreview(const core::Image& picture, const PixelArea& area, int iconWidth, int iconHeight,
                        core::Color transparent);
core::Image RatioPreview(const core::Image& picture, const PixelArea& area, int iconWidth, int iconHeight,
                         core::Color transparent);
core::Image FitArea(const core::Image& picture, const PixelArea& area, int iconWidth, int iconHeight, FitMode mode,
                    core::Color transparent);

}  // namespace gw::import
