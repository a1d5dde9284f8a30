// Multi-image icons and cursors: the single-image layouts stay byte for
// byte, 32-bit images keep straight alpha, 256-pixel images go as PNG, and
// every image reads back to the pixels it was made from.
#include <gtest/gtest.h>

#include <algorithm>

#include "iconfile/cursor.h"
#include "iconfile/decode.h"
#include "iconfile/probe.h"
#include "iconfile/write_icon.h"
#include "iconfile/write_icon_set.h"
#include "iconfile/write_png.h"
#include "test_support.h"

namespace gw::iconfile {
namespace {

using core::kDefaultTransparent;

// Varied colours and every kind of alpha: opaque, clear (with a colour of
// its own), and in between.
RgbaImage AlphaPattern(int w, int h) {
    // Each pixel's alpha falls into one of three cases, tested in order: 0 when x+y is a multiple
    // of 7, else 255 when 3x+y is a multiple of 5, else (37x+11y) mod 256. For example, (1,2)
    // gives x+y=3 and 3x+y=5, so alpha is 255. (2,1) gives x+y=3 and 3x+y=7, so alpha is
    // (74+11)%256=85.
    RgbaImage out(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const int alpha = (x + y) % 7 == 0 ? 0 : (x * 3 + y) % 5 == 0 ? 255 : (x * 37 + y * 11) % 256;
            // Clear pixels still get a distinct colour, so the read-back comparisons fail if
            // colour under alpha 0 is lost.
            out.at(x, y) = MakeRgba(core::Rgb(x * 9 + 1, y * 7 + 2, (x ^ y) * 5 + 3), alpha);
        }
    }
    return out;
}

RgbaImage Opaque(const core::Image& image) {
    RgbaImage out(image.width(), image.height());
    // Copies pixel for pixel by index, so it relies on RgbaImage::pixels and Image::data() having
    // the same count and row order. Every pixel gets alpha 255.
    for (std::size_t i = 0; i < out.pixels.size(); ++i) out.pixels[i] = MakeRgba(image.data()[i], 255);
    return out;
}

RgbaImage ReadBack(const Bytes& file, std::size_t index) {
    const Result<Picture> p = DecodeIconEntry(file, index);
    // EXPECT rather than ASSERT lets the helper still return. An empty RgbaImage then also fails
    // the caller's comparison.
    EXPECT_TRUE(p.ok()) << p.error().message();
    return p ? ToRgba(p.value()) : RgbaImage();
}

TEST(IconSet, OneImageBelowThirtyTwoBitsIsTheSingleImageLayout) {
    const core::Image image = test::PatternImage(20, 12);
    for (int depth : {1, 4, 8, 24}) {
        SCOPED_TRACE(depth);
        // The hot spot {3,4} is given for both kinds. The icon output must still equal
        // WriteIconFile, which takes no hot spot, so the hot spot leaves icon bytes unchanged.
        const IconSetImage one{Opaque(image), depth, kDefaultTransparent, {3, 4}};
        EXPECT_EQ(WriteIconSet({&one, 1}).value(), WriteIconFile(image, kDefaultTransparent, depth).value());
        EXPECT_EQ(WriteIconSet({&one, 1}, {IconSetKind::Cursor}).value(),
                  WriteCursorImage(image, kDefaultTransparent, depth, {3, 4}).value());
    }
}

TEST(IconSet, ThirtyTwoBitLayoutAndMask) {
    RgbaImage px(2, 1);
    px.at(0, 0) = MakeRgba(core::Rgb(10, 20, 30), 0);
    px.at(1, 0) = MakeRgba(core::Rgb(40, 50, 60), 255);
    const IconSetImage one{px, 32};
    const Bytes file = WriteIconSet({&one, 1}).value();
    // Height 2 for a one-row image, because the icon bitmap header counts the colour rows and the
    // mask rows together. Offset 20 is the header's image-size field.
    Bytes header = test::InfoHeader(2, 2, 32);
    header[20] = 12;  // image size: 8 colour bytes and 4 mask bytes
    test::ByteBuilder want;
    // Directory: reserved 0, type 1, one image. Then the 16-byte entry: 2 wide, 1 high, 0 colours,
    // reserved 0, 1 plane, 32 bits, 52 bytes (40 header + 12), and offset 22 (6-byte directory +
    // 16-byte entry).
    want.u16(0).u16(1).u16(1).u8(2).u8(1).u8(0).u8(0).u16(1).u16(32).u32(52).u32(22).raw(header);
    want.u8(30).u8(20).u8(10).u8(0).u8(60).u8(50).u8(40).u8(255);  // blue, green, red, alpha
    // One mask row of 2 bits, padded to 4 bytes. The first pixel is clear, so the top bit of the
    // first byte is set; written little-endian, the bytes are 80 00 00 00.
    want.u32(0x80);  // mask: 1 where alpha is 0
    EXPECT_EQ(file, want.bytes());
}

TEST(IconSet, EveryImageReadsBackToItsPixels) {
    std::vector<IconSetImage> images;
    // 256 is the only side expected as PNG. The 7x3 image has mask rows of 7 bits that must be
    // padded out to 4 bytes.
    for (int side : {16, 24, 32, 48, 64, 256}) images.push_back({AlphaPattern(side, side), 32});
    images.push_back({AlphaPattern(7, 3), 32});
    const Bytes file = WriteIconSet(images).value();
    const Result<std::vector<IconEntryProbe>> probes = ProbeIconEntries(file);
    ASSERT_TRUE(probes.ok());
    ASSERT_EQ(probes->size(), images.size());
    // The PNG image comes first, the others in the order given.
    std::stable_partition(images.begin(), images.end(), [](const IconSetImage& i) { return i.pixels.width == 256; });
    for (std::size_t i = 0; i < images.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(probes.value()[i].entry.png, images[i].pixels.width == 256);  // only 256-pixel images as PNG
        EXPECT_EQ(probes.value()[i].picture.alpha, AlphaUse::Alpha);
        EXPECT_EQ(ReadBack(file, i), images[i].pixels);
    }
}

TEST(IconSet, AllClearThirtyTwoBitImageKeepsItsColours) {
    // Every pixel has alpha 0. The read-back must still return colour 1,2,3, so the colour is kept
    // even where nothing shows.
    RgbaImage clear(3, 2, MakeRgba(core::Rgb(1, 2, 3), 0));
    const IconSetImage one{clear, 32};
    EXPECT_EQ(ReadBack(WriteIconSet({&one, 1}).value(), 0), clear);
}

TEST(IconSet, KeyColourDepthsAndBitmapsForTwoHundredFiftySix) {
    const RgbaImage px = AlphaPattern(256, 256);
    // At 256 pixels even an 8-bit image is written as PNG by default. Passing false as the second
    // option keeps it a bitmap.
    const IconSetImage eight{px, 8};
    const Bytes asPng = WriteIconSet({&eight, 1}).value();
    const Bytes asBmp = WriteIconSet({&eight, 1}, {IconSetKind::Icon, false}).value();
    EXPECT_TRUE(ProbeIconEntry(asPng, 0)->entry.png);
    EXPECT_FALSE(ProbeIconEntry(asBmp, 0)->entry.png);
    // The bitmap form must equal the single-image writer applied to the image keyed against
    // kDefaultTransparent. So the set writer keys the RGBA pixels the same way before writing 8
    // bits.
    EXPECT_EQ(asBmp, WriteIconFile(KeyedImage(px, kDefaultTransparent), kDefaultTransparent, 8).value());
    // Both forms show the same: alpha below 128 transparent, the rest in the 8-bit palette.
    const Picture a = DecodeIcon(asPng).value(), b = DecodeIcon(asBmp).value();
    EXPECT_EQ(a.mask, b.mask);
    // Comparing masks and compositions checks that both forms look the same, without requiring
    // identical Picture values.
    EXPECT_EQ(ComposeOver(a, kDefaultTransparent), ComposeOver(b, kDefaultTransparent));
}

TEST(IconSet, CursorsCarryEachHotSpot) {
    // Each image carries its own hot spot and the second is 8-bit, so hot spots are checked per
    // entry across mixed depths.
    const std::vector<IconSetImage> images = {{AlphaPattern(32, 32), 32, kDefaultTransparent, {5, 6}},
                                              {AlphaPattern(16, 16), 8, kDefaultTransparent, {2, 3}}};
    const Bytes file = WriteIconSet(images, {IconSetKind::Cursor}).value();
    const auto probes = ProbeIconEntries(file).value();
    EXPECT_EQ(probes[0].hotSpot, (HotSpot{5, 6}));
    EXPECT_EQ(probes[1].hotSpot, (HotSpot{2, 3}));
    EXPECT_EQ(DecodeIconEntry(file, 0)->format, PictureFormat::Cursor);
}

TEST(IconSet, Refusals) {
    const struct {
        const char* name;
        std::vector<IconSetImage> images;
        IconSetKind kind;
        const char* field;
    } cases[] = {
        {"no image", {}, IconSetKind::Icon, "image count"},
        {"257 wide", {{RgbaImage(257, 1), 32}}, IconSetKind::Icon, "size"},
        {"empty", {{RgbaImage(0, 0), 32}}, IconSetKind::Icon, "size"},
        {"16 bits", {{RgbaImage(4, 4), 16}}, IconSetKind::Icon, "depth"},
        {"hot spot off", {{RgbaImage(4, 4), 32, kDefaultTransparent, {1, 1}}, {RgbaImage(4, 4), 32, kDefaultTransparent, {4, 0}}},
         IconSetKind::Cursor, "image 2 hot spot"},
    };
    // The expected field is matched as a substring of the error's field. In the last case the
    // second image's hot spot x of 4 equals its width 4, and the error counts images from 1.
    for (const auto& c : cases) {
        // Only the kind is set; the other options keep their defaults.
        const Result<Bytes> r = WriteIconSet(c.images, {c.kind});
        ASSERT_FALSE(r.ok()) << c.name;
        EXPECT_NE(r.error().field.find(c.field), std::string::npos) << c.name << ": " << r.error().message();
    }
}

TEST(WritePng, RoundTripKeepsStraightAlpha) {
    const RgbaImage px = AlphaPattern(33, 17);
    // Writes the image as PNG and decodes it straight back; the RGBA must match exactly, colour
    // under alpha 0 included.
    const Result<Picture> back = DecodePng(WritePngFile(px).value());
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(ToRgba(back.value()), px);
    // An empty image has nothing to write, so it is refused.
    EXPECT_FALSE(WritePngFile(RgbaImage()).ok());
}

}  // namespace
}  // namespace gw::iconfile
