#pragma once
// The zoomed grid drawn as pixels of the kGridPixels square: one filled cell per
// icon pixel, then the grid lines. This is the pixel work behind the main
// window's full redraw; the window only shows the result.
#include "core/geometry.h"
#include "core/image.h"

namespace gw::core {

struct GridColors {
    Color line;     // 0x004040, or 0xFFC0FF when the grid background is exactly that
    Color outline;  // black, or white with the pink lines: the frame drawn around the actual-size view
};

GridColors GridColorsFor(Color gridBackground);

// Redraws `grid` (resized to kGridPixels square when needed) from `image`:
// background, cells column by column, horizontal lines, then vertical lines.
// The last line of each direction lies on the far edge of the grid-unit range,
// just outside the square.
GridColors RenderGrid(const Image& image, const GridGeometry& geometry, Color gridBackground, Image& grid);

// The screen pixels (clipped to the square) that the cell of icon pixel
// (x, y) covers, its far grid line included.
IntRect CellPixels(const GridGeometry& geometry, int x, int y);

}  // namespace gw::core
