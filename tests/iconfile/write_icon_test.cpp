// The icon layout byte for byte: directory record, header, palettes, rows,
// padding and mask.
#include <gtest/gtest.h>

#include "iconfile/palette.h"
#include "iconfile/write_icon.h"
#include "test_support.h"

namespace gw::iconfile {
namespace {

using core::Image;
using core::kDefaultTransparent;
using core::Rgb;
using test::ImageFromGrid;

// On failure the test is marked failed and an empty buffer is returned, so later checks fail on
// size rather than crash.
Bytes Encode(const Image& image, int depth, core::Color transparent = kDefaultTransparent) {
    Result<Bytes> r = WriteIconFile(image, transparent, depth);
    EXPECT_TRUE(r.ok()) << (r.ok() ? "" : r.error().message());
    return r.ok() ? r.value() : Bytes{};
}

std::uint32_t U32At(const Bytes& b, std::size_t off) { return LoadU32(b.data() + off); }
std::uint16_t U16At(const Bytes& b, std::size_t off) { return LoadU16(b.data() + off); }

TEST(WriteIcon, ThirtyTwoAtEightBitsMatchesTheDocumentedBytes) {
    const Bytes file = Encode(Image(32, 32, kDefaultTransparent), 8);
    // 2238 is 22 directory bytes + 40 header bytes + 1024 palette bytes + 32 rows of 32 colour
    // bytes + 32 mask rows of 4 bytes.
    ASSERT_EQ(file.size(), 2238u);
    const Bytes record = {0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x20, 0x20, 0x00, 0x00, 0x00,
                          0x00, 0x00, 0x00, 0xA8, 0x08, 0x00, 0x00, 0x16, 0x00, 0x00, 0x00};
    // Offset 14 holds the image size 0x08A8 = 2216, which is 2238 minus 22. Offset 18 holds the
    // image offset 22, directly after this record.
    EXPECT_EQ(Bytes(file.begin(), file.begin() + 22), record);
    // BITMAPINFOHEADER: 40, width 32, height 64, planes 1, 8 bits, no
    // compression, image size 1152, resolutions 0, colours used 256, important 0.
    const Bytes header = test::ByteBuilder().u32(40).i32(32).i32(64).u16(1).u16(8).u32(0).u32(1152).i32(0).i32(0)
                             .u32(256).u32(0).bytes();
    EXPECT_EQ(Bytes(file.begin() + 22, file.begin() + 62), header);
}

struct SizeRow {
    int side;
    std::uint32_t bytes1, bytes4, bytes8, bytes24;
};

// Each entry is the 40-byte header plus the palette plus the padded colour and mask rows. For
// example, side 16 at 1 bit is 40 + 8 + 16·4 + 16·4 = 176.
TEST(WriteIcon, BytesInImageFollowTheSizeTable) {
    const SizeRow table[] = {{16, 176, 296, 1384, 872},
                             {24, 240, 488, 1736, 1864},
                             {32, 304, 744, 2216, 3240},
                             {48, 816, 1640, 3752, 7336},
                             {64, 1072, 2664, 5672, 12840}};
    for (const SizeRow& row : table) {
        const std::pair<int, std::uint32_t> cases[] = {{1, row.bytes1}, {4, row.bytes4}, {8, row.bytes8}, {24, row.bytes24}};
        for (const auto& [depth, bytes] : cases) {
            SCOPED_TRACE("side " + std::to_string(row.side) + ", depth " + std::to_string(depth));
            EXPECT_EQ(IconImageSize(row.side, row.side, depth), bytes);
            const Bytes file = Encode(test::PatternImage(row.side, row.side), depth);
            // A one-image file is the 22-byte directory followed by exactly the image bytes.
            EXPECT_EQ(file.size(), bytes + 22u);
            EXPECT_EQ(U32At(file, 14), bytes);
            EXPECT_EQ(U32At(file, 18), 22u);
        }
    }
}

struct DepthRow {
    int depth;
    std::uint8_t colourCount;
    std::uint16_t planes, bitCount;
    std::size_t paletteEntries;
    std::uint32_t coloursUsed;
};

TEST(WriteIcon, DirectoryAndHeaderValuesDependOnDepth) {
    const DepthRow table[] = {{1, 0, 5, 1, 2, 0}, {4, 16, 0, 0, 16, 0}, {8, 0, 0, 0, 256, 256}, {24, 0, 1, 24, 0, 0}};
    for (const DepthRow& row : table) {
        SCOPED_TRACE("depth " + std::to_string(row.depth));
        const Bytes file = Encode(test::PatternImage(20, 10), row.depth);
        EXPECT_EQ(U16At(file, 0), 0);   // reserved
        EXPECT_EQ(U16At(file, 2), 1);   // icon
        EXPECT_EQ(U16At(file, 4), 1);   // one image
        EXPECT_EQ(file[6], 20);
        EXPECT_EQ(file[7], 10);
        EXPECT_EQ(file[8], row.colourCount);
        EXPECT_EQ(file[9], 0);
        EXPECT_EQ(U16At(file, 10), row.planes);
        EXPECT_EQ(U16At(file, 12), row.bitCount);
        EXPECT_EQ(U32At(file, 22), 40u);
        EXPECT_EQ(LoadI32(file.data() + 26), 20);
        EXPECT_EQ(LoadI32(file.data() + 30), 20);  // twice the height
        EXPECT_EQ(U16At(file, 34), 1);
        EXPECT_EQ(U16At(file, 36), row.depth);
        EXPECT_EQ(U32At(file, 38), 0u);
        const std::uint32_t bits = static_cast<std::uint32_t>(ColourRowSize(20, row.depth) * 10 + MaskRowSize(20) * 10);
        EXPECT_EQ(U32At(file, 42), bits);
        EXPECT_EQ(U32At(file, 54), row.coloursUsed);
        EXPECT_EQ(file.size(), 62 + 4 * row.paletteEntries + bits);
    }
}

TEST(WriteIcon, SixteenAtOneBitHasBlackThenWhitePalette) {
    // An all-white 16 by 16 image at 1 bit needs 40 + 8 + 64 + 64 = 176 bytes, with black as
    // palette entry 0 and white as entry 1.
    const Bytes file = Encode(Image(16, 16, Rgb(255, 255, 255)), 1);
    EXPECT_EQ(U32At(file, 14), 176u);
    EXPECT_EQ(Bytes(file.begin() + 62, file.begin() + 70), (Bytes{0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0}));
}

TEST(WriteIcon, RowsArePaddedTo32Bits) {
    // 48 wide at 1 bit: colour rows and mask rows of 8 bytes.
    EXPECT_EQ(ColourRowSize(48, 1), 8u);
    EXPECT_EQ(MaskRowSize(48), 8u);
    // The total is directory, header, the 8-byte two-colour palette, 48 colour rows and 48 mask
    // rows of 8 bytes each.
    EXPECT_EQ(Encode(Image(48, 48), 1).size(), 22u + 40 + 8 + 384 + 384);
    // 12 wide at 4 bits: rows of 8 bytes, not 6.
    EXPECT_EQ(ColourRowSize(12, 4), 8u);
    // At 4 bits there is a 64-byte palette, then 3 colour rows of 8 bytes and 3 mask rows of 4.
    EXPECT_EQ(Encode(Image(12, 3), 4).size(), 22u + 40 + 64 + 3 * 8 + 3 * 4);
    // Mask rows: 4 bytes up to 32 wide, 8 from 33.
    EXPECT_EQ(MaskRowSize(32), 4u);
    EXPECT_EQ(MaskRowSize(33), 8u);
    EXPECT_EQ(MaskRowSize(64), 8u);
}

// Row bytes of a palette icon: colour rows at `start`, bottom row first.
Bytes Row(const Bytes& file, std::size_t start, std::size_t rowSize, int rowFromBottom) {
    // Rows are indexed from the bottom because the bitmap stores its bottom row first.
    const std::size_t off = start + rowSize * static_cast<std::size_t>(rowFromBottom);
    return Bytes(file.begin() + static_cast<std::ptrdiff_t>(off), file.begin() + static_cast<std::ptrdiff_t>(off + rowSize));
}

TEST(WriteIcon, OneBitRowsPutTheLeftmostPixelInTheHighBitBottomRowFirst) {
    const Image image = ImageFromGrid({"W##W.###W",
                                       "#########"});
    const Bytes file = Encode(image, 1);
    // The colour rows start after the 8-byte palette, and the mask starts after two 4-byte colour
    // rows.
    const std::size_t colour = 62 + 8, mask = colour + 2 * 4;
    EXPECT_EQ(Row(file, colour, 4, 0), (Bytes{0, 0, 0, 0}));          // bottom row: all black
    // White pixels at x = 0, 3 and 8 set bits 7 and 4 of the first byte and bit 7 of the second.
    // The transparent pixel at x = 4 stays 0.
    EXPECT_EQ(Row(file, colour, 4, 1), (Bytes{0x90, 0x80, 0, 0}));    // W##W.### W
    EXPECT_EQ(Row(file, mask, 4, 0), (Bytes{0, 0, 0, 0}));
    EXPECT_EQ(Row(file, mask, 4, 1), (Bytes{0x08, 0, 0, 0}));         // the '.' at x = 4
}

TEST(WriteIcon, FourBitRowsPackTwoPixelsPerByteHighNibbleFirst) {
    const Image image = ImageFromGrid({"RGBWs.#"});
    const Bytes file = Encode(image, 4);
    // red 9, green 10, blue 12, white 15, silver 7, transparent 0 (black), black 0.
    EXPECT_EQ(Row(file, 62 + 64, 4, 0), (Bytes{0x9A, 0xCF, 0x70, 0x00}));
    // The transparent pixel at x = 5 sets bit 7 − 5 = 2 of the first mask byte, which is 0x04.
    EXPECT_EQ(Row(file, 62 + 64 + 4, 4, 0), (Bytes{0x04, 0, 0, 0}));
}

TEST(WriteIcon, EightBitUsesTheFixedPaletteIndexes) {
    const Image image = ImageFromGrid({"RWs#"});
    const Bytes file = Encode(image, 8);
    // Colour rows begin after the 1024-byte palette of 256 four-byte entries.
    EXPECT_EQ(Row(file, 62 + 1024, 4, 0), (Bytes{249, 255, 7, 0}));
}

TEST(WriteIcon, TwentyFourBitWritesBlueGreenRedAndBlackWhereTransparent) {
    const Image image = ImageFromGrid({"R.",
                                       "GB"});
    const Bytes file = Encode(image, 24);
    // Each 2-pixel row is 6 bytes padded to 8, and each mask row is 4 bytes, so the mask starts at
    // 62 + 16 = 78.
    ASSERT_EQ(file.size(), 22u + 40 + 2 * 8 + 2 * 4);
    EXPECT_EQ(Row(file, 62, 8, 0), (Bytes{0, 255, 0, 255, 0, 0, 0, 0}));  // bottom: G B, padded
    EXPECT_EQ(Row(file, 62, 8, 1), (Bytes{0, 0, 255, 0, 0, 0, 0, 0}));    // top: R, transparent black
    EXPECT_EQ(Row(file, 78, 4, 0), (Bytes{0, 0, 0, 0}));
    // The top row's transparent pixel is at x = 1, which is mask bit 6, so the byte is 0x40.
    EXPECT_EQ(Row(file, 78, 4, 1), (Bytes{0x40, 0, 0, 0}));
}

TEST(WriteIcon, ThirtyTwoAtTwentyFourBitsPutsTheMaskAt3134) {
    Image image(32, 32, Rgb(1, 2, 3));
    image.setPixel(0, 31, kDefaultTransparent);  // bottom-left: first mask bit
    const Bytes file = Encode(image, 24);
    EXPECT_EQ(U32At(file, 14), 3240u);
    EXPECT_EQ(U32At(file, 42), 3200u);
    // Colour data is 32 rows of 96 bytes (3072), so the mask begins at 62 + 3072 = 3134. Its first
    // bit belongs to the bottom-left pixel.
    EXPECT_EQ(file[3134], 0x80);
    // The top row is written last, and its last pixel ends with the red byte, 1.
    EXPECT_EQ(file[3133], 1);  // red of the top row's last pixel ends the colour bits
}

TEST(WriteIcon, MaskCases) {
    for (int depth : {1, 4, 8, 24}) {
        SCOPED_TRACE("depth " + std::to_string(depth));
        // The palette size moves the colour rows, and with them the mask, for each depth.
        const std::size_t colourStart = 62 + 4 * FixedPalette(depth).size();
        const std::size_t colourBytes = ColourRowSize(8, depth) * 4;
        const std::size_t maskStart = colourStart + colourBytes;
        const auto all = [](const Bytes& b, std::size_t from, std::size_t n, std::uint8_t v) {
            for (std::size_t i = from; i < from + n; ++i) {
                if (b[i] != v) return false;
            }
            return true;
        };
        // No transparent pixel: an all-zero mask.
        const Bytes opaque = Encode(Image(8, 4, Rgb(255, 255, 255)), depth);
        EXPECT_TRUE(all(opaque, maskStart, 16, 0));
        // Only transparent pixels: every mask bit of the image set, all colour bits black.
        const Bytes clear = Encode(Image(8, 4, kDefaultTransparent), depth);
        EXPECT_TRUE(all(clear, colourStart, colourBytes, 0));
        // All 8 pixels of each row set the first mask byte. The three padding bytes stay 0.
        for (int r = 0; r < 4; ++r) EXPECT_EQ(Row(clear, maskStart, 4, r), (Bytes{0xFF, 0, 0, 0}));
    }
}

TEST(WriteIcon, ANearTwinOfTheTransparentColourStaysOpaque) {
    const Image image = ImageFromGrid({".,"});
    const Bytes file = Encode(image, 24);
    // Only the exact transparent colour at x = 0 is masked. The near twin at x = 1 is not.
    EXPECT_EQ(Row(file, 62 + 8, 4, 0), (Bytes{0x80, 0, 0, 0}));
    // The masked pixel is written as black, and the twin keeps its blue-green-red bytes 196, 197,
    // 197.
    EXPECT_EQ(Row(file, 62, 8, 0), (Bytes{0, 0, 0, 196, 197, 197, 0, 0}));
    // At 4 bits it is reduced like any colour: silver (192,192,192), index 7.
    const Bytes four = Encode(image, 4);
    // The high nibble is the masked pixel as index 0 and the low nibble is the twin reduced to 7.
    EXPECT_EQ(four[62 + 64], 0x07);
    EXPECT_EQ(four[62 + 64 + 4], 0x80);
}

TEST(WriteIcon, AnotherTransparentColourIsHonoured) {
    const Image image = ImageFromGrid({"R."});
    const Bytes file = Encode(image, 24, Rgb(255, 0, 0));
    // With red as the transparent colour, x = 0 is masked and the default transparent colour at x
    // = 1 is written as an ordinary opaque colour.
    EXPECT_EQ(Row(file, 62 + 8, 4, 0), (Bytes{0x80, 0, 0, 0}));
    EXPECT_EQ(Row(file, 62, 8, 0), (Bytes{0, 0, 0, 197, 197, 197, 0, 0}));
}

TEST(WriteIcon, RefusesOtherDepthsAndSizes) {
    // Only depths 1, 4, 8 and 24 are accepted.
    for (int depth : {0, 2, 16, 32}) EXPECT_FALSE(WriteIconFile(Image(4, 4), kDefaultTransparent, depth).ok());
    EXPECT_FALSE(WriteIconFile(Image(), kDefaultTransparent, 8).ok());
    // 256 is the largest side a one-byte directory field can hold once 0 is read as 256, so width
    // 257 is refused.
    EXPECT_FALSE(WriteIconFile(Image(257, 4), kDefaultTransparent, 8).ok());
    const Result<Bytes> big = WriteIconFile(Image(256, 1), kDefaultTransparent, 1);
    ASSERT_TRUE(big.ok());
    EXPECT_EQ(big.value()[6], 0);  // 256 is stored as 0
}

TEST(Palette, FixedEntries) {
    const auto p8 = FixedPalette(8);
    ASSERT_EQ(p8.size(), 256u);
    EXPECT_EQ(p8[8], Rgb(192, 220, 192));
    EXPECT_EQ(p8[9], Rgb(166, 202, 240));
    EXPECT_EQ(p8[10], Rgb(64, 32, 0));
    EXPECT_EQ(p8[245], Rgb(160, 192, 192));
    EXPECT_EQ(p8[246], Rgb(255, 251, 240));
    EXPECT_EQ(p8[247], Rgb(160, 160, 164));
    const auto p4 = FixedPalette(4);
    ASSERT_EQ(p4.size(), 16u);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(p4[i], p8[i]);
        // The 16-colour palette is the first 8 and the last 8 entries of the 256-colour palette.
        EXPECT_EQ(p4[8 + i], p8[248 + i]);
    }
    // At 24 bits there is no palette, which is why the tests above place the colour rows straight
    // after the header at offset 62.
    EXPECT_TRUE(FixedPalette(24).empty());
}

TEST(Palette, NearestBySquaredDistanceLowestIndexOnATie) {
    const auto p4 = FixedPalette(4);
    // (250,10,10) lands nearest bright red at index 9, and (200,200,200) lands nearest silver at
    // index 7.
    EXPECT_EQ(NearestPaletteIndex(p4, Rgb(250, 10, 10)), 9);
    EXPECT_EQ(NearestPaletteIndex(p4, Rgb(200, 200, 200)), 7);
    // (64,0,0) is 64 from black (0) and 64 from maroon (1): the lower index wins.
    EXPECT_EQ(NearestPaletteIndex(p4, Rgb(64, 0, 0)), 0);
    // (96,96,96): gray 8 at 32*32*3 beats black at 96*96*3.
    EXPECT_EQ(NearestPaletteIndex(p4, Rgb(96, 96, 96)), 8);
    // Gray 128 against white and black at 1 bit: 128^2*3 vs 127^2*3.
    EXPECT_EQ(NearestPaletteIndex(FixedPalette(1), Rgb(128, 128, 128)), 1);
    EXPECT_EQ(NearestPaletteIndex(FixedPalette(1), Rgb(127, 127, 127)), 0);
}

TEST(Palette, TheImageFinderAgreesWithTheDirectSearch) {
    // Steps of 8 hit the many exact ties between palette entries; steps of 7 everything between.
    for (int depth : {1, 4, 8}) {
        const auto palette = FixedPalette(depth);
        NearestColourFinder finder(palette);
        for (int step : {7, 8}) {
            for (int r = 0; r < 256; r += step) {
                for (int g = 0; g < 256; g += step) {
                    for (int b = 0; b < 256; b += step) {
                        // ASSERT stops at the first disagreement, and the message names the depth
                        // and colour that caused it.
                        ASSERT_EQ(finder.indexOf(Rgb(r, g, b)), NearestPaletteIndex(palette, Rgb(r, g, b)))
                            << "depth " << depth << " colour " << r << "," << g << "," << b;
                    }
                }
            }
        }
    }
}

TEST(ChangePixels, ReplacesExactMatchesOnlyAndRefusesAreasOutside) {
    const Image source = ImageFromGrid({".,R", "R.."});
    Image out(3, 2, Rgb(9, 9, 9));
    // Only pixels exactly equal to the transparent colour become black. The near twin and the red
    // pixels keep their colours.
    ASSERT_TRUE(ChangePixels(source, 0, 0, 3, 2, kDefaultTransparent, Rgb(0, 0, 0), out));
    EXPECT_EQ(out, ImageFromGrid({"#,R", "R##"}));
    Image untouched(3, 2, Rgb(9, 9, 9));
    // Starting the 3 by 2 area at x = 1 makes it run past the right edge, so the call fails and
    // leaves the output image unchanged.
    EXPECT_FALSE(ChangePixels(source, 1, 0, 3, 2, kDefaultTransparent, 0, untouched));
    EXPECT_EQ(untouched, Image(3, 2, Rgb(9, 9, 9)));
}

}  // namespace
}  // namespace gw::iconfile
