// Decoding what real files hold: every BMP form, icon entries of every depth,
// PNG-compressed entries, and PNG, JPEG and GIF pictures.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>

#include "iconfile/decode.h"
#include "iconfile/write_icon.h"
#include "test_support.h"

namespace gw::iconfile {
namespace {

using core::Color;
using core::Image;
using core::Rgb;
using test::ByteBuilder;
using test::ImageFromGrid;

// Palette bytes (blue, green, red, 0) of black, red, green, blue, then `extra` zero entries.
Bytes Palette4(std::size_t extra = 0) {
    // The zero entries pad the palette to what the depth needs, for example 12 more to reach 16 at
    // 4 bits.
    ByteBuilder b;
    b.u32(0).u32(0x00FF0000).u32(0x0000FF00).u32(0x000000FF).zeros(4 * extra);
    return b.bytes();
}

// One BMP form: the whole file, the picture it must decode to, and the depth DecodeBmp must
// report.
struct BmpCase {
    const char* name;
    Bytes file;
    Image expected;
    int bitCount;
};

std::vector<BmpCase> BmpCases() {
    // Most cases hold the 3x2 picture "RGB" over "BGR" (top row first).
    const Image rgb = ImageFromGrid({"RGB", "BGR"});
    std::vector<BmpCase> cases;
    // BMP rows run bottom row first and each is padded to four bytes, so the first row word gives
    // the grid's second line.
    cases.push_back({"1 bit",
                     test::BmpFile(test::InfoHeader(3, 2, 1), ByteBuilder().u32(0).u32(0x00FFFFFF).bytes(),
                                   ByteBuilder().u32(0x00000040).u32(0x000000A0).bytes()),
                     ImageFromGrid({"W#W", "#W#"}), 1});
    // At 4 bits two pixels share a byte, high nibble first, and two zero bytes pad each row to
    // four.
    cases.push_back({"4 bit",
                     test::BmpFile(test::InfoHeader(3, 2, 4), Palette4(12),
                                   ByteBuilder().u8(0x32).u8(0x10).u16(0).u8(0x12).u8(0x30).u16(0).bytes()),
                     rgb, 4});
    // A colour count of 4 in the header lets a four-entry palette stand where 8 bits would
    // otherwise mean 256 entries.
    cases.push_back({"8 bit, 4 colours used",
                     test::BmpFile(test::InfoHeader(3, 2, 8, 0, 4), Palette4(),
                                   ByteBuilder().u8(3).u8(2).u8(1).u8(0).u8(1).u8(2).u8(3).u8(0).bytes()),
                     rgb, 8});
    // The pixel's index lies beyond the two palette entries; the decoder must not read past them
    // and shows black instead.
    cases.push_back({"8 bit, index past the palette reads black",
                     test::BmpFile(test::InfoHeader(1, 1, 8, 0, 2), ByteBuilder().u32(0x00FFFFFF).u32(0).bytes(),
                                   ByteBuilder().u8(7).u8(0).u16(0).bytes()),
                     ImageFromGrid({"#"}), 8});
    // Shared by three cases: a pixel is blue, green, red bytes, and a three-pixel row of 9 bytes
    // is padded to 12.
    const Bytes rows24 = ByteBuilder().u8(255).u8(0).u8(0).u8(0).u8(255).u8(0).u8(0).u8(0).u8(255).u8(0).u8(0).u8(0)
                             .u8(0).u8(0).u8(255).u8(0).u8(255).u8(0).u8(255).u8(0).u8(0).u8(0).u8(0).u8(0).bytes();
    cases.push_back({"24 bit", test::BmpFile(test::InfoHeader(3, 2, 24), {}, rows24), rgb, 24});
    // A negative height marks top-down rows, so the same bytes give the grid upside down.
    cases.push_back({"24 bit top-down", test::BmpFile(test::InfoHeader(3, -2, 24), {}, rows24),
                     ImageFromGrid({"BGR", "RGB"}), 24});
    // Only the header size differs from the plain 24-bit case, so a larger header must not move
    // where the rows are read.
    cases.push_back({"24 bit, 124-byte header", test::BmpFile(test::InfoHeader(3, 2, 24, 0, 0, 124), {}, rows24), rgb, 24});
    // Without bit fields, 16 bits means five bits each of red, green and blue with blue lowest,
    // and two padding bytes end each six-byte row.
    cases.push_back({"16 bit 5-5-5",
                     test::BmpFile(test::InfoHeader(3, 2, 16), {},
                                   ByteBuilder().u16(0x001F).u16(0x03E0).u16(0x7C00).u16(0)
                                       .u16(0x7C00).u16(0x03E0).u16(0x001F).u16(0).bytes()),
                     rgb, 16});
    // Compression 3 places red, green and blue masks after the header, here a 5-6-5 split, and the
    // decoder must take the layout from them.
    cases.push_back({"16 bit 5-6-5 bit fields",
                     test::BmpFile(test::InfoHeader(3, 2, 16, 3), ByteBuilder().u32(0xF800).u32(0x07E0).u32(0x001F).bytes(),
                                   ByteBuilder().u16(0x001F).u16(0x07E0).u16(0xF800).u16(0)
                                       .u16(0xF800).u16(0x07E0).u16(0x001F).u16(0).bytes()),
                     rgb, 16});
    // A plain 32-bit row needs no padding: each pixel is exactly one four-byte word.
    cases.push_back({"32 bit",
                     test::BmpFile(test::InfoHeader(3, 2, 32), {},
                                   ByteBuilder().u32(0x000000FF).u32(0x0000FF00).u32(0x00FF0000)
                                       .u32(0xFFFF0000).u32(0x0000FF00).u32(0x000000FF).bytes()),
                     rgb, 32});
    // These masks put red in the lowest byte, so only a decoder that follows the masks, not the
    // usual order, gets the grid right.
    cases.push_back({"32 bit bit fields in red-green-blue byte order",
                     test::BmpFile(test::InfoHeader(3, 2, 32, 3), ByteBuilder().u32(0xFF).u32(0xFF00).u32(0xFF0000).bytes(),
                                   ByteBuilder().u32(0x00FF0000).u32(0x0000FF00).u32(0x000000FF)
                                       .u32(0x000000FF).u32(0x0000FF00).u32(0x00FF0000).bytes()),
                     rgb, 32});
    // A 12-byte core header holds 16-bit width and height and uses 3-byte palette entries: four
    // colours, then zeros to fill 256.
    cases.push_back({"core header, 3-byte palette",
                     test::BmpFile(ByteBuilder().u32(12).u16(3).u16(2).u16(1).u16(8).bytes(),
                                   [] {
                                       // Four 3-byte colours in blue, green, red order; the zeros
                                       // below bring the palette to 256 entries for 8 bits.
                                       ByteBuilder p;
                                       p.u8(0).u8(0).u8(0).u8(0).u8(0).u8(255).u8(0).u8(255).u8(0).u8(255).u8(0).u8(0);
                                       p.zeros(3 * 252);
                                       return p.bytes();
                                   }(),
                                   ByteBuilder().u8(3).u8(2).u8(1).u8(0).u8(1).u8(2).u8(3).u8(0).bytes()),
                     rgb, 8});
    // RLE8, 4x3: bottom row a run of four reds; middle row three stored
    // pixels; top row blue, a move of two, green, then end of bitmap.
    cases.push_back({"RLE8",
                     test::BmpFile(test::InfoHeader(4, 3, 8, 1, 4), Palette4(),
                                   ByteBuilder().u8(4).u8(1).u8(0).u8(0)
                                       .u8(0).u8(3).u8(2).u8(3).u8(1).u8(0).u8(0).u8(0)
                                       .u8(1).u8(3).u8(0).u8(2).u8(2).u8(0).u8(1).u8(2).u8(0).u8(1).bytes()),
                     ImageFromGrid({"B##G", "GBR#", "RRRR"}), 8});
    cases.push_back({"RLE4",
                     test::BmpFile(test::InfoHeader(4, 2, 4, 2), Palette4(12),
                                   ByteBuilder().u8(4).u8(0x12).u8(0).u8(0).u8(0).u8(3).u8(0x31).u8(0x20).u8(0).u8(1).bytes()),
                     ImageFromGrid({"BRG#", "RGRG"}), 4});
    cases.push_back({"RLE8 without end of bitmap",
                     test::BmpFile(test::InfoHeader(2, 2, 8, 1, 4), Palette4(), ByteBuilder().u8(2).u8(3).bytes()),
                     ImageFromGrid({"##", "BB"}), 8});
    return cases;
}

// Every BMP form must decode, and none may report transparency, since a BMP carries no mask.
TEST(DecodeBmp, EveryForm) {
    for (const BmpCase& c : BmpCases()) {
        const Result<Picture> picture = DecodeBmp(c.file);
        ASSERT_TRUE(picture.ok()) << c.name << ": " << picture.error().message();
        EXPECT_EQ(picture->image, c.expected) << c.name;
        EXPECT_EQ(picture->bitCount, c.bitCount) << c.name;
        EXPECT_FALSE(picture->hasTransparency()) << c.name;
        EXPECT_EQ(picture->format, PictureFormat::Bmp);
    }
}

// An icon image: BITMAPINFOHEADER (height doubled), `between`, colour rows, mask rows.
Bytes IconImage(int w, int h, int bitCount, const Bytes& between, const Bytes& colour, const Bytes& mask) {
    // An icon header's height counts the colour rows and the AND-mask rows together, hence twice
    // h.
    return ByteBuilder().raw(test::InfoHeader(w, 2 * h, bitCount)).raw(between).raw(colour).raw(mask).bytes();
}

TEST(DecodeIcon, ThirtyTwoBitAlphaDecidesTransparency) {
    // 2x2, bottom row first: alpha 255, 0 / 127, 128. The AND mask is then ignored.
    const Bytes colour = ByteBuilder().u32(0xFF0000FF).u32(0x00FF0000).u32(0x7F00FF00).u32(0x80FFFFFF).bytes();
    const Bytes mask = ByteBuilder().u32(0x40).u32(0x80).bytes();
    const Result<Picture> p = DecodeIcon(test::IconFileAround(IconImage(2, 2, 32, {}, colour, mask)));
    ASSERT_TRUE(p.ok()) << p.error().message();
    EXPECT_EQ(p->bitCount, 32);
    EXPECT_TRUE(p->transparentAt(0, 0));   // alpha 127
    EXPECT_FALSE(p->transparentAt(1, 0));  // alpha 128
    EXPECT_FALSE(p->transparentAt(0, 1));
    EXPECT_TRUE(p->transparentAt(1, 1));
    // Transparent pixels take the background and the others keep their own colour, so '<' and '>'
    // mark where Rgb(1, 2, 3) shows through.
    EXPECT_EQ(ComposeOver(p.value(), Rgb(1, 2, 3)), ImageFromGrid({"<W", "B>"}, {{'<', Rgb(1, 2, 3)}, {'>', Rgb(1, 2, 3)},
                                                                                {'W', Rgb(255, 255, 255)}, {'B', Rgb(0, 0, 255)}}));
}

// With every alpha byte zero, the decoder falls back to the AND mask, which here marks only the
// second pixel.
TEST(DecodeIcon, ThirtyTwoBitWithoutAlphaUsesTheMask) {
    const Bytes colour = ByteBuilder().u32(0x000000FF).u32(0x00FF0000).bytes();
    const Bytes mask = ByteBuilder().u32(0x40).bytes();
    const Result<Picture> p = DecodeIcon(test::IconFileAround(IconImage(2, 1, 32, {}, colour, mask)));
    ASSERT_TRUE(p.ok());
    EXPECT_FALSE(p->transparentAt(0, 0));
    EXPECT_TRUE(p->transparentAt(1, 0));
}

// A PNG stream placed as the entry's image data must be recognised as PNG instead of a bitmap
// header.
TEST(DecodeIcon, PngEntry) {
    const std::vector<std::uint8_t> rgba = {255, 0, 0, 255, 0, 0, 0, 0, 0, 0, 255, 200, 9, 9, 9, 100};
    const Bytes file = test::IconFileAround(test::EncodePng(2, 2, rgba), 1, 2, 2);
    const Result<Picture> p = DecodeIcon(file);
    ASSERT_TRUE(p.ok()) << p.error().message();
    EXPECT_TRUE(p->entry->png);
    // Straight colour and alpha are kept; the mask marks alpha below 128.
    Image straight = ImageFromGrid({"R#", "B#"});
    straight.setPixel(1, 1, Rgb(9, 9, 9));
    EXPECT_EQ(p->image, straight);
    // Alpha is kept per pixel in row order, top row first.
    EXPECT_EQ(p->alpha, (std::vector<std::uint8_t>{255, 0, 200, 100}));
    // Pixel (1, 1) has alpha 100, below 128, so composing shows the background alone.
    EXPECT_EQ(ComposeOver(p.value(), Rgb(197, 197, 197)).pixel(1, 1), Rgb(197, 197, 197));
    EXPECT_FALSE(p->transparentAt(0, 0));
    EXPECT_TRUE(p->transparentAt(1, 0));
    EXPECT_FALSE(p->transparentAt(0, 1));
    EXPECT_TRUE(p->transparentAt(1, 1));
}

TEST(DecodeIcon, MaskedPixelsAreTransparentWhateverTheirColourBits) {
    // 1-bit cursor, 2x1: pixel 0 white under mask 1 (Windows would invert
    // the screen there), pixel 1 black under mask 1.
    const Bytes image = IconImage(2, 1, 1, ByteBuilder().u32(0).u32(0x00FFFFFF).bytes(), ByteBuilder().u32(0x80).bytes(),
                                  ByteBuilder().u32(0xC0).bytes());
    const Result<Picture> p = DecodeIcon(test::IconFileAround(image, 2));
    ASSERT_TRUE(p.ok()) << p.error().message();
    EXPECT_EQ(p->format, PictureFormat::Cursor);
    // The hot spot is taken from the cursor's directory entry.
    EXPECT_EQ(p->hotSpot, (HotSpot{1, 32}));
    // The background varies, white and black included, so an inverted pixel or a pixel kept in its
    // own colour would be caught.
    for (const Color background : {Rgb(197, 197, 197), Rgb(255, 255, 255), Rgb(0, 0, 0)}) {
        const Image shown = ComposeOver(p.value(), background);
        EXPECT_EQ(shown.pixel(0, 0), background);
        EXPECT_EQ(shown.pixel(1, 0), background);
    }
}

TEST(DecodeIcon, TheFirstOfSeveralEntriesIsUsed) {
    const Bytes a = WriteIconFile(Image(4, 4, Rgb(255, 0, 0)), core::kDefaultTransparent, 24).value();
    const Bytes b = WriteIconFile(Image(8, 8, Rgb(0, 0, 255)), core::kDefaultTransparent, 24).value();
    // Offset 22 skips a one-image file's 6-byte directory and 16-byte entry, leaving only its
    // image data.
    const Bytes imageA(a.begin() + 22, a.end()), imageB(b.begin() + 22, b.end());
    ByteBuilder file;
    file.u16(0).u16(1).u16(2);
    // Image B comes first, at offset 38, which is 6 directory bytes plus two 16-byte entries;
    // image A follows it.
    file.u8(8).u8(8).u8(0).u8(0).u16(1).u16(24).u32(static_cast<std::uint32_t>(imageB.size())).u32(38);
    file.u8(4).u8(4).u8(0).u8(0).u16(1).u16(24).u32(static_cast<std::uint32_t>(imageA.size()))
        .u32(static_cast<std::uint32_t>(38 + imageB.size()));
    file.raw(imageB).raw(imageA);
    const Result<Picture> p = DecodeIcon(file.bytes());
    ASSERT_TRUE(p.ok());
    // imageCount counts every entry, while the picture comes from the first entry, not the smaller
    // one.
    EXPECT_EQ(p->imageCount, 2);
    EXPECT_EQ(p->image, Image(8, 8, Rgb(0, 0, 255)));
    // DecodeIconEntry selects an entry by zero-based index.
    const Result<Picture> second = DecodeIconEntry(file.bytes(), 1);
    ASSERT_TRUE(second.ok());
    EXPECT_EQ(second->image, Image(4, 4, Rgb(255, 0, 0)));
}

// Alpha 128 counts as opaque and 127 as transparent, and colour under any alpha is kept straight.
TEST(DecodePng, AlphaBelowHalfIsTransparent) {
    const std::vector<std::uint8_t> rgba = {0, 255, 0, 128, 1, 2, 3, 127, 255, 255, 0, 255};
    const Result<Picture> p = DecodePng(test::EncodePng(3, 1, rgba));
    ASSERT_TRUE(p.ok());
    Image straight = ImageFromGrid({"G#Y"});
    straight.setPixel(1, 0, Rgb(1, 2, 3));
    EXPECT_EQ(p->image, straight);
    EXPECT_EQ(p->alpha, (std::vector<std::uint8_t>{128, 127, 255}));
    // A mask value of 1 marks a transparent pixel.
    EXPECT_EQ(p->mask, (std::vector<std::uint8_t>{0, 1, 0}));
    EXPECT_EQ(p->bitCount, 32);
}

// Every third pixel is clear, so the masks are compared as well as the colours.
TEST(DecodePng, InterlacedAndPlainGiveTheSamePictureATruncatedOneNone) {
    std::vector<std::uint8_t> rgba;
    for (int i = 0; i < 13 * 9; ++i)
        rgba.insert(rgba.end(), {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(3 * i), 7,
                                 static_cast<std::uint8_t>(i % 3 == 0 ? 0 : 255)});
    const Result<Picture> plain = DecodePng(test::EncodePng(13, 9, rgba));
    const Result<Picture> interlaced = DecodePng(test::EncodePng(13, 9, rgba, true));
    ASSERT_TRUE(plain.ok()) << plain.error().message();
    ASSERT_TRUE(interlaced.ok()) << interlaced.error().message();
    EXPECT_EQ(plain->image, interlaced->image);
    EXPECT_EQ(plain->mask, interlaced->mask);
    // Pixel (4, 1) is index 1 * 13 + 4 = 17 in row order, so its red is 17 and its green 51.
    EXPECT_EQ(plain->image.pixel(4, 1), Rgb(17, 51, 7));
    // Index 3 satisfies i % 3 == 0, so its alpha is 0 and its mask is set.
    EXPECT_EQ(plain->mask[3], 1);
    for (const bool il : {false, true}) {
        Bytes cut = test::EncodePng(13, 9, rgba, il);
        // Dropping the last 20 bytes must make either encoding fail instead of giving a partial
        // picture.
        cut.resize(cut.size() - 20);
        EXPECT_FALSE(DecodePng(cut).ok()) << (il ? "interlaced" : "plain");
    }
}

// Left half red, right half blue; JPEG is lossy, so colours are compared within 24 per channel.
TEST(DecodeJpeg, SizeAndColours) {
    std::vector<std::uint8_t> rgb;
    for (int i = 0; i < 16 * 8; ++i) {
        const bool left = (i % 16) < 8;
        rgb.insert(rgb.end(), {static_cast<std::uint8_t>(left ? 250 : 0), 0, static_cast<std::uint8_t>(left ? 0 : 250)});
    }
    const Result<Picture> p = DecodeJpeg(test::EncodeJpeg(16, 8, rgb));
    ASSERT_TRUE(p.ok()) << p.error().message();
    EXPECT_EQ(p->width(), 16);
    EXPECT_EQ(p->height(), 8);
    EXPECT_FALSE(p->hasTransparency());
    const auto near = [](Color a, Color b) {
        return std::abs(core::Red(a) - core::Red(b)) < 24 && std::abs(core::Green(a) - core::Green(b)) < 24 &&
               std::abs(core::Blue(a) - core::Blue(b)) < 24;
    };
    EXPECT_TRUE(near(p->image.pixel(2, 3), Rgb(250, 0, 0)));
    EXPECT_TRUE(near(p->image.pixel(13, 3), Rgb(0, 0, 250)));
    // Decoded colours carry zero in their top byte.
    EXPECT_EQ(p->image.pixel(0, 0) >> 24, 0u);
}

TEST(DecodeJpeg, AFileCutShortIsRefusedEvenIfOnlyTheEndMarkerIsMissing) {
    const Bytes jpeg = test::EncodeJpeg(64, 64, std::vector<std::uint8_t>(64 * 64 * 3, 120));
    // A cut of 2 bytes removes only the end marker, while 40 also removes data; both must fail
    // with the libjpeg warning text as the reason.
    for (std::size_t cut : {2u, 40u}) {
        const Result<Picture> p = DecodeJpeg(ByteSpan(jpeg.data(), jpeg.size() - cut));
        ASSERT_FALSE(p.ok()) << cut;
        EXPECT_EQ(p.error().field, "JPEG data");
        EXPECT_EQ(p.error().reason, "Premature end of JPEG file");
    }
}

TEST(DecodeGif, TransparentIndexAndInterlace) {
    const std::vector<Color> colours = {Rgb(0, 0, 0), Rgb(255, 0, 0), Rgb(0, 255, 0), Rgb(0, 0, 255)};
    std::vector<std::uint8_t> indexes;
    // Column 0 cycles through indexes 0 to 3 by row, column 1 is always 1 (red), and column 2 is
    // always 0, the transparent index.
    for (int y = 0; y < 10; ++y) indexes.insert(indexes.end(), {static_cast<std::uint8_t>(y % 4), 1, 0});
    // Interlaced GIF rows are stored in another order, yet the same rows must come out.
    for (bool interlaced : {false, true}) {
        const Result<Picture> p = DecodeGif(test::EncodeGif(3, 10, indexes, colours, 0, interlaced));
        ASSERT_TRUE(p.ok()) << p.error().message();
        EXPECT_EQ(p->width(), 3);
        EXPECT_EQ(p->height(), 10);
        for (int y = 0; y < 10; ++y) {
            EXPECT_EQ(p->transparentAt(0, y), y % 4 == 0) << y;
            // A clear pixel's colour is not checked.
            if (y % 4 != 0) {
                EXPECT_EQ(p->image.pixel(0, y), colours[static_cast<std::size_t>(y % 4)]) << y;
            }
            EXPECT_EQ(p->image.pixel(1, y), Rgb(255, 0, 0));
            EXPECT_TRUE(p->transparentAt(2, y));
        }
    }
}

TEST(DecodePicture, ContentFirstThenExtension) {
    const Bytes png = test::EncodePng(1, 1, {1, 2, 3, 255});
    // The content decides the format over the name: PNG bytes under .ico stay PNG, and an icon
    // under .bmp stays an icon.
    EXPECT_EQ(DecodePicture(png, "looks-like.ico")->format, PictureFormat::Png);
    const Bytes icon = WriteIconFile(Image(2, 2), core::kDefaultTransparent, 8).value();
    EXPECT_EQ(DecodePicture(icon, "named.bmp")->format, PictureFormat::Icon);
    EXPECT_EQ(DecodePicture(test::BmpFile(test::InfoHeader(1, 1, 24), {}, Bytes(4, 0)))->format, PictureFormat::Bmp);
    EXPECT_EQ(DecodePicture(test::EncodeJpeg(1, 1, {1, 2, 3}))->format, PictureFormat::Jpeg);
    // An icon whose directory is broken is still reported by the icon decoder.
    const Result<Picture> broken = DecodePicture(Bytes{0, 0, 9, 0, 1, 0}, "x.ICO");
    ASSERT_FALSE(broken.ok());
    EXPECT_EQ(broken.error().field, "icon directory type");
    // Unknown content under .txt is not a picture, while a .wmf name sends even three bytes to the
    // metafile header check.
    EXPECT_NE(DecodePicture(Bytes{'h', 'i'}, "notes.txt").error().reason.find("not a picture"), std::string::npos);
    EXPECT_EQ(DecodePicture(Bytes{1, 2, 3}, "old.wmf").error().field, "metafile header");
    EXPECT_FALSE(DecodePicture(Bytes{}, "").ok());
}

TEST(DecodePicture, FromAFile) {
    test::TempDir dir;
    test::WriteFile(dir.path("p.png"), test::EncodePng(1, 1, {1, 2, 3, 255}));
    const Result<Picture> p = DecodePictureFile(dir.path("p.png"));
    ASSERT_TRUE(p.ok());
    EXPECT_EQ(p->image.pixel(0, 0), Rgb(1, 2, 3));
    EXPECT_FALSE(DecodePictureFile(dir.path("none.png")).ok());
    EXPECT_FALSE(DecodePictureFile(dir.dir()).ok());
    // A FIFO with no writer would block a reader, so refusing it shows that the file type is
    // checked before reading.
    ASSERT_EQ(::mkfifo(dir.path("pipe.png").c_str(), 0600), 0);
    EXPECT_FALSE(DecodePictureFile(dir.path("pipe.png")).ok());  // refused, not waited on
}

}  // namespace
}  // namespace gw::iconfile
