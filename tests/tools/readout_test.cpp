#include "tools/readout.h"

#include <gtest/gtest.h>

#include "tools/grid_read.h"

namespace gw::tools {
namespace {

TEST(GridRead, ShowsCellsLinesAndNothingOffTheGrid) {
    core::Image img(32, 32, core::Rgb(1, 2, 3));
    img.setPixel(1, 0, core::Rgb(200, 100, 50));
    const gw::core::GridGeometry g = gw::core::GridGeometry::ForIcon(32, 32);
    const auto line = static_cast<ReadColor>(core::kGridLineColor);
    struct Case {
        double x, y;
        ReadColor expected;
    };
    const Case cases[] = {
        {15, 5, static_cast<ReadColor>(core::Rgb(200, 100, 50))},
        {5, 5, static_cast<ReadColor>(core::Rgb(1, 2, 3))},
        {319.5, 319.5, static_cast<ReadColor>(core::Rgb(1, 2, 3))},  // widget pixel 320: last cell
        {10, 5, line},     // vertical line at the cell's left edge
        {15, 0, line},     // horizontal line at the top edge
        {0, 0, line},
        {-0.5, 5, -1},
        {5, 320, -1},      // the far edge line lies outside the widget
        {5000, 5, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GridColorAt(img, g, core::kGridLineColor, c.x, c.y), c.expected) << c.x << "," << c.y;
    EXPECT_EQ(GridColorAt(img, g, core::kPinkBackground, 10, 5), static_cast<ReadColor>(core::kPinkBackground));
}

TEST(Readout, PositionIsOneBasedFloorOfTheExactQuotient) {
    const gw::core::GridGeometry g = gw::core::GridGeometry::ForIcon(32, 16);  // cells 10 x 20
    struct Case {
        double x, y;
        const char* text;
    };
    const Case cases[] = {
        {5, 5, "Position (X,Y) is 1,1"},
        {9.9, 19.9, "Position (X,Y) is 1,1"},  // the painted pixel would be column 1
        {10, 20, "Position (X,Y) is 2,2"},
        {319, 319, "Position (X,Y) is 32,16"},
        {-3, 5, "Position (X,Y) is 1,1"},      // captured pointer left of the grid: the edge cell
        {-13, -21, "Position (X,Y) is 1,1"},
        {400, 330, "Position (X,Y) is 32,16"},  // right of and below the grid
    };
    for (const Case& c : cases) EXPECT_EQ(PositionReadout("Position", "(X,Y) is", g, c.x, c.y), c.text);
    // A picture narrower than the grid: its cells leave a strip of grid
    // beyond the last column and row, which reads as the image's edge.
    const gw::core::GridGeometry narrow = gw::core::GridGeometry::ForIcon(28, 20);
    EXPECT_EQ(PositionReadout("Position", "", narrow, narrow.cellWidth * 28.5, narrow.cellHeight * 2.5), "Position 28,3");
    EXPECT_EQ(PositionReadout("Position", "", narrow, narrow.cellWidth * 27.5, narrow.cellHeight * 20.5), "Position 28,20");
    // Each language says it in its own words, or not at all.
    EXPECT_EQ(PositionReadout("Zeigerposition", "(X,Y):", g, 5, 5), "Zeigerposition (X,Y): 1,1");
    EXPECT_EQ(PositionReadout("Position", "", g, 5, 5), "Position 1,1");
}

TEST(Readout, ColourSplitsWithTruncatingDivision) {
    struct Case {
        ReadColor c;
        SignedChannels ch;
        const char* text;
    };
    const Case cases[] = {
        {-1, {-1, 0, 0}, "R=-1\r\nG=0\r\nB=0\r\nValue: -1"},
        {0xC0C0C0, {192, 192, 192}, "R=192\r\nG=192\r\nB=192\r\nValue: 12632256"},
        {0x004040, {64, 64, 0}, "R=64\r\nG=64\r\nB=0\r\nValue: 16448"},
        {0x0000FF, {255, 0, 0}, "R=255\r\nG=0\r\nB=0\r\nValue: 255"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SplitChannels(c.c), c.ch) << c.c;
        EXPECT_EQ(ColorReadout("Value: ", c.c), c.text);
    }
}

}  // namespace
}  // namespace gw::tools
