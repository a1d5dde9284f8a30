/*
 * Tests of ResizeNearest, which scales an image by copying the nearest source pixel into each
 * target pixel and so never mixes colours. Also tests Document::resizeTo, which rescales the
 * document's image and its cell sizes together.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/document.h"
#include "core/resize.h"

using namespace gw::core;

namespace {
// Five greys, multiples of 0x101010, in a pattern where neighbouring pixels differ, so any lost
// detail shows.
Image Pattern(int w, int h) {
    Image image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) image.setPixel(x, y, static_cast<Color>((x * 7 + y * 13) % 5) * 0x101010u);
    return image;
}
}  // namespace

TEST(Resize, NoNewColourEntersTheImage) {
    const Image source = Pattern(32, 32);
    const std::set<Color> colors(source.pixels().begin(), source.pixels().end());
    for (auto [w, h] : {std::pair{16, 16}, {64, 64}, {48, 20}, {5, 61}, {1, 1}}) {
        const Image scaled = ResizeNearest(source, w, h);
        ASSERT_EQ(scaled.width(), w);
        ASSERT_EQ(scaled.height(), h);
        for (Color c : scaled.pixels()) EXPECT_TRUE(colors.count(c)) << w << "x" << h;
    }
}

TEST(Resize, WholeImageMapsOntoWholeImage) {
    Image source(4, 4, 0);
    source.setPixel(0, 0, 1);
    source.setPixel(3, 3, 2);
    // From 4 to 16 each source pixel covers a 4×4 block, so (0,0) to (3,3) copy the first pixel
    // and (12,12) to (15,15) the last.
    const Image big = ResizeNearest(source, 16, 16);
    EXPECT_EQ(big.pixel(0, 0), 1u);
    EXPECT_EQ(big.pixel(3, 3), 1u);
    EXPECT_EQ(big.pixel(15, 15), 2u);
    EXPECT_EQ(big.pixel(12, 12), 2u);
}

TEST(Resize, EnlargingAndShrinkingBackIsExact) {
    const Image source = Pattern(32, 32);
    // Doubling and then halving picks each original pixel back exactly.
    EXPECT_EQ(ResizeNearest(ResizeNearest(source, 64, 64), 32, 32), source);
}

TEST(Resize, ShrinkingAndEnlargingBackLosesDetail) {
    const Image source = Pattern(32, 32);
    const Image back = ResizeNearest(ResizeNearest(source, 16, 16), 32, 32);
    EXPECT_NE(back, source);
    EXPECT_EQ(back.pixel(0, 0), back.pixel(1, 1));
}

TEST(Resize, ANewSizeRescalesTheImageAndTheCells) {
    Document doc;
    // The document starts at 32×32, so pixel (31, 31) lands on (15, 15), and cells become 320/16 =
    // 20.
    doc.image().setPixel(31, 31, 0xFF);
    doc.resizeTo(16, 16);
    EXPECT_EQ(doc.image().width(), 16);
    EXPECT_EQ(doc.geometry().cellWidth, 20);
    EXPECT_EQ(doc.image().pixel(15, 15), 0xFFu);
}
