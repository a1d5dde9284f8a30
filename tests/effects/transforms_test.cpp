/*
 * Checks the image transforms (flips, quarter-turn rotations and one-pixel shifts) as plain
 * functions from one image to a new one. `Distinct` builds images whose every pixel differs, so a
 * misplaced pixel shows up, and `Apply` chains transforms. The tests cover round trips that must
 * return the start image, 1 x 1 and empty images, small pictures drawn as text with two legends,
 * and the rotation formulas on a square.
 */
#include "effects/transforms.h"

#include <gtest/gtest.h>

#include <functional>

#include "tools/text_picture.h"

namespace gw::effects {
namespace {

using gw::testing::FromText;
using gw::testing::ToText;
using Transform = std::function<core::Image(const core::Image&)>;

// Letters map to colours for `FromText`/`ToText`; '.' is the default transparent colour.
const gw::testing::Legend kLegend{{'.', core::kDefaultTransparent}, {'a', 1}, {'b', 2}, {'c', 3}, {'d', 4}, {'e', 5}, {'f', 6}};

// Pixel (x, y) gets colour 1 + x + 100 * y, e.g. (2, 1) is 103, so colours are unique while the
// width stays under 100, and none is 0.
core::Image Distinct(int w, int h) {
    core::Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.setPixel(x, y, static_cast<core::Color>(1 + x + 100 * y));
    return img;
}

// The image is taken by value, so the caller's start image is never touched; each step replaces it
// with its result.
core::Image Apply(core::Image img, const std::vector<Transform>& steps) {
    for (const Transform& t : steps) img = t(img);
    return img;
}

TEST(Transforms, SequencesThatGiveBackTheStartImage) {
    struct Case {
        const char* name;
        std::vector<Transform> steps;
    };
    const std::vector<Case> cases = {
        {"two horizontal flips", {FlipHorizontal, FlipHorizontal}},
        {"two vertical flips", {FlipVertical, FlipVertical}},
        {"four +90", {RotatePlus90, RotatePlus90, RotatePlus90, RotatePlus90}},
        {"four -90", {RotateMinus90, RotateMinus90, RotateMinus90, RotateMinus90}},
        {"+90 then -90", {RotatePlus90, RotateMinus90}},
        {"-90 then +90", {RotateMinus90, RotatePlus90}},
        {"up then down", {ShiftUp, ShiftDown}},
        {"left then right", {ShiftLeft, ShiftRight}},
        {"five lefts", {ShiftLeft, ShiftLeft, ShiftLeft, ShiftLeft, ShiftLeft}},
        {"three downs", {ShiftDown, ShiftDown, ShiftDown}},
    };
    // A non-square, a square and a single-pixel image, so width and height swaps in the rotations
    // are exercised.
    for (const core::Image& start : {Distinct(5, 3), Distinct(4, 4), Distinct(1, 1)}) {
        for (const Case& c : cases) {
            // Shifts wrap round, so five lefts return only when the width is 5 and three downs
            // only when the height is 3; both hold just for the 5 x 3 image.
            if (start.width() != 5 && (std::string(c.name) == "five lefts" || std::string(c.name) == "three downs")) continue;
            EXPECT_EQ(Apply(start, c.steps), start) << c.name << " on " << start.width() << "x" << start.height();
        }
    }
}

TEST(Transforms, OneByOneIsUnchangedByEveryCommand) {
    const core::Image one(1, 1, 7);
    for (const Transform& t : std::vector<Transform>{FlipHorizontal, FlipVertical, RotatePlus90, RotateMinus90,
                                                    ShiftUp, ShiftDown, ShiftLeft, ShiftRight})
        EXPECT_EQ(t(one), one);
}

// Pixels with alpha: every value moves whole, its transparency byte with it.
const gw::testing::Legend kAlphaLegend{{'.', core::kClearPixel},
                                       {'a', core::Rgba(10, 20, 30, 128)},
                                       {'b', core::Rgba(10, 20, 30, 1)},
                                       {'c', core::Rgba(255, 255, 255, 254)},
                                       {'d', core::Rgba(0, 0, 0, 255)}};

// On a 3 x 2 picture, shifting up or down swaps the two rows and matches the vertical flip;
// shifting left moves the first column to the end ("ab." becomes "b.a").
TEST(Transforms, PicturesOfEachCommand) {
    struct Case {
        const char* name;
        Transform t;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"flip horizontally", FlipHorizontal, {".ba", ".dc"}},
        {"flip vertically", FlipVertical, {"cd.", "ab."}},
        // A 3 x 2 image turns into a 2 x 3 one. +90: the top-right pixel becomes the top-left.
        {"rotate +90", RotatePlus90, {"..", "bd", "ac"}},
        // -90: the top-left pixel becomes the top-right.
        {"rotate -90", RotateMinus90, {"ca", "db", ".."}},
        {"shift up", ShiftUp, {"cd.", "ab."}},
        {"shift down", ShiftDown, {"cd.", "ab."}},
        {"shift left", ShiftLeft, {"b.a", "d.c"}},
        {"shift right", ShiftRight, {".ab", ".cd"}},
    };
    // The same expected pictures must hold with alpha values, showing that no byte of a pixel is
    // split or changed.
    for (const gw::testing::Legend& legend : {kLegend, kAlphaLegend}) {
        const core::Image s = FromText({"ab.",
                                        "cd."},
                                       legend);
        for (const Case& c : cases) EXPECT_EQ(ToText(c.t(s), legend), c.expected) << c.name;
    }
}

TEST(Transforms, SquareRotationsFollowTheFormulas) {
    const core::Image s = Distinct(4, 4);
    const core::Image plus = RotatePlus90(s);
    const core::Image minus = RotateMinus90(s);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            // +90 takes pixel (3 - y, x); e.g. plus(0, 0) is s(3, 0), the top-right pixel.
            EXPECT_EQ(plus.pixel(x, y), s.pixel(3 - y, x));
            // -90 takes pixel (y, 3 - x); e.g. minus(0, 0) is s(0, 3), the bottom-left pixel.
            EXPECT_EQ(minus.pixel(x, y), s.pixel(y, 3 - x));
        }
}

TEST(Transforms, EmptyImageStaysEmpty) {
    const core::Image empty;
    EXPECT_TRUE(RotatePlus90(empty).empty());
    EXPECT_TRUE(ShiftLeft(empty).empty());
    // A zero height with a non-zero width still counts as empty.
    EXPECT_TRUE(ShiftUp(core::Image(3, 0)).empty());
}

}  // namespace
}  // namespace gw::effects
