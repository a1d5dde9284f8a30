/*
 * Tests of GridGeometry::ForIcon and its mappings between icon pixels, grid units and widget
 * pixels. They cover cell sizes per axis, pointer positions to pixel columns and rows, cell
 * rectangles that tile the kGridPixels-wide widget, and round trips of widget pixels through
 * single-precision units.
 */
#include "core/geometry.h"

#include <gtest/gtest.h>

namespace gw::core {
namespace {

TEST(GridGeometry, CellSizesFollowIconSize) {
    struct Case {
        int w, h, cellW, cellH, scaleW, scaleH;
    };
    // For {4, 7} the height is 320/7, about 45.7, rounded to 46, so its scale is 46 × 7 = 322,
    // past 320.
    const Case cases[] = {
        {16, 16, 20, 20, 320, 320}, {24, 24, 13, 13, 312, 312}, {32, 32, 10, 10, 320, 320},
        {48, 48, 7, 7, 336, 336},   {64, 64, 5, 5, 320, 320},   {64, 16, 5, 20, 320, 320},
        {32, 16, 10, 20, 320, 320}, {1, 1, 320, 320, 320, 320}, {4, 7, 80, 46, 320, 322},
    };
    for (const Case& c : cases) {
        const GridGeometry g = GridGeometry::ForIcon(c.w, c.h);
        EXPECT_EQ(g.cellWidth, c.cellW) << c.w;
        EXPECT_EQ(g.cellHeight, c.cellH) << c.h;
        EXPECT_EQ(g.scaleWidth(), c.scaleW) << c.w;
        EXPECT_EQ(g.scaleHeight(), c.scaleH) << c.h;
    }
}

TEST(GridGeometry, PointerToPixelRoundsHalfEvenThenTruncates) {
    const GridGeometry g = GridGeometry::ForIcon(32, 32);
    struct Case {
        double unit;
        int pixel;
    };
    // The unit is rounded to an integer with ties to even, then divided by the cell size
    // truncating toward zero. With 10-unit cells 9.5 rounds to 10, giving column 1, while 8.5
    // rounds to 8, giving 0. -9.4 becomes -9 and so 0, and -15 gives -1. Nothing is clamped: 320
    // gives 32, one past the last column.
    const Case cases[] = {
        {9.5, 1},  {8.5, 0},   {10.5, 1},   {9.49, 0},  {0, 0},      {19.5, 2},   {29.5, 3},
        {-5, 0},   {-9.4, 0},  {-9.5, -1},  {-15, -1},  {-20.5, -2}, {319.4, 31}, {319.5, 32},
        {320, 32},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(g.columnAt(c.unit), c.pixel) << c.unit;
        EXPECT_EQ(g.rowAt(c.unit), c.pixel) << c.unit;
    }
    // Non-square cells map each axis with its own cell size.
    const GridGeometry tall = GridGeometry::ForIcon(64, 16);
    // Cells here are 5 wide and 20 high. 12.5 rounds to 12, column 2, and 39.5 rounds to 40, row
    // 2. 12.6 gives 13, still column 2, and 39.4 gives 39, row 1.
    EXPECT_EQ(tall.pixelAt(12.5, 39.5), (CellPos{2, 2}));
    EXPECT_EQ(tall.pixelAt(12.6, 39.4), (CellPos{2, 1}));
}

// For every side the cell spans run on from 0 to kGridPixels. Each widget pixel therefore falls in
// exactly one cell, the vertical line is that cell's left edge, and every interior is at least 3
// pixels wide.
TEST(GridGeometry, CellRectanglesTileTheWidgetAtEverySize) {
    for (int size = 1; size <= 64; ++size) {
        const GridGeometry g = GridGeometry::ForIcon(size, size);
        EXPECT_EQ(g.cellRect(0, 0).x0, 0);
        EXPECT_EQ(g.cellRect(size - 1, 0).x1, kGridPixels) << "last line just outside, size " << size;
        for (int c = 0; c + 1 < size; ++c) {
            EXPECT_EQ(g.cellRect(c, 0).x1, g.cellRect(c + 1, 0).x0) << size;
            EXPECT_GE(g.cellInterior(c, 0).width(), 3) << size;
        }
        for (int px = 0; px < kGridPixels; ++px) {
            const int c = g.cellColumnAtWidget(px);
            const IntRect r = g.cellRect(c, 0);
            ASSERT_TRUE(px >= r.x0 && px < r.x1) << "size " << size << " px " << px;
            EXPECT_EQ(g.isVerticalLineAtWidget(px), px == r.x0);
            EXPECT_EQ(g.cellRowAtWidget(px), c);
        }
    }
}

// Widget x turned into units, stored as float and turned back gives the same pixel, even 5 pixels
// past each edge.
TEST(GridGeometry, WidgetPixelsSurviveTheTripThroughSinglePrecisionUnits) {
    for (int size : {16, 24, 32, 48, 64, 7}) {
        const GridGeometry g = GridGeometry::ForIcon(size, size);
        for (int px = -5; px < kGridPixels + 5; ++px) {
            const auto unit = static_cast<float>(g.unitsFromWidgetX(px));
            EXPECT_EQ(g.widgetFromUnitsX(unit), px) << size;
            EXPECT_EQ(g.widgetFromUnitsY(unit), px) << size;
        }
    }
}

TEST(GridGeometry, InteriorLeavesTheLeftAndTopLineOut) {
    const GridGeometry g = GridGeometry::ForIcon(32, 32);
    // Rectangles are half-open. The interior starts one past the left and top line, and the last
    // cell ends at 321, which the tiling test shows is kGridPixels.
    EXPECT_EQ(g.cellRect(1, 2), (IntRect{10, 20, 20, 30}));
    EXPECT_EQ(g.cellInterior(1, 2), (IntRect{11, 21, 20, 30}));
    EXPECT_EQ(g.cellRect(31, 31), (IntRect{310, 310, 321, 321}));
}

}  // namespace
}  // namespace gw::core
