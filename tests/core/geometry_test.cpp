/*
 * Tests of GridGeometry set up through setSize. The cell size is 320 grid units divided by the
 * icon side, rounded to nearest, so cells times side lands near 320 but not always on it: 24 gives
 * 13 and 312, 48 gives 7 and 336.
 */
#include <gtest/gtest.h>

#include "core/geometry.h"

using gw::core::GridGeometry;

TEST(Geometry, CellSizeAndGridUnitsPerSize) {
    struct Case { int size, cell, units; };
    const Case cases[] = {{16, 20, 320}, {24, 13, 312}, {32, 10, 320}, {48, 7, 336}, {64, 5, 320},
                          {4, 80, 320},  {1, 320, 320}, {12, 27, 324}, {60, 5, 300}};
    for (const auto& c : cases) {
        GridGeometry g;
        g.setSize(c.size, c.size);
        EXPECT_EQ(g.cellWidth, c.cell) << c.size;
        EXPECT_EQ(g.cellHeight, c.cell) << c.size;
        EXPECT_EQ(g.scaleWidth(), c.units) << c.size;
    }
}

// No side from 1 to 64 leaves a fraction of exactly .5, so the rule for breaking ties never
// decides a cell size.
TEST(Geometry, NoSizeFromOneToSixtyFourIsATie) {
    for (int size = 1; size <= 64; ++size) {
        const double exact = 320.0 / size;
        EXPECT_NE(exact - static_cast<int>(exact), 0.5) << size;
    }
}

// Each axis is divided on its own: 320/64 gives 5 wide and 320/16 gives 20 high.
TEST(Geometry, NonSquareSizeGivesTallCells) {
    GridGeometry g;
    g.setSize(64, 16);
    EXPECT_EQ(g.cellWidth, 5);
    EXPECT_EQ(g.cellHeight, 20);
}

TEST(Geometry, StartsAt32With10UnitCells) {
    GridGeometry g;
    EXPECT_EQ(g.iconWidth, 32);
    EXPECT_EQ(g.iconHeight, 32);
    EXPECT_EQ(g.cellWidth, 10);
    EXPECT_EQ(g.cellHeight, 10);
}
