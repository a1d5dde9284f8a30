// Malformed files give an error naming the field at fault: never a crash, a
// hang or a huge allocation.
#include <gtest/gtest.h>

#include <zlib.h>

#include <functional>
#include <stdexcept>

#include "core/file_read.h"
#include "iconfile/decode.h"
#include "iconfile/write_bmp.h"
#include "iconfile/write_icon.h"
#include "test_support.h"

namespace gw::iconfile {
namespace {

using core::Image;
using test::ByteBuilder;

using Decoder = std::function<Result<Picture>(ByteSpan)>;

// A valid 16x16 one-image icon. The offsets patched below follow from its layout: directory at 0
// (image count at 4), entry at 6 (byte size at 14, offset at 18), and bitmap header at 22. In that
// header sit the size (22), width (26), height (30), bit count (36), compression (38) and colours
// used (54).
Bytes GoodIcon(int depth = 8) { return WriteIconFile(test::PatternImage(16, 16), core::kDefaultTransparent, depth).value(); }
// A valid 5x3 bitmap. Patched offsets: pixel offset at 10, info header at 14, width at 18, height
// at 22, bit count at 28 and compression at 30.
Bytes GoodBmp() { return WriteBmpFile(test::PatternImage(5, 3)); }

// Writes value little-endian into width bytes starting at at; for example, Patched(icon, 4, 0, 2)
// sets the image count to zero. A patch that would reach past the end throws, so a wrong offset
// fails the test.
Bytes Patched(Bytes b, std::size_t at, std::uint32_t value, int width = 4) {
    if (at + static_cast<std::size_t>(width) > b.size()) throw std::out_of_range("patch past the end");
    for (int i = 0; i < width; ++i) b[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
    return b;
}

// The PNG with its IHDR width and height replaced and the chunk's checksum mended.
Bytes PngWithSize(Bytes png, std::uint32_t width, std::uint32_t height) {
    // PNG stores numbers big-endian. After the 8-byte signature and 4-byte length, IHDR's type
    // starts at 12, width at 16, height at 20, and its CRC at 29.
    const auto putBigEndian = [&](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) png[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
    };
    putBigEndian(16, width);
    putBigEndian(20, height);
    // The CRC covers the 4 type bytes and the 13 data bytes: 17 bytes from offset 12.
    putBigEndian(29, static_cast<std::uint32_t>(crc32(0, png.data() + 12, 17)));  // over type and data
    return png;
}

struct BadCase {
    const char* name;
    Bytes file;
    const char* field;  // expected to appear in the error's field
};

// Each case must be refused, its field must contain the expected text, and its reason must not be
// empty.
void ExpectErrors(const Decoder& decode, const std::vector<BadCase>& cases) {
    for (const BadCase& c : cases) {
        const Result<Picture> r = decode(c.file);
        ASSERT_FALSE(r.ok()) << c.name;
        EXPECT_NE(r.error().field.find(c.field), std::string::npos)
            << c.name << ": got \"" << r.error().message() << "\"";
        EXPECT_FALSE(r.error().reason.empty()) << c.name;
    }
}

TEST(Malformed, Icons) {
    const Bytes icon = GoodIcon();
    // An icon whose one image is the PNG signature and an IHDR length of 13, cut off before the
    // chunk type.
    const Bytes pngEntry = test::IconFileAround(Bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13});
    // Cases to note: cutting at 40 ends inside the header that starts at 22. Height 1 leaves no
    // rows once halved between colour and mask. A size of file length minus 32 makes the image end
    // 10 bytes early, inside the 64-byte mask of 16 rows of 4 bytes. A size of 100 leaves 60 bytes
    // after the 40-byte header, too few for the palette. 200x400 is 200x200 once halved, so it
    // passes the header check and fails on missing colour bits.
    ExpectErrors([](ByteSpan b) { return DecodeIcon(b); },
                 {
                     {"empty", {}, "icon directory"},
                     {"cut in the directory", Bytes(icon.begin(), icon.begin() + 5), "icon directory"},
                     {"cut in the entry", Bytes(icon.begin(), icon.begin() + 21), "icon directory"},
                     {"cut in the header", Bytes(icon.begin(), icon.begin() + 40), "bytes in image"},
                     {"cut by one byte", Bytes(icon.begin(), icon.end() - 1), "bytes in image"},
                     {"reserved set", Patched(icon, 0, 7, 2), "reserved"},
                     {"type 3", Patched(icon, 2, 3, 2), "type"},
                     {"no images", Patched(icon, 4, 0, 2), "image count"},
                     {"entries past the data", Patched(icon, 4, 60000, 2), "icon directory"},
                     {"offset past the end", Patched(icon, 18, 0xFFFFFFF0u), "image offset"},
                     {"offset inside the directory", Patched(icon, 18, 4), "image offset"},
                     {"size past the end", Patched(icon, 14, 0xFFFFFFFFu), "bytes in image"},
                     {"size zero", Patched(icon, 14, 0), "bytes in image"},
                     {"header size", Patched(icon, 22, 41), "header size"},
                     {"zero width", Patched(icon, 26, 0), "icon bitmap header"},
                     {"negative width", Patched(icon, 26, 0xFFFFFFF0u), "icon bitmap header"},
                     {"zero height", Patched(icon, 30, 1), "icon bitmap header"},
                     {"top-down", Patched(icon, 30, 0xFFFFFFE0u), "height"},
                     {"huge width", Patched(icon, 26, 0x7FFFFFFF), "icon bitmap header"},
                     {"larger than an icon image", Patched(Patched(icon, 26, 8000), 30, 16000), "icon bitmap header"},
                     {"large but an icon image", Patched(Patched(icon, 26, 200), 30, 400), "colour bits"},
                     {"bit count 2", Patched(icon, 36, 2, 2), "bit count"},
                     {"RLE in an icon", Patched(icon, 38, 1), "compression"},
                     {"colours used 300", Patched(icon, 54, 300), "colours used"},
                     {"palette past the image", Patched(Patched(icon, 14, 100), 36, 8, 2), "palette"},
                     {"mask past the image", Patched(icon, 14, static_cast<std::uint32_t>(icon.size() - 22 - 10)), "AND mask"},
                     {"bad PNG entry", pngEntry, "PNG"},
                 });
}

TEST(Malformed, Bitmaps) {
    const Bytes bmp = GoodBmp();
    // 0x80000000 as a height is the most negative 32-bit value, which has no positive counterpart,
    // so it must be refused. 8000x8000 passes the header check but has no pixels to back it. A
    // negative height with compression 1 is refused by height.
    ExpectErrors([](ByteSpan b) { return DecodeBmp(b); },
                 {
                     {"empty", {}, "bitmap file header"},
                     {"not BM", Patched(bmp, 0, 'X', 1), "bitmap file header"},
                     {"cut in the file header", Bytes(bmp.begin(), bmp.begin() + 10), "bitmap file header"},
                     {"cut in the header", Bytes(bmp.begin(), bmp.begin() + 30), "bitmap header"},
                     {"cut in the pixels", Bytes(bmp.begin(), bmp.end() - 1), "pixel data"},
                     {"header size", Patched(bmp, 14, 39), "header size"},
                     {"zero width", Patched(bmp, 18, 0), "bitmap header"},
                     {"negative width", Patched(bmp, 18, 0x80000000u), "bitmap header"},
                     {"most negative height", Patched(bmp, 22, 0x80000000u), "bitmap header"},
                     {"huge height", Patched(bmp, 22, 0x7FFFFFFF), "bitmap header"},
                     {"huge but within limits", Patched(Patched(bmp, 18, 8000), 22, 8000), "pixel data"},
                     {"bit count 0", Patched(bmp, 28, 0, 2), "bit count"},
                     {"JPEG inside", Patched(bmp, 30, 4), "compression"},
                     {"RLE8 at 24 bits", Patched(bmp, 30, 1), "compression"},
                     {"bit fields at 24 bits", Patched(bmp, 30, 3), "compression"},
                     {"pixel offset past the end", Patched(bmp, 10, 100000), "pixel offset"},
                     {"pixel offset inside the header", Patched(bmp, 10, 20), "pixel offset"},
                     {"palette past the end", test::BmpFile(test::InfoHeader(2, 2, 8), Bytes(40, 0), {}), "palette"},
                     {"colours used 17 at 4 bits", test::BmpFile(test::InfoHeader(2, 2, 4, 0, 17), Bytes(68, 0), Bytes(8, 0)), "colours used"},
                     {"masks past the end", test::BmpFile(test::InfoHeader(2, 2, 16, 3), Bytes(4, 0), {}), "masks"},
                     {"top-down RLE", test::BmpFile(test::InfoHeader(2, -2, 8, 1, 2), Bytes(8, 0), Bytes{0, 1}), "height"},
                     {"RLE cut in a code", test::BmpFile(test::InfoHeader(2, 2, 8, 1, 2), Bytes(8, 0), Bytes{2, 1, 0}), "RLE"},
                     {"RLE stored run past the end", test::BmpFile(test::InfoHeader(4, 2, 8, 1, 2), Bytes(8, 0), Bytes{0, 4, 1, 1}), "RLE"},
                     {"RLE move cut off", test::BmpFile(test::InfoHeader(4, 2, 8, 1, 2), Bytes(8, 0), Bytes{0, 2, 1}), "RLE"},
                 });
}

TEST(Malformed, PngJpegGif) {
    const Bytes png = test::EncodePng(4, 4, std::vector<std::uint8_t>(64, 200));
    Bytes badCrc = png;
    // Flipping byte 29 corrupts the first byte of the IHDR checksum.
    badCrc[29] ^= 0xFF;  // inside the IHDR chunk
    const Bytes jpeg = test::EncodeJpeg(8, 8, std::vector<std::uint8_t>(192, 100));
    const Bytes gif = test::EncodeGif(2, 2, {0, 1, 1, 0}, {0, 0xFFFFFF});
    // 16000x16000 is refused at the header as too large. 8000x8000 passes the header, then fails
    // because a few bytes of data cannot fill it. The GIF case keeps the first 13 + 6 bytes and
    // adds the ';' trailer, so no image descriptor follows.
    ExpectErrors([](ByteSpan b) { return DecodePicture(b); },
                 {
                     {"PNG signature only", Bytes(png.begin(), png.begin() + 8), "PNG header"},
                     {"PNG bad header checksum", badCrc, "PNG"},
                     {"PNG cut in the data", Bytes(png.begin(), png.end() - 20), "PNG data"},
                     {"PNG claims 16000x16000", PngWithSize(png, 16000, 16000), "PNG header"},
                     {"PNG claims 8000x8000 in a few bytes", PngWithSize(png, 8000, 8000), "PNG data"},
                     {"JPEG cut", Bytes(jpeg.begin(), jpeg.begin() + static_cast<std::ptrdiff_t>(jpeg.size() / 2)), "JPEG"},
                     {"JPEG marker only", Bytes{0xFF, 0xD8, 0xFF}, "JPEG header"},
                     {"GIF header only", Bytes(gif.begin(), gif.begin() + 6), "GIF"},
                     {"GIF without image", [&] { Bytes g(gif.begin(), gif.begin() + 13 + 6); g.push_back(';'); return g; }(), "GIF"},
                 });
}

// Every prefix of a valid file is refused or decoded, never a crash. Icons
// and bitmaps refuse every strict prefix. PNG refuses every prefix that cuts
// the compressed stream; libspng stops reading where the stream ends, so the
// last data chunk's checksum and the 12-byte end chunk may be missing.
TEST(Malformed, EveryTruncation) {
    const Bytes png = test::EncodePng(3, 3, std::vector<std::uint8_t>(36, 7));
    struct Sample {
        const char* name;
        Bytes file;
        std::size_t failBelow;  // prefixes shorter than this are refused; 0: every strict prefix
    };
    // A failBelow of 1 only requires the empty prefix to be refused. Longer JPEG and GIF prefixes
    // may decode or fail, as long as they do not crash. For PNG, the 16 bytes spared are the last
    // data chunk's 4-byte checksum and the 12-byte end chunk.
    const Sample samples[] = {
        {"icon 1", GoodIcon(1), 0},
        {"icon 4", GoodIcon(4), 0},
        {"icon 8", GoodIcon(8), 0},
        {"icon 24", GoodIcon(24), 0},
        {"bitmap", GoodBmp(), 0},
        {"png", png, png.size() - 16},
        {"png icon", test::IconFileAround(png), 0},
        {"jpeg", test::EncodeJpeg(16, 16, std::vector<std::uint8_t>(768, 90)), 1},
        {"gif", test::EncodeGif(4, 4, std::vector<std::uint8_t>(16, 1), {0, 0xFF}), 1},
    };
    for (const Sample& s : samples) {
        // The whole file must decode, so any refusal of a prefix comes from the cut, not the
        // content.
        ASSERT_TRUE(DecodePicture(s.file).ok()) << s.name;
        for (std::size_t n = 0; n < s.file.size(); ++n) {
            const Result<Picture> r = DecodePicture(ByteSpan(s.file.data(), n));
            // Prefixes at or past failBelow are decoded only to show they do not crash; their
            // result is not checked.
            if (n < (s.failBelow ? s.failBelow : s.file.size())) {
                EXPECT_FALSE(r.ok()) << s.name << " cut to " << n;
            }
        }
    }
}

// Each error says what kind of trouble it is, so the user can be told in
// plain words; DecodePicture adds the type the bytes turned out to be.
TEST(Malformed, ErrorsSayWhatKindOfTroubleAndTheFileType) {
    const Bytes icon = GoodIcon();
    const Bytes png = test::EncodePng(4, 4, std::vector<std::uint8_t>(64, 200));
    Bytes badCrc = png;
    badCrc[29] ^= 0xFF;
    const Bytes bmp = GoodBmp();
    struct Case {
        const char* name;
        Bytes file;
        const char* fileName;
        ErrorKind kind;
        const char* fileType;
    };
    // The file type follows the bytes where they say enough: a type field of 2 makes a file named
    // .ico a CUR, and PNG bytes named "x" still give PNG. Empty bytes take the type from the name,
    // and give none when the name has no extension.
    const Case cases[] = {
        {"empty PNG", {}, "x.png", ErrorKind::CutShort, "PNG"},
        {"PNG signature only", Bytes(png.begin(), png.begin() + 8), "x", ErrorKind::CutShort, "PNG"},
        {"PNG cut in the data", Bytes(png.begin(), png.end() - 20), "x.png", ErrorKind::CutShort, "PNG"},
        {"PNG bad checksum", badCrc, "x.png", ErrorKind::Damaged, "PNG"},
        {"PNG of 16000 x 16000", PngWithSize(png, 16000, 16000), "x.png", ErrorKind::TooLarge, "PNG"},
        {"icon cut", Bytes(icon.begin(), icon.end() - 1), "x.ico", ErrorKind::CutShort, "ICO"},
        {"icon of bit count 2", Patched(icon, 36, 2, 2), "x.ico", ErrorKind::Damaged, "ICO"},
        {"cursor named .ico", Patched(Bytes(icon.begin(), icon.end() - 1), 2, 2, 2), "x.ico", ErrorKind::CutShort, "CUR"},
        {"bitmap cut", Bytes(bmp.begin(), bmp.end() - 1), "x.bmp", ErrorKind::CutShort, "BMP"},
        {"bitmap with JPEG inside", Patched(bmp, 30, 4), "x.bmp", ErrorKind::Unsupported, "BMP"},
        {"JPEG marker only", Bytes{0xFF, 0xD8, 0xFF}, "x.jpg", ErrorKind::CutShort, "JPEG"},
        {"empty JPEG", {}, "x.jpg", ErrorKind::CutShort, "JPEG"},
        {"GIF header only", Bytes{'G', 'I', 'F', '8', '9', 'a'}, "x.gif", ErrorKind::CutShort, "GIF"},
        {"empty without a type", {}, "x", ErrorKind::CutShort, ""},
        {"text", Bytes{'h', 'e', 'l', 'l', 'o'}, "x.txt", ErrorKind::NotAPicture, ""},
        {"metafile cut", Bytes{1, 0, 9, 0}, "x.wmf", ErrorKind::CutShort, "WMF"},
    };
    for (const Case& c : cases) {
        const Result<Picture> r = DecodePicture(c.file, c.fileName);
        ASSERT_FALSE(r.ok()) << c.name;
        EXPECT_EQ(r.error().kind, c.kind) << c.name << ": " << r.error().message();
        EXPECT_EQ(r.error().fileType, c.fileType) << c.name;
    }
}

// However a file is cut, and whatever its name says, the error calls it cut short.
TEST(Malformed, EveryTruncationIsCalledCutShort) {
    const Bytes png = test::EncodePng(3, 3, std::vector<std::uint8_t>(36, 7));
    const std::pair<const char*, Bytes> samples[] = {
        {"x.ico", GoodIcon(4)},
        {"x.bmp", GoodBmp()},
        {"x.png", png},
        {"x.ico", test::IconFileAround(png)},
        {"x.jpg", test::EncodeJpeg(16, 16, std::vector<std::uint8_t>(768, 90))},
        {"x.gif", test::EncodeGif(4, 4, std::vector<std::uint8_t>(16, 1), {0, 0xFF})},
    };
    // Only refusals are checked here; prefixes that decode, such as PNG tails or some JPEG and GIF
    // cuts, are allowed.
    for (const auto& [name, file] : samples) {
        for (std::size_t n = 0; n < file.size(); ++n) {
            const Result<Picture> r = DecodePicture(ByteSpan(file.data(), n), name);
            if (!r.ok()) {
                EXPECT_EQ(r.error().kind, ErrorKind::CutShort) << name << " cut to " << n << ": " << r.error().message();
            }
        }
    }
}

TEST(Malformed, FileSystemTroubleIsToldApart) {
    test::TempDir dir;
    // A missing parent directory also counts as NotFound, while a directory given as the file
    // gives NotAFile.
    EXPECT_EQ(core::ReadWholeFile(dir.path("missing.ico")).error().kind, ErrorKind::NotFound);
    EXPECT_EQ(core::ReadWholeFile(dir.path("missing/x.ico")).error().kind, ErrorKind::NotFound);
    EXPECT_EQ(core::ReadWholeFile(dir.dir()).error().kind, ErrorKind::NotAFile);
    test::WriteFile(dir.path("big.ico"), Bytes(100, 0));
    // The second argument is a size limit: a 100-byte file under a limit of 99 is too large.
    EXPECT_EQ(core::ReadWholeFile(dir.path("big.ico"), 99).error().kind, ErrorKind::TooLarge);
    EXPECT_EQ(DecodePictureFile(dir.path("missing.png")).error().kind, ErrorKind::NotFound);
}

TEST(Malformed, LimitsAreCheckedBeforeDecoding) {
    // Each side may be at most 8 and the whole image at most 32 pixels. A 16x16 icon fails on its
    // sides, 9x1 on its width, and 8x8 on its 64 pixels. 8x4 is exactly 32, so the pixel limit is
    // inclusive.
    DecodeLimits small;
    small.maxWidth = 8;
    small.maxHeight = 8;
    small.maxPixels = 32;
    EXPECT_FALSE(DecodeIcon(GoodIcon(), small).ok());
    EXPECT_FALSE(DecodeBmp(WriteBmpFile(Image(9, 1)), small).ok());
    EXPECT_FALSE(DecodeBmp(WriteBmpFile(Image(8, 8)), small).ok());  // 64 pixels > 32
    EXPECT_TRUE(DecodeBmp(WriteBmpFile(Image(8, 4)), small).ok());
    // 36 bytes are 9 RGBA pixels, one row 9 wide, which is over the width limit.
    EXPECT_FALSE(DecodePng(test::EncodePng(9, 1, std::vector<std::uint8_t>(36, 1)), small).ok());
}

}  // namespace
}  // namespace gw::iconfile
