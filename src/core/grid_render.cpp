/*
 * Turns an Image and a GridGeometry into screen pixels of the zoomed grid. RenderGrid redraws the
 * whole kGridPixels square, filling the cells first and drawing the lines over them.
 * RenderGridArea computes only a requested rectangle of any geometry, classing each screen column
 * and row once as cell, line or off the image. Non-opaque pixels show over a checkerboard, and
 * GridColorsFor picks the line colour from the background.
 */
#include "core/grid_render.h"

#include <algorithm>
#include <vector>

namespace gw::core {

// Only a background exactly equal to kPinkBackground gets the pink lines and the white outline;
// every other background gets the defaults.
GridColors GridColorsFor(Color gridBackground) {
    if (gridBackground == kPinkBackground) return {kPinkBackground, 0xFFFFFF};
    return {kGridLineColor, 0x000000};
}

// x1 and y1 are the next cell's first pixel plus one, so the far grid line is included. For cell
// 31 of 32 at 10 units: x0 = floor(310*321/320) = 310 and x1 = 321 + 1 = 322, which the clip below
// holds to 321.
IntRect CellPixels(const GridGeometry& g, int x, int y) {
    const int sw = g.scaleWidth(), sh = g.scaleHeight();
    IntRect r{UnitsToPixels(x * g.cellWidth, sw), UnitsToPixels(y * g.cellHeight, sh),
              UnitsToPixels(x * g.cellWidth + g.cellWidth, sw) + 1,
              UnitsToPixels(y * g.cellHeight + g.cellHeight, sh) + 1};
    r.x1 = std::min(r.x1, kGridPixels);
    r.y1 = std::min(r.y1, kGridPixels);
    return r;
}

namespace {

// Fills the rectangle of cell (column, row) with `c` as the grid shows it.
void FillShownCell(Image& grid, int column, int row, int x0, int y0, int x1, int y1, Color c, TransparencyLook look) {
    // An opaque colour is filled plainly unless it is the key that the look draws as a
    // checkerboard. Otherwise each pixel gets its own checker square, with x1 and y1 included and
    // the loops clipped to the grid because setPixel does not check bounds.
    if (IsOpaque(c) && !(look.keyAsChecker && c == look.key)) {
        grid.fillRect(x0, y0, x1, y1, c);
        return;
    }
    const int spanX = x1 - x0, spanY = y1 - y0;
    for (int y = std::max(0, y0); y <= std::min(y1, grid.height() - 1); ++y) {
        const int squareY = CheckerSquareAlong(row, y - y0, spanY);
        for (int x = std::max(0, x0); x <= std::min(x1, grid.width() - 1); ++x)
            grid.setPixel(x, y, ShownOn(c, CheckerOfSquare(CheckerSquareAlong(column, x - x0, spanX), squareY), look));
    }
}

}  // namespace

GridColors RenderGrid(const Image& image, const GridGeometry& g, Color gridBackground, Image& grid,
                      TransparencyLook look) {
    if (grid.width() != kGridPixels || grid.height() != kGridPixels) grid = Image(kGridPixels, kGridPixels);
    grid.fill(gridBackground);
    const GridColors colors = GridColorsFor(grid.pixel(0, 0));

    // Cell borders in screen pixels, computed once per axis.
    const int columns = std::min(image.width(), g.iconWidth);
    const int rows = std::min(image.height(), g.iconHeight);
    int xEdge[kMaxIconSize + 1], yEdge[kMaxIconSize + 1];
    // With 32 cells of 10 units, edge 16 is floor(160*321/320) = 160 and edge 32 is 321. The caps
    // keep the indices inside the 65-entry arrays, so cells beyond 64 are not drawn.
    for (int x = 0; x <= columns && x <= kMaxIconSize; ++x) xEdge[x] = UnitsToPixels(x * g.cellWidth, g.scaleWidth());
    for (int y = 0; y <= rows && y <= kMaxIconSize; ++y) yEdge[y] = UnitsToPixels(y * g.cellHeight, g.scaleHeight());
    // Each cell is filled through its far edge pixel, and the lines drawn afterwards cover that
    // pixel, so the cells must come before the lines.
    for (int x = 0; x < columns && x < kMaxIconSize; ++x) {
        for (int y = 0; y < rows && y < kMaxIconSize; ++y)
            FillShownCell(grid, x, y, xEdge[x], yEdge[y], xEdge[x + 1], yEdge[y + 1], image.pixel(x, y), look);
    }
    const int sw = g.scaleWidth(), sh = g.scaleHeight();
    for (int units = 0; units <= sh; units += g.cellHeight) {
        const int py = UnitsToPixels(units, sh);
        // The far line at pixel 321 is dropped by the check. fillRect includes both corners, so
        // each line is one pixel thick and runs across the whole square.
        if (py < kGridPixels) grid.fillRect(0, py, kGridPixels - 1, py, colors.line);
    }
    for (int units = 0; units <= sw; units += g.cellWidth) {
        const int px = UnitsToPixels(units, sw);
        if (px < kGridPixels) grid.fillRect(px, 0, px, kGridPixels - 1, colors.line);
    }
    return colors;
}

// The checker square follows each pixel's position in the image, not any grid cell.
Image ShownImage(const Image& image, TransparencyLook look) {
    Image shown = image;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) shown.setPixel(x, y, ShownPixel(image.pixel(x, y), x, y, look));
    return shown;
}

