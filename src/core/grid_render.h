#pragma once
// The zoomed grid drawn as pixels of the kGridPixels square: one filled cell per
// icon pixel, then the grid lines. This is the pixel work behind the main
// window's full redraw; the window only shows the result.
#include "core/checkerboard.h"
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
// just outside the square. Cells show their pixels as `look` says (over a
// checkerboard where they are transparent).
GridColors RenderGrid(const Image& image, const GridGeometry& geometry, Color gridBackground, Image& grid,
                      TransparencyLook look = {});

// Draws the screen pixels `area` of the grid (any geometry, zoomed or the
// square) into `out`, resized to the area: a line pixel in the line colour,
// a cell pixel as `look` shows the cell's pixel, the rest the background.
// Only the area is computed, so a large zoomed grid is drawn a piece at a time.
void RenderGridArea(const Image& image, const GridGeometry& geometry, Color gridBackground, TransparencyLook look,
                    IntRect area, Image& out);

// `image` as the actual-size view shows it: each pixel as `look` shows it,
// the checkerboard counted from the image's top left.
Image ShownImage(const Image& image, TransparencyLook look);

// The screen pixels (clipped to the square) that the cell of icon pixel
// (x, y) covers, its far grid line included.
IntRect CellPixels(const GridGeometry& geometry, int x, int y);

}  // namespace gw::core
