#pragma once
// Colour filters on a region of the image, in exact integer arithmetic.
// Each computes its result from the image as it was before the call; pixels
// outside the region (and, for the block filters, outside its 2 x 2 blocks)
// keep their colour. Nothing is ever written outside the image.
//
// Gray and Inverse change the colour only: every pixel keeps its alpha.
// Blur and Sharpen treat a block of opaque pixels as plain colours; a block
// holding a pixel with alpha below 255 is computed on premultiplied values,
// so that the colour of a clear pixel (often black) never darkens the
// colours beside it. Images without alpha (1 to 24 bits, keyed by a
// transparent colour) hold opaque pixels only.
#include <optional>

#include "core/color.h"
#include "core/image.h"
#include "effects/region.h"

namespace gw::effects {

// Each pixel becomes gray g = (R + G + B) div 3, those of the transparent
// colour included.
void Gray(core::Image& image, const Region& region);

// `transparent` is the colour that keys an image without alpha; an image
// with alpha has none (std::nullopt), its clear pixels carry alpha 0.

// Each pixel not equal to `transparent` (as a whole value, alpha included)
// becomes (255 - R, 255 - G, 255 - B).
void Inverse(core::Image& image, const Region& region, std::optional<core::Color> transparent);

// The 2 x 2 blocks: x = x0, x0 + 2, ... while x <= x1 and y likewise, each
// covering (x, y) .. (x + 1, y + 1), so a region of odd width or height also
// changes the column right of it or the row below it. Pixels past the image
// edge are never written.
//
// A block whose pixels inside the image are all opaque: a pixel past the
// image edge is read as the value -1 (R = -1, G = 0, B = 0), and the means
// are taken over the four pixels.
//
// Any other block (premultiplied): only its n pixels inside the image take
// part (n = 1, 2 or 4). Each has its alpha a (0..255) and per channel the
// premultiplied value p = c * a (0..65025, never divided by 255, so exact).
// The means are A = (sum of a) div n and P = (sum of p) div n per channel.
// A result of alpha 0 is clear black, Rgba(0, 0, 0, 0). All divisions round
// down unless said otherwise. For four pixels inside the image, all of
// alpha 255, these formulas give exactly the opaque block's results, so a
// nearly opaque block gives nearly the same colours.

// Opaque block: per channel a = (sum of the block) div 4; each pixel becomes
// (own + a) div 2 (results kept within 0..255).
// Premultiplied block: each pixel gets alpha a' = (a + A) div 2, and per
// channel p' = (p + P) div 2 and colour min(255, p' div a').
void Blur(core::Image& image, const Region& region);

// Blocks holding a pixel equal to `transparent` (as a whole value) are left
// alone. Opaque block: each pixel becomes StretchRgb(2 * own - a) channel by
// channel, a as for Blur.
// Premultiplied block: each pixel gets alpha a' = 2 * a - A kept within
// 0..255; per channel q = 2 * p - P and v = q / a' rounded up (so that the
// opaque formula comes out when every alpha is 255); the colour is
// StretchRgb(vR, vG, vB) with alpha a'.
void Sharpen(core::Image& image, const Region& region, std::optional<core::Color> transparent);

// Maps channel values outside 0..255 back into range: values already in range
// are returned as they are; otherwise the three are shifted up until the
// smallest is 0 (when it is negative) and scaled by 255 / largest, rounding
// halves to even, so the largest becomes exactly 255. The result is opaque.
core::Color StretchRgb(int r, int g, int b);

}  // namespace gw::effects