void RenderGridArea(const Image& image, const GridGeometry& g, Color gridBackground, TransparencyLook look,
                    IntRect area, Image& out) {
    if (area.empty()) return;
    if (out.width() != area.width() || out.height() != area.height()) out = Image(area.width(), area.height());
    const Color line = GridColorsFor(gridBackground).line;
    // Per column and per row of the area: the cell it shows, -1 on a line,
    // -2 off the image.
    auto cellsAlong = [](int from, int count, int cells, auto cellAt, auto onLine) {
        std::vector<int> cellOf(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            const int cell = cellAt(from + i);
            cellOf[static_cast<std::size_t>(i)] = onLine(from + i) ? -1 : (cell >= 0 && cell < cells ? cell : -2);
        }
        return cellOf;
    };
    const std::vector<int> columns = cellsAlong(
        area.x0, area.width(), std::min(image.width(), g.iconWidth), [&](int px) { return g.cellColumnAtWidget(px); },
        [&](int px) { return g.isVerticalLineAtWidget(px); });
    const std::vector<int> rows = cellsAlong(
        area.y0, area.height(), std::min(image.height(), g.iconHeight), [&](int py) { return g.cellRowAtWidget(py); },
        [&](int py) { return g.isHorizontalLineAtWidget(py); });
    // The checkerboard square of each column and row of the area.
    auto squaresAlong = [](const std::vector<int>& cells, int from, auto cellStart, auto cellSpan) {
        std::vector<int> squares(cells.size());
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const int cell = cells[i];
            if (cell >= 0) squares[i] = CheckerSquareAlong(cell, from + static_cast<int>(i) - cellStart(cell), cellSpan(cell));
        }
        return squares;
    };
    const std::vector<int> squareColumns = squaresAlong(
        columns, area.x0, [&](int c) { return g.cellRect(c, 0).x0; }, [&](int c) { return g.cellRect(c, 0).width(); });
    const std::vector<int> squareRows = squaresAlong(
        rows, area.y0, [&](int r) { return g.cellRect(0, r).y0; }, [&](int r) { return g.cellRect(0, r).height(); });
    for (int j = 0; j < area.height(); ++j) {
        const int row = rows[static_cast<std::size_t>(j)];
        Color* target = out.data() + static_cast<std::size_t>(j) * static_cast<std::size_t>(area.width());
        // A horizontal line row is filled whole, even where a vertical line or the background
        // lies.
        if (row == -1) {
            std::fill(target, target + area.width(), line);
            continue;
        }
        for (int i = 0; i < area.width(); ++i) {
            const int column = columns[static_cast<std::size_t>(i)];
            // A vertical line wins over an off-image row, so vertical lines continue past the
            // image's last row. Any other off-image pixel takes the background.
            if (column == -1) target[i] = line;
            else if (column < 0 || row < 0) target[i] = gridBackground;
            else
                target[i] = ShownOn(image.pixel(column, row),
                                    CheckerOfSquare(squareColumns[static_cast<std::size_t>(i)],
                                                    squareRows[static_cast<std::size_t>(j)]),
                                    look);
        }
    }
}

}  // namespace gw::core
