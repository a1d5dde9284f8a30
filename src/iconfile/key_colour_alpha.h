#pragma once
// The edited image, whose transparent pixels are those of the key colour, as
// a picture with an alpha channel: what PNG files and 32-bit icon images store.
#include "core/color.h"
#include "core/image.h"
#include "iconfile/rgba_image.h"

namespace gw::iconfile {

// Alpha 0 over black where a pixel equals `transparent` on all 24 bits, so
// the file keeps no trace of the key colour; every other pixel opaque.
RgbaImage AlphaFromKeyColour(const core::Image& image, core::Color transparent);

// An edited image that keeps alpha (its pixels carry their transparency in
// the top byte) as straight RGBA, every pixel exactly.
RgbaImage StraightAlpha(const core::Image& image);

// An image that keeps alpha as the keyed picture a 1- to 24-bit file stores:
// pixels with alpha below 128 become `transparent`, the others their colour.
core::Image KeyedFromAlpha(const core::Image& image, core::Color transparent);

}  // namespace gw::iconfile
