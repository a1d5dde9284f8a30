#pragma once
#include "core/image.h"

namespace gw::core {

// Scales the whole image to width x height by nearest-neighbour sampling at
// pixel centres, so every pixel of the result is a colour of the source (the
// transparent colour stays exactly itself). Enlarging by a whole factor and
// shrinking back gives the source again.
Image ResizeNearest(const Image& source, int width, int height);

}  // namespace gw::core
