#pragma once
// Resizing by area averaging: each target pixel is the average of the
// source area it covers, weighted by how much of each source pixel lies in
// it and by alpha, so colours of clear pixels do not bleed into their
// neighbours. Makes the sizes of an icon from one picture
// (gwtool pack --sizes, a size added to an icon family).
#include "iconfile/picture.h"
#include "iconfile/rgba_image.h"

namespace gw::iconfile {

// `width` and `height` at least 1; the source not empty.
RgbaImage ResizeByArea(const RgbaImage& source, int width, int height);

// A hot spot of a fromWidth x fromHeight image moved to the same place of a
// toWidth x toHeight one: the pixel whose area holds the centre of the
// original pixel, floor((2v + 1) * to / (2 * from)) on each axis, at most
// to - 1. (5,7) of 32 x 32 becomes (2,3) of 16 x 16 and (5,7) again of 32 x 32.
HotSpot ScaledHotSpot(HotSpot spot, int fromWidth, int fromHeight, int toWidth, int toHeight);

}  // namespace gw::iconfile
