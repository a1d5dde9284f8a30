/*
 * Drives AreaChoice through presses, moves, releases and double clicks on a picture of a given
 * size, and checks the PixelArea it reports as left, top, width and height.
 */
#include "import/area_choice.h"

#include <gtest/gtest.h>

namespace gw::import {
namespace {

TEST(AreaChoice, ADragFramesTheAreaEitherWayHeldInsideThePicture) {
    AreaChoice choice(320, 200);
    choice.press(100, 50);
    choice.move(30, 20);
    // The frame spans from the press to the pointer whichever way the pointer goes: x 30..100 and
    // y 20..50 give {30, 20, 70, 30}.
    EXPECT_EQ(choice.frame(), (PixelArea{30, 20, 70, 30}));
    EXPECT_TRUE(choice.frameVisible());
    choice.move(900, -40);  // the far edges themselves are allowed
    // The pointer is held to x 320 and y 0, so the frame runs 220 wide from x 100 to the right
    // edge, and 50 high from y 0 to the press.
    EXPECT_EQ(choice.frame(), (PixelArea{100, 0, 220, 50}));
    EXPECT_EQ(choice.release(), (PixelArea{100, 0, 220, 50}));
    EXPECT_FALSE(choice.dragging());
    choice.move(10, 10);
    EXPECT_EQ(choice.frame(), (PixelArea{100, 0, 220, 50})) << "moves without a drag change nothing";
}

TEST(AreaChoice, AreasUnderTwoPixelsAreIgnored) {
    AreaChoice choice(320, 200);
    choice.press(10, 10);
    EXPECT_FALSE(choice.release()) << "a click";
    // Each move leaves one side under two pixels: 1 x 40, 50 x 1 and 0 x 0.
    for (auto [x, y] : {std::pair{11, 50}, std::pair{60, 11}, std::pair{10, 10}}) {
        choice.press(10, 10);
        choice.move(x, y);
        EXPECT_FALSE(choice.release()) << x << "," << y;
    }
    choice.press(10, 10);
    choice.move(12, 12);
    EXPECT_EQ(choice.release(), (PixelArea{10, 10, 2, 2}));
}

TEST(AreaChoice, DoubleClickTakesTheWholePicture) {
    AreaChoice choice(320, 200);
    EXPECT_EQ(choice.doubleClick(), (PixelArea{0, 0, 320, 200}));
    // The release that follows a double click takes the same area again.
    EXPECT_EQ(choice.release(), (PixelArea{0, 0, 320, 200}));
    AreaChoice thin(300, 1);
    // A picture one pixel thin on either side gives no whole-picture area.
    EXPECT_FALSE(thin.doubleClick());
    AreaChoice narrow(1, 300);
    EXPECT_FALSE(narrow.doubleClick());
}

}  // namespace
}  // namespace gw::import
