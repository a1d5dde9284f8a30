#pragma once
// Whole-area recolouring: flood fill and colour replacement.
#include "core/image.h"
#include "tools/grid_read.h"

namespace gw::tools {

// Gives `fill` to every pixel of the seed's colour that is 4-connected to the
// seed (x, y) through pixels of that colour. Iterative (explicit stack of
// scanline seeds), so the largest image cannot overflow the call stack.
// A seed outside the image, or already of the fill colour, changes nothing.
// Returns the number of pixels changed.
int FloodFill(core::Image& image, int x, int y, core::Color fill);

// Sets every pixel equal to `from` to `to`, connected or not. A `from` of
// kNoColor (or any value no pixel can hold) matches nothing. Returns the
// number of pixels changed.
int ReplaceColor(core::Image& image, ReadColor from, core::Color to);

}  // namespace gw::tools
