#pragma once
// Colour filters on a region of the image, in exact integer arithmetic.
// Each computes its result from the image as it was before the call; pixels
// outside the region (and, for the block filters, outside its 2 x 2 blocks)
// keep their colour. Nothing is ever written outside the image.
#include "core/color.h"
#include "core/image.h"
#include "effects/region.h"

namespace gw::effects {

// Each pixel becomes gray g = (R + G + B) div 3, transparent ones included.
void Gray(core::Image& image, const Region& region);

// Each pixel not equal to `transparent` becomes (255 - R, 255 - G, 255 - B).
void Inverse(core::Image& image, const Region& region, core::Color transparent);

// The 2 x 2 blocks: x = x0, x0 + 2, ... while x <= x1 and y likewise, each
// covering (x, y) .. (x + 1, y + 1), so a region of odd width or height also
// changes the column right of it or the row below it. A block pixel past the
// image edge is read as the value -1 (R = -1, G = 0, B = 0) and not written.

// Per channel a = (sum of the block) div 4; each pixel becomes (own + a) div 2
// (divisions round down; results are kept within 0..255).
void Blur(core::Image& image, const Region& region);

// Blocks holding a pixel equal to `transparent` are left alone; otherwise each
// pixel becomes StretchRgb(2 * own - a) channel by channel, a as for Blur.
void Sharpen(core::Image& image, const Region& region, core::Color transparent);

// Maps channel values outside 0..255 back into range: values already in range
// are returned as they are; otherwise the three are shifted up until the
// smallest is 0 (when it is negative) and scaled by 255 / largest, rounding
// halves to even, so the largest becomes exactly 255.
core::Color StretchRgb(int r, int g, int b);

}  // namespace gw::effects
