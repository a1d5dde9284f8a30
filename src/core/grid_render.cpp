#include "core/grid_render.h"

#include <algorithm>

namespace gw::core {

GridColors GridColorsFor(Color gridBackground) {
    if (gridBackground == kPinkBackground) return {kPinkBackground, 0xFFFFFF};
    return {kGridLineColor, 0x000000};
}

IntRect CellPixels(const GridGeometry& g, int x, int y) {
    const int sw = g.scaleWidth(), sh = g.scaleHeight();
    IntRect r{UnitsToPixels(x * g.cellWidth, sw), UnitsToPixels(y * g.cellHeight, sh),
              UnitsToPixels(x * g.cellWidth + g.cellWidth, sw) + 1,
              UnitsToPixels(y * g.cellHeight + g.cellHeight, sh) + 1};
    r.x1 = std::min(r.x1, kGridPixels);
    r.y1 = std::min(r.y1, kGridPixels);
    return r;
}

GridColors RenderGrid(const Image& image, const GridGeometry& g, Color gridBackground, Image& grid) {
    if (grid.width() != kGridPixels || grid.height() != kGridPixels) grid = Image(kGridPixels, kGridPixels);
    grid.fill(gridBackground);
    const GridColors colors = GridColorsFor(grid.pixel(0, 0));

    // Cell borders in screen pixels, computed once per axis.
    const int columns = std::min(image.width(), g.iconWidth);
    const int rows = std::min(image.height(), g.iconHeight);
    int xEdge[kMaxIconSize + 1], yEdge[kMaxIconSize + 1];
    for (int x = 0; x <= columns && x <= kMaxIconSize; ++x) xEdge[x] = UnitsToPixels(x * g.cellWidth, g.scaleWidth());
    for (int y = 0; y <= rows && y <= kMaxIconSize; ++y) yEdge[y] = UnitsToPixels(y * g.cellHeight, g.scaleHeight());
    for (int x = 0; x < columns && x < kMaxIconSize; ++x) {
        for (int y = 0; y < rows && y < kMaxIconSize; ++y)
            grid.fillRect(xEdge[x], yEdge[y], xEdge[x + 1], yEdge[y + 1], image.pixel(x, y));
    }
    const int sw = g.scaleWidth(), sh = g.scaleHeight();
    for (int units = 0; units <= sh; units += g.cellHeight) {
        const int py = UnitsToPixels(units, sh);
        if (py < kGridPixels) grid.fillRect(0, py, kGridPixels - 1, py, colors.line);
    }
    for (int units = 0; units <= sw; units += g.cellWidth) {
        const int px = UnitsToPixels(units, sw);
        if (px < kGridPixels) grid.fillRect(px, 0, px, kGridPixels - 1, colors.line);
    }
    return colors;
}

}  // namespace gw::core
