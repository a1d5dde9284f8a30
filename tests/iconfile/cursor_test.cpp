// Cursors made from the temporary icon, and the size probe.
#include <gtest/gtest.h>

#include "iconfile/cursor.h"
#include "iconfile/decode.h"
#include "iconfile/icon_size.h"
#include "iconfile/write_bmp.h"
#include "iconfile/write_icon.h"
#include "test_support.h"

namespace gw::iconfile {
namespace {

using core::Image;
using core::kDefaultTransparent;

// For each hot spot, the cursor must equal the icon byte for byte except in three places: the
// directory type at offset 2 becomes 2, and the entry's 16-bit fields at offsets 10 and 12 hold x
// and y. BuildCursorFile on the read temporary icon and WriteCursorImage must both give these
// bytes.
TEST(Cursor, IsTheIconWithTypeTwoAndTheHotSpot) {
    const Image image = test::PatternImage(32, 32);
    const Bytes icon = WriteIconFile(image, kDefaultTransparent, 1).value();
    for (const HotSpot spot : {HotSpot{0, 0}, HotSpot{31, 31}, HotSpot{5, 20}}) {
        // The icon is read again on each pass, so each cursor is built from the same untouched
        // input.
        const Result<TempIcon> temp = ReadTempIcon(icon);
        ASSERT_TRUE(temp.ok());
        const Bytes cursor = BuildCursorFile(temp.value(), spot);
        ASSERT_EQ(cursor.size(), 326u);
        Bytes expected = icon;
        expected[2] = 2;
        StoreU16(expected.data() + 10, static_cast<std::uint16_t>(spot.x));
        StoreU16(expected.data() + 12, static_cast<std::uint16_t>(spot.y));
        EXPECT_EQ(cursor, expected);
        EXPECT_EQ(WriteCursorImage(image, kDefaultTransparent, 1, spot).value(), expected);
    }
}

// Valid hot spots run from 0 to width-1 and from 0 to height-1; each case steps just past one
// bound, including a negative x.
TEST(Cursor, RefusesAHotSpotOffTheImage) {
    const Image image(16, 8);
    EXPECT_FALSE(WriteCursorImage(image, kDefaultTransparent, 1, HotSpot{16, 0}).ok());
    EXPECT_FALSE(WriteCursorImage(image, kDefaultTransparent, 1, HotSpot{0, 8}).ok());
    EXPECT_FALSE(WriteCursorImage(image, kDefaultTransparent, 1, HotSpot{-1, 0}).ok());
}

TEST(Cursor, ReadTempIconRefusesWhatIsNotAWholeOneImageIcon) {
    const Bytes icon = WriteIconFile(Image(8, 8), kDefaultTransparent, 4).value();
    const auto withByte = [&](std::size_t at, std::uint8_t v) {
        Bytes b = icon;
        b[at] = v;
        return b;
    };
    // Each case breaks one rule of a whole one-image icon: fewer than the 22 bytes of directory
    // and entry, the image cut by a byte, a cursor type, an image count of 2, a moved image
    // offset, or a zero byte count in the entry.
    const std::pair<const char*, Bytes> cases[] = {
        {"short", Bytes(icon.begin(), icon.begin() + 21)},
        {"cut image", Bytes(icon.begin(), icon.end() - 1)},
        {"cursor", withByte(2, 2)},
        {"two images", withByte(4, 2)},
        {"offset", withByte(18, 23)},
        {"no bytes", [&] { Bytes b = icon; StoreU16(b.data() + 14, 0); StoreU16(b.data() + 16, 0); return b; }()},
    };
    // The untouched icon is read last, so each refusal comes from its one change alone.
    for (const auto& [name, bytes] : cases) EXPECT_FALSE(ReadTempIcon(bytes).ok()) << name;
    EXPECT_TRUE(ReadTempIcon(icon).ok());
}

// One size probe: the file bytes, the path whose extension may be consulted, and the size
// expected.
struct ProbeCase {
    const char* name;
    Bytes file;
    const char* path;
    IconSize expected;
};

// The image is always 16x16 while the entry claims w by h, so an expected size that follows w and
// h proves the probe reads the entry.
Bytes IconWithEntrySize(int w, int h) {
    Bytes b = WriteIconFile(Image(16, 16), kDefaultTransparent, 8).value();
    b[6] = static_cast<std::uint8_t>(w);
    b[7] = static_cast<std::uint8_t>(h);
    return b;
}

// A 24-bit BMP with no palette and no pixel rows, so only the header carries a size.
Bytes BitmapHeaderOnly(std::int32_t w, std::int32_t h) {
    return test::BmpFile(test::InfoHeader(w, h, 24), {}, {});
}

TEST(ReadIconFileSize, FollowsTheEntryOrTheBitmapHeader) {
    // Every side is capped at 64: an entry of 0 stands for 256 and so gives 64, a negative
    // top-down height counts by its magnitude, and the content decides the format even under a
    // .bmp name or no extension.
    const ProbeCase cases[] = {
        {"icon 48", IconWithEntrySize(48, 48), "a.ico", {48, 48}},
        {"icon 0 means 256", IconWithEntrySize(0, 0), "a.ico", {64, 64}},
        {"icon 65", IconWithEntrySize(65, 16), "a.ico", {64, 16}},
        {"icon named .bmp", IconWithEntrySize(20, 10), "a.bmp", {20, 10}},
        {"bitmap 300x200", BitmapHeaderOnly(300, 200), "a.bmp", {64, 64}},
        {"bitmap 40x20", BitmapHeaderOnly(40, 20), "a.bmp", {40, 20}},
        {"top-down bitmap", BitmapHeaderOnly(40, -20), "a.BMP", {40, 20}},
        {"bitmap 64x65", BitmapHeaderOnly(64, 65), "x", {64, 64}},
        {"png", test::EncodePng(70, 3, std::vector<std::uint8_t>(70 * 3 * 4, 255)), "a.png", {64, 3}},
    };
    for (const ProbeCase& c : cases) {
        const Result<IconSize> size = ReadIconFileSize(c.file, c.path);
        ASSERT_TRUE(size.ok()) << c.name << ": " << size.error().message();
        EXPECT_EQ(size.value(), c.expected) << c.name;
    }
}

TEST(ReadIconFileSize, ADecodedPictureGivesTheSameSizeWithoutReadingAgain) {
    // Each case goes through both routes, the decoded picture and the raw bytes, which must agree;
    // the 8000-wide PNG is capped like the rest.
    const ProbeCase cases[] = {
        {"icon 48", IconWithEntrySize(48, 48), "a.ico", {48, 48}},
        {"icon 0 means 256", IconWithEntrySize(0, 0), "a.ico", {64, 64}},
        {"icon 65", IconWithEntrySize(65, 16), "a.ico", {64, 16}},
        {"png", test::EncodePng(70, 3, std::vector<std::uint8_t>(70 * 3 * 4, 255)), "a.png", {64, 3}},
        {"png 8000", test::EncodePng(8000, 2, std::vector<std::uint8_t>(8000 * 2 * 4, 255)), "a.png", {64, 2}},
    };
    for (const ProbeCase& c : cases) {
        const Result<Picture> picture = DecodePicture(c.file, c.path);
        ASSERT_TRUE(picture.ok()) << c.name;
        EXPECT_EQ(IconSizeOfPicture(picture.value()), c.expected) << c.name;
        EXPECT_EQ(IconSizeOfPicture(picture.value()), ReadIconFileSize(c.file, c.path).value()) << c.name;
    }
    // A Bmp picture built by hand, with no file behind it, must still give the capped 64x64.
    Picture bitmap;
    bitmap.format = PictureFormat::Bmp;
    bitmap.image = Image(300, 200);
    EXPECT_EQ(IconSizeOfPicture(bitmap), (IconSize{64, 64}));
}

// A zero width, a truncated icon directory, plain text and a three-byte BMP each give an error
// rather than a size.
TEST(ReadIconFileSize, RefusesWhatGivesNoSize) {
    EXPECT_FALSE(ReadIconFileSize(BitmapHeaderOnly(0, 20), "a.bmp").ok());
    EXPECT_FALSE(ReadIconFileSize(Bytes{0, 0, 1, 0, 1}, "a.ico").ok());
    EXPECT_FALSE(ReadIconFileSize(Bytes{'h', 'e', 'l', 'l', 'o'}, "a.txt").ok());
    EXPECT_FALSE(ReadIconFileSize(Bytes{'B', 'M', 0}, "a.bmp").ok());
}

// The path overload reads the file from disk, and a missing file gives an error.
TEST(ReadIconFileSize, ReadsAFile) {
    test::TempDir dir;
    test::WriteFile(dir.path("x.ico"), IconWithEntrySize(24, 24));
    EXPECT_EQ(ReadIconFileSize(std::filesystem::path(dir.path("x.ico"))).value(), (IconSize{24, 24}));
    EXPECT_FALSE(ReadIconFileSize(std::filesystem::path(dir.path("missing.ico"))).ok());
}

}  // namespace
}  // namespace gw::iconfile
