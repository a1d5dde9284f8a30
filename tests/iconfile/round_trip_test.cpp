// Icons and cursors written and decoded again: every size and depth gives
// back the reduced image and the exact transparency.
#include <gtest/gtest.h>

#include "iconfile/cursor.h"
#include "iconfile/decode.h"
#include "iconfile/palette.h"
#include "iconfile/write_bmp.h"
#include "iconfile/write_icon.h"
#include "test_support.h"

namespace gw::iconfile {
namespace {

using core::Color;
using core::Image;
using core::kDefaultTransparent;

// What the editor shows after saving at `depth` and reading the file back.
Image Reduced(const Image& image, int depth, Color transparent) {
    // Transparent pixels are kept as they are, and at depth 24 every colour is stored exactly; at
    // other depths each pixel becomes the nearest entry of that depth's fixed palette.
    Image out = image;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const Color c = image.pixel(x, y);
            if (c == transparent || depth == 24) continue;
            const auto palette = FixedPalette(depth);
            out.setPixel(x, y, palette[static_cast<std::size_t>(NearestPaletteIndex(palette, c))]);
        }
    }
    return out;
}

// Writes the image as an icon, decodes it, then checks format, depth and size, then transparency
// pixel by pixel, then colours composed over the transparent colour, so transparent pixels come
// back as that colour and match Reduced.
void ExpectRoundTrip(const Image& image, int depth, Color transparent = kDefaultTransparent) {
    const Result<Bytes> file = WriteIconFile(image, transparent, depth);
    ASSERT_TRUE(file.ok());
    const Result<Picture> picture = DecodeIcon(file.value());
    ASSERT_TRUE(picture.ok()) << picture.error().message();
    EXPECT_EQ(picture->format, PictureFormat::Icon);
    EXPECT_EQ(picture->bitCount, depth);
    ASSERT_EQ(picture->width(), image.width());
    ASSERT_EQ(picture->height(), image.height());
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // A pixel must be transparent exactly when it held the transparent colour, so any
            // extra mask pixel or any lost one fails the test; the ASSERT stops at the first
            // mismatch.
            ASSERT_EQ(picture->transparentAt(x, y), image.pixel(x, y) == transparent) << x << "," << y;
        }
    }
    EXPECT_EQ(ComposeOver(picture.value(), transparent), Reduced(image, depth, transparent));
}

// Sides 4 to 64 at four depths make 61 * 4 = 244 round trips.
TEST(RoundTrip, EverySquareSizeAtEveryDepth) {
    for (int depth : {1, 4, 8, 24}) {
        for (int side = 4; side <= 64; ++side) {
            SCOPED_TRACE("depth " + std::to_string(depth) + ", side " + std::to_string(side));
            ExpectRoundTrip(test::PatternImage(side, side), depth);
        }
    }
}

TEST(RoundTrip, NonSquareAndOddSizes) {
    // Sizes of one pixel, a single row or a single column, and odd widths such as 33 and 7.
    const std::pair<int, int> sizes[] = {{1, 1}, {12, 5}, {40, 20}, {64, 1}, {1, 64}, {33, 17}, {7, 61}};
    for (int depth : {1, 4, 8, 24}) {
        for (const auto& [w, h] : sizes) {
            SCOPED_TRACE("depth " + std::to_string(depth) + ", " + std::to_string(w) + "x" + std::to_string(h));
            ExpectRoundTrip(test::PatternImage(w, h), depth);
        }
    }
}

TEST(RoundTrip, AnotherTransparentColour) {
    const Color magenta = core::Rgb(255, 0, 255);
    // PatternImage puts magenta where it would put the default colour, so those are the pixels
    // that must come back transparent.
    for (int depth : {1, 4, 8, 24}) ExpectRoundTrip(test::PatternImage(16, 16, magenta), depth, magenta);
}

TEST(RoundTrip, ShownOverAnotherBackgroundTransparentPixelsTakeIt) {
    // '.' in the default legend is the transparent colour, so the two '.' pixels must take white
    // when composed over white.
    const Image image = test::ImageFromGrid({"R.", ".B"});
    const Result<Picture> picture = DecodeIcon(WriteIconFile(image, kDefaultTransparent, 4).value());
    ASSERT_TRUE(picture.ok());
    const Color white = core::Rgb(255, 255, 255);
    EXPECT_EQ(ComposeOver(picture.value(), white), test::ImageFromGrid({"RW", "WB"}));
}

TEST(RoundTrip, CursorKeepsItsHotSpot) {
    const Image image = test::PatternImage(32, 32);
    for (int depth : {1, 24}) {
        // A hot spot in the last column of the 32 x 32 image, kept for both depths.
        const Result<Bytes> file = WriteCursorImage(image, kDefaultTransparent, depth, HotSpot{31, 7});
        ASSERT_TRUE(file.ok());
        const Result<Picture> picture = DecodeIcon(file.value());
        ASSERT_TRUE(picture.ok());
        EXPECT_EQ(picture->format, PictureFormat::Cursor);
        EXPECT_EQ(picture->hotSpot, (HotSpot{31, 7}));
        EXPECT_EQ(ComposeOver(picture.value(), kDefaultTransparent), Reduced(image, depth, kDefaultTransparent));
    }
}

TEST(RoundTrip, BitmapKeepsEveryPixelAsStored) {
    for (const auto& [w, h] : {std::pair{1, 1}, {3, 2}, {40, 20}, {64, 64}}) {
        const Image image = test::PatternImage(w, h);
        const Bytes file = WriteBmpFile(image);
        // 54 bytes of headers (14 file, 40 info), with no palette at 24 bits, then h rows of
        // ColourRowSize bytes each.
        EXPECT_EQ(file.size(), 54 + ColourRowSize(w, 24) * static_cast<std::size_t>(h));
        const Result<Picture> picture = DecodeBmp(file);
        ASSERT_TRUE(picture.ok());
        // 24-bit bitmaps store colours exactly and have no mask, so the whole image must compare
        // equal.
        EXPECT_EQ(picture->image, image);
        EXPECT_FALSE(picture->hasTransparency());
    }
}

}  // namespace
}  // namespace gw::iconfile
