/*
 * Tests of RenderGrid, which paints an image into a kGridPixels-square picture using a geometry
 * and a background colour, and returns the line and outline colours it chose. Cell borders become
 * lines and each cell's inside takes its pixel's colour. CellPixels gives a cell's widget
 * rectangle.
 */
#include <gtest/gtest.h>

#include "core/grid_render.h"

using namespace gw::core;

namespace {
GridGeometry Geometry(int w, int h) {
    GridGeometry g;
    g.setSize(w, h);
    return g;
}
}  // namespace

TEST(GridRender, CellsAndLinesOfTheStartImage) {
    const Image image(32, 32, kDefaultTransparent);
    Image grid;
    const GridColors colors = RenderGrid(image, Geometry(32, 32), kDefaultTransparent, grid);
    EXPECT_EQ(colors.line, kGridLineColor);
    EXPECT_EQ(colors.outline, 0x000000u);
    ASSERT_EQ(grid.width(), kGridPixels);
    // Lines on every cell border, inside the cells the image colour.
    for (int k = 0; k < 32; ++k) {
        // UnitsToPixels maps the k-th border from units to widget pixels; four pixels past it lies
        // inside the cell.
        const int border = UnitsToPixels(k * 10, 320);
        EXPECT_EQ(grid.pixel(border, 150), kGridLineColor) << k;
        EXPECT_EQ(grid.pixel(150, border), kGridLineColor) << k;
        EXPECT_EQ(grid.pixel(border + 4, border + 4), kDefaultTransparent) << k;
    }
}

TEST(GridRender, LastLineFallsJustOutsideTheSquare) {
    const Image image(32, 32, 0x123456);
    Image grid;
    RenderGrid(image, Geometry(32, 32), kDefaultTransparent, grid);
    EXPECT_EQ(UnitsToPixels(320, 320), kGridPixels);
    // The line at 320 units falls at kGridPixels, just outside, so the final column is painted as
    // cell.
    EXPECT_EQ(grid.pixel(kGridPixels - 1, 5), 0x123456u);  // the last column is cell, not line
}

TEST(GridRender, EachPixelFillsItsCell) {
    Image image(4, 2, 0);
    image.setPixel(3, 1, 0x0000FF);
    Image grid;
    const auto g = Geometry(4, 2);  // cells 80 x 160 units
    RenderGrid(image, g, kDefaultTransparent, grid);
    // Pixel (3, 1) is the bottom-right cell, so its rectangle reaches kGridPixels. Its centre
    // takes the blue, while 5 pixels left of its edge lies in cell (2, 1), still 0.
    const IntRect r = CellPixels(g, 3, 1);
    EXPECT_EQ(r.x1, kGridPixels);
    EXPECT_EQ(grid.pixel((r.x0 + r.x1 - 1) / 2, (r.y0 + r.y1 - 1) / 2), 0x0000FFu);
    EXPECT_EQ(grid.pixel(r.x0 - 5, (r.y0 + r.y1 - 1) / 2), 0u);
}

TEST(GridRender, PinkBackgroundDrawsPinkLinesAndAWhiteOutline) {
    const Image image(16, 16, kPinkBackground);
    Image grid;
    const GridColors colors = RenderGrid(image, Geometry(16, 16), kPinkBackground, grid);
    EXPECT_EQ(colors.line, kPinkBackground);
    EXPECT_EQ(colors.outline, 0xFFFFFFu);
    // Against the pink background the lines are pink, so column 0, a border, shows pink.
    EXPECT_EQ(grid.pixel(0, 100), kPinkBackground);
}

TEST(GridRender, LineColourFollowsTheBackgroundNotTheImage) {
    const Image image(8, 8, kPinkBackground);
    Image grid;
    // A pink image with the default background still gets kGridLineColor, since only the
    // background picks the line colour.
    EXPECT_EQ(RenderGrid(image, Geometry(8, 8), kDefaultTransparent, grid).line, kGridLineColor);
}
