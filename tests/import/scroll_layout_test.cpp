/*
 * Checks LayOutScrollPane, which decides which scroll bars a pane needs for a picture and where
 * they go. It also checks InitialPicturePosition, which places the picture inside the visible
 * area. A bar takes its thickness off the other axis, so one bar can make the other one needed.
 */
#include "import/scroll_layout.h"

#include <gtest/gtest.h>

namespace gw::import {
namespace {

// A pane of 600 x 400 inside, a viewport border of 2 on each side, bars 16 thick.
ScrollLayoutInput Pane(int pictureWidth, int pictureHeight) {
    ScrollLayoutInput in;
    in.paneWidth = 600;
    in.paneHeight = 400;
    in.frameWidth = 4;
    in.frameHeight = 4;
    in.pictureWidth = pictureWidth;
    in.pictureHeight = pictureHeight;
    in.barHeight = 16;
    in.barWidth = 16;
    return in;
}

TEST(ScrollLayout, ASmallPictureIsCentredWithoutBars) {
    const ScrollLayout l = LayOutScrollPane(Pane(320, 200));
    EXPECT_FALSE(l.horizontal.visible);
    EXPECT_FALSE(l.vertical.visible);
    EXPECT_EQ(l.viewportWidth, 600);
    EXPECT_EQ(l.viewportHeight, 400);
    // The inside is 600 - 4 by 400 - 4, and the picture is centred at ((596 - 320) / 2, (396 -
    // 200) / 2) = (138, 98); a width of 595 leaves 1 / 2 = 0.
    EXPECT_EQ(InitialPicturePosition(596, 396, 320, 200), (PicturePosition{138, 98}));
    EXPECT_EQ(InitialPicturePosition(596, 396, 595, 200), (PicturePosition{0, 98}));
}

TEST(ScrollLayout, APictureLargerOneWayGetsOneBarAndStartsAtTheCorner) {
    const ScrollLayout wide = LayOutScrollPane(Pane(2000, 100));
    ASSERT_TRUE(wide.horizontal.visible);
    EXPECT_FALSE(wide.vertical.visible);
    EXPECT_EQ(wide.viewportHeight, 384);
    // The bar lies along the bottom at y 400 - 16 = 384 across the full 600, with a maximum of
    // 2000 - 596 = 1404.
    EXPECT_EQ(wide.horizontal, (ScrollBarPlace{true, 0, 384, 600, 16, 2000 - 596, 596, 119}));
    // A picture wider than the inside starts at (0, 0), even though its 100 rows would fit in 380.
    EXPECT_EQ(InitialPicturePosition(596, 380, 2000, 100), (PicturePosition{0, 0}));

    const ScrollLayout tall = LayOutScrollPane(Pane(100, 2000));
    EXPECT_FALSE(tall.horizontal.visible);
    ASSERT_TRUE(tall.vertical.visible);
    EXPECT_EQ(tall.viewportWidth, 584);
    // The vertical bar stands at x 600 - 16 = 584 over the full 400, with a maximum of 2000 - 396
    // = 1604.
    EXPECT_EQ(tall.vertical, (ScrollBarPlace{true, 584, 0, 16, 400, 2000 - 396, 396, 79}));
}

TEST(ScrollLayout, TheVerticalBarCanMakeTheHorizontalOneNeeded) {
    // 590 wide fits the pane's 600 until the vertical bar takes 16 of it.
    const ScrollLayout l = LayOutScrollPane(Pane(590, 2000));
    ASSERT_TRUE(l.horizontal.visible);
    ASSERT_TRUE(l.vertical.visible);
    EXPECT_EQ(l.viewportWidth, 584);
    EXPECT_EQ(l.viewportHeight, 384);
    // With the vertical bar the inside is 584 - 4 = 580 wide, 10 short of 590; the vertical bar
    // then stops at 384, above the horizontal one.
    EXPECT_EQ(l.horizontal.maximum, 590 - 580);
    EXPECT_EQ(l.vertical.height, 384);
    // And the horizontal bar's height can make the vertical one needed.
    const ScrollLayout l2 = LayOutScrollPane(Pane(2000, 390));
    EXPECT_TRUE(l2.horizontal.visible);
    EXPECT_TRUE(l2.vertical.visible);
    // The horizontal bar leaves 384 - 4 = 380 rows for a picture 390 high.
    EXPECT_EQ(l2.vertical.maximum, 390 - 380);
}

TEST(ScrollLayout, ExactFitNeedsNoBar) {
    // 596 x 396 is exactly the inside size, and only a picture larger than the inside needs a bar.
    const ScrollLayout l = LayOutScrollPane(Pane(596, 396));
    EXPECT_FALSE(l.horizontal.visible);
    EXPECT_FALSE(l.vertical.visible);
}

}  // namespace
}  // namespace gw::import
