/*
 * Tests brush stamping, flood fill and colour replacement on small images drawn as character
 * pictures. StampBrush returns the changed rectangle as left, top and exclusive right and bottom
 * edges, clipped to the image, and empty when the stamp misses it. FloodFill and ReplaceColor
 * return how many pixels they changed.
 */
#include <gtest/gtest.h>

#include "tools/brush.h"
#include "tools/fill.h"
#include "tools/text_picture.h"

namespace gw::tools {
namespace {

using testing::FromText;
using testing::ToText;

const testing::Legend kLegend{{'.', core::Rgb(255, 255, 255)}, {'#', core::Rgb(0, 0, 0)}, {'o', core::Rgb(255, 0, 0)}};
using gw::testing::kRed;

TEST(Brush, WidthSettingGivesRadius) {
    // The cases fit width minus 1, clamped to 0 through 4: width 5 gives 4, width 9 stays at 4,
    // width 0 gives 0.
    EXPECT_EQ(BrushRadiusForWidth(1), 0);
    EXPECT_EQ(BrushRadiusForWidth(2), 1);
    EXPECT_EQ(BrushRadiusForWidth(5), 4);
    EXPECT_EQ(BrushRadiusForWidth(9), 4);
    EXPECT_EQ(BrushRadiusForWidth(0), 0);
}

TEST(Brush, StampIsClippedAtTheCorner) {
    core::Image img = FromText({"....", "....", "....", "...."}, kLegend);
    // Radius 1 at (0, 0) spans -1 to 1 on each axis, clipped to 0 and 1, so the rectangle is {0,
    // 0, 2, 2}.
    EXPECT_EQ(StampBrush(img, 0, 0, 1, kRed), (gw::core::IntRect{0, 0, 2, 2}));
    EXPECT_EQ(ToText(img, kLegend), (std::vector<std::string>{"oo..", "oo..", "....", "...."}));
    EXPECT_EQ(StampBrush(img, 2, 2, 1, kRed), (gw::core::IntRect{1, 1, 4, 4}));
    EXPECT_EQ(ToText(img, kLegend), (std::vector<std::string>{"oo..", "oooo", ".ooo", ".ooo"}));
}

TEST(Brush, StampWhollyOutsideChangesNothing) {
    core::Image img(4, 4, 0);
    const core::Image before = img;
    EXPECT_TRUE(StampBrush(img, -1, 2, 0, kRed).empty());
    EXPECT_TRUE(StampBrush(img, 4, 0, 0, kRed).empty());
    EXPECT_TRUE(StampBrush(img, -6, -6, 4, kRed).empty());
    EXPECT_EQ(img, before);
    // Radius 1 at (-1, 1) reaches only column 0, rows 0 to 2, giving {0, 0, 1, 3}.
    EXPECT_EQ(StampBrush(img, -1, 1, 1, kRed), (gw::core::IntRect{0, 0, 1, 3}));  // one column reaches in
}

TEST(FloodFill, StaysFourConnected) {
    core::Image img = FromText({"..#..",
                                ".#.#.",
                                "#...#",
                                ".#.#.",
                                "..#.."},
                               kLegend);
    // The diagonal walls leave the corners unreached, so only the five-pixel cross is filled.
    EXPECT_EQ(FloodFill(img, 2, 2, kRed), 5);
    EXPECT_EQ(ToText(img, kLegend), (std::vector<std::string>{"..#..",
                                                              ".#o#.",
                                                              "#ooo#",
                                                              ".#o#.",
                                                              "..#.."}));
}

TEST(FloodFill, SeedOutsideOrOfTheFillColourChangesNothing) {
    core::Image img = FromText({"..", "o."}, kLegend);
    const core::Image before = img;
    // (2, 0) lies past a 2-wide image, and (0, 1) is already red, so neither call fills anything.
    EXPECT_EQ(FloodFill(img, 2, 0, kRed), 0);
    EXPECT_EQ(FloodFill(img, -1, 0, kRed), 0);
    EXPECT_EQ(FloodFill(img, 0, 1, kRed), 0);
    EXPECT_EQ(img, before);
}

TEST(FloodFill, FillsA64By64SerpentineWithoutRecursion) {
    // Walls on every other row, open at alternating ends: one path through
    // every free pixel, the worst case for a recursive fill.
    core::Image img(64, 64, 0xFFFFFF);
    int open = 0;
    for (int y = 1; y < 64; y += 2) {
        for (int x = 0; x < 64; ++x) img.setPixel(x, y, 0);
        // The gap is at x 63 for y 1, x 0 for y 3, and so on alternately, joining each open row to
        // the next.
        img.setPixel((y / 2) % 2 ? 0 : 63, y, 0xFFFFFF);
        ++open;
    }
    // 32 open rows of 64 plus one gap in each of the 32 walls: 2048 plus 32 gives 2080.
    const int freePixels = 32 * 64 + open;
    EXPECT_EQ(FloodFill(img, 0, 0, kRed), freePixels);
    // Row 63 is a wall with its gap at x 0, so (63, 63) keeps black.
    EXPECT_EQ(img.pixel(63, 63), 0u);  // walls stay
    EXPECT_EQ(img.pixel(63, 62), kRed);
}

TEST(ReplaceColor, ChangesEveryMatchingPixelConnectedOrNot) {
    core::Image img = FromText({"#.#", "...", "#.#"}, kLegend);
    EXPECT_EQ(ReplaceColor(img, static_cast<ReadColor>(kLegend.at('#')), kRed), 4);
    EXPECT_EQ(ToText(img, kLegend), (std::vector<std::string>{"o.o", "...", "o.o"}));
    // No pixel matches kNoColor, and replacing red with red changes nothing, so both calls count
    // 0.
    EXPECT_EQ(ReplaceColor(img, kNoColor, kRed), 0);
    EXPECT_EQ(ReplaceColor(img, static_cast<ReadColor>(kRed), kRed), 0);
}

}  // namespace
}  // namespace gw::tools
