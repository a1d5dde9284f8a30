// Header probes: the size, depth and alpha use a decoder will find, read
// without decoding; and the pictures whose headers claim more than their data
// can hold, refused before any pixel is allocated.
#include <gtest/gtest.h>

#include <zlib.h>

#include "iconfile/decode.h"
#include "iconfile/file_info.h"
#include "iconfile/icon_size.h"
#include "iconfile/probe.h"
#include "iconfile/write_bmp.h"
#include "iconfile/write_icon.h"
#include "iconfile/write_icon_set.h"
#include "iconfile/write_png.h"
#include "test_support.h"

namespace gw::iconfile {
namespace {

using test::ByteBuilder;

// Writes the value most significant byte first, as PNG stores chunk lengths, sizes and CRCs; for
// example 8192 (0x2000) gives 00 00 20 00.
Bytes BigEndian(std::uint32_t v) { return {std::uint8_t(v >> 24), std::uint8_t(v >> 16), std::uint8_t(v >> 8), std::uint8_t(v)}; }

// Builds one PNG chunk: the data length (type not counted), the four type letters and the data,
// then a zlib CRC-32 seeded with 0 over the type and data only, never over the length.
Bytes Chunk(const char* type, const Bytes& data) {
    Bytes body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    Bytes out = BigEndian(static_cast<std::uint32_t>(data.size()));
    out.insert(out.end(), body.begin(), body.end());
    const Bytes crc = BigEndian(static_cast<std::uint32_t>(crc32(0, body.data(), static_cast<uInt>(body.size()))));
    out.insert(out.end(), crc.begin(), crc.end());
    return out;
}

// A 1-bit gray PNG of zeros, `w` x `h`: deflate packs it about a thousand to one.
Bytes GrayZeroPng(std::uint32_t w, std::uint32_t h) {
    // One filter byte and then the pixels at one bit each, rounded up to whole bytes; for w = 8192
    // a row is 1 + 1024 = 1025 bytes, so 8192 rows come to about 8.4 MB of zeros.
    const std::size_t row = 1 + (w + 7) / 8;
    Bytes raw(row * h, 0);
    // compressBound gives the worst-case size to allocate, and compress2 at level 9 sets `size` to
    // the bytes it really wrote, so the resize keeps only those.
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    Bytes packed(size);
    compress2(packed.data(), &size, raw.data(), static_cast<uLong>(raw.size()), 9);
    packed.resize(size);
    Bytes ihdr = BigEndian(w);
    const Bytes hb = BigEndian(h);
    ihdr.insert(ihdr.end(), hb.begin(), hb.end());
    // After width and height, the five IHDR bytes are bit depth 1, colour type 0 (gray), then
    // compression, filter and interlace methods 0, which makes the 13-byte IHDR body.
    ihdr.insert(ihdr.end(), {1, 0, 0, 0, 0});
    // The eight-byte PNG signature; chunks follow it in the order IHDR, IDAT, IEND.
    Bytes out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    for (const Bytes& c : {Chunk("IHDR", ihdr), Chunk("IDAT", packed), Chunk("IEND", {})}) out.insert(out.end(), c.begin(), c.end());
    return out;
}

// An icon whose `count` entries all point at one image.
Bytes IconPointing(const Bytes& image, int count) {
    // The directory is reserved 0, type 1 (icon) and the entry count; each 16-byte entry has zero
    // width, height, colour-count and reserved bytes, 1 plane, 32 bits, the image size, and an
    // offset of 6 + 16 * count, just past the directory, so for count 10 every entry points at
    // byte 166.
    ByteBuilder b;
    b.u16(0).u16(1).u16(static_cast<unsigned>(count));
    for (int i = 0; i < count; ++i) b.u8(0).u8(0).u8(0).u8(0).u16(1).u16(32).u32(static_cast<std::uint32_t>(image.size())).u32(6 + 16u * static_cast<unsigned>(count));
    return b.raw(image).bytes();
}

// One well-formed file, with the alpha use its probe must report; that value is written out by
// hand because the decoded picture is not asked for it.
struct Sample {
    const char* name;
    Bytes file;
    AlphaUse alpha;
};

// Each sample is both probed and fully decoded, and the probe must agree with the decoder on
// format, size and bit count without decoding any pixels.
TEST(Probe, AgreesWithTheDecoder) {
    // `keyed` has pixels in the transparent colour, so the 4-bit icon needs its mask; `half` has
    // alpha 128, so the 32-bit icon, the PNG icon entry and the PNG all report Alpha.
    core::Image keyed = test::PatternImage(12, 7);  // has transparent pixels
    RgbaImage half(5, 3, MakeRgba(core::Rgb(1, 2, 3), 128));
    const IconSetImage thirtyTwo{half, 32};
    // A flat 16 x 8 JPEG: 16 * 8 pixels of three bytes, each set to 90.
    std::vector<std::uint8_t> rgb(16 * 8 * 3, 90);
    const Sample samples[] = {
        {"icon 4 bits with mask", WriteIconFile(keyed, core::kDefaultTransparent, 4).value(), AlphaUse::Mask},
        {"icon 24 bits opaque", WriteIconFile(core::Image(9, 9, 5), core::kDefaultTransparent, 24).value(), AlphaUse::None},
        {"icon 32 bits", WriteIconSet({&thirtyTwo, 1}).value(), AlphaUse::Alpha},
        {"icon PNG entry", test::IconFileAround(WritePngFile(half).value()), AlphaUse::Alpha},
        {"bitmap", WriteBmpFile(core::Image(7, 3)), AlphaUse::None},
        {"png rgba", WritePngFile(half).value(), AlphaUse::Alpha},
        {"png gray", GrayZeroPng(20, 10), AlphaUse::None},
        {"jpeg", test::EncodeJpeg(16, 8, rgb), AlphaUse::None},
        {"gif", test::EncodeGif(4, 3, std::vector<std::uint8_t>(12, 1), {0, 0xFFFFFF}), AlphaUse::None},
        {"gif transparent", test::EncodeGif(4, 3, std::vector<std::uint8_t>(12, 1), {0, 0xFFFFFF}, 0), AlphaUse::Mask},
    };
    // gtest streams the message only when the assertion fails, so `error()` is read only on a
    // failed result; an ASSERT ends the whole test at the first sample that fails.
    for (const Sample& s : samples) {
        const Result<PictureProbe> probe = ProbePicture(s.file);
        const Result<Picture> picture = DecodePicture(s.file);
        ASSERT_TRUE(probe.ok()) << s.name << ": " << probe.error().message();
        ASSERT_TRUE(picture.ok()) << s.name << ": " << picture.error().message();
        EXPECT_EQ(probe->format, picture->format) << s.name;
        EXPECT_EQ(probe->width, picture->width()) << s.name;
        EXPECT_EQ(probe->height, picture->height()) << s.name;
        EXPECT_EQ(probe->bitCount, picture->bitCount) << s.name;
        EXPECT_EQ(probe->alpha, s.alpha) << s.name;
    }
}

// The ten entries share one 8192 x 8192 PNG, so describing the file must read each header, while
// decoding any one entry must be refused by its size.
TEST(Probe, ABombPointedAtTenTimesIsListedAndNeverDecoded) {
    const Bytes bomb = IconPointing(GrayZeroPng(8192, 8192), 10);
    // The whole file stays under 10000 bytes, so the refusal must come from the size in the header
    // and not from the file's length.
    ASSERT_LT(bomb.size(), 10000u);
    const Result<std::vector<ImageInfo>> infos = DescribePictureFile(bomb, "bomb.ico");
    ASSERT_TRUE(infos.ok()) << infos.error().message();
    ASSERT_EQ(infos->size(), 10u);
    // infos->back() is the tenth entry; only its leading text is compared, and the bit count after
    // "bits=" is not.
    EXPECT_EQ(FormatImageInfo(infos->back()).substr(0, 24), "icon PNG 8192x8192 bits=");
    // Icon images stop at 256 pixels a side, whatever limits the caller passes.
    const Result<Picture> decoded = DecodeIconEntry(bomb, 3);
    // Index 3 is reported as "entry 4", so the message counts entries from one.
    ASSERT_FALSE(decoded.ok());
    EXPECT_NE(decoded.error().message().find("entry 4 PNG image, PNG header: size 8192x8192 is larger"), std::string::npos)
        << decoded.error().message();
}

// Each file declares a picture far larger than the bytes that follow it, and the probe and the
// decoder must both fail and name the same field.
TEST(Probe, HeadersClaimingMoreThanTheirDataAreRefused) {
    // A GIF frame of 8000 x 8000 whose image data is a few bytes.
    ByteBuilder gif;
    // The logical screen is 8000 x 8000, and flag 0x80 with size bits 0 gives a global colour
    // table of two entries (black, white), six bytes.
    gif.str("GIF89a").u16(8000).u16(8000).u8(0x80).u8(0).u8(0).raw({0, 0, 0, 255, 255, 255});
    // An image descriptor at 0,0 covering 8000 x 8000 with no local table, LZW minimum code size
    // 2, one two-byte sub-block, the empty sub-block that ends the data, and the ';' trailer.
    gif.str(",").u16(0).u16(0).u16(8000).u16(8000).u8(0).raw({2, 2, 0x4C, 1, 0}).str(";");
    // A Huffman-coded JPEG of 16000 x 4000 with almost no data.
    ByteBuilder jpeg;
    // SOI, then an SOF0 segment of length 11: precision 8, height 0x0FA0 = 4000, width 0x3E80 =
    // 16000, one component with id 1, sampling 0x11 and quantisation table 0.
    jpeg.raw({0xFF, 0xD8, 0xFF, 0xC0, 0, 11, 8, 0x0F, 0xA0, 0x3E, 0x80, 1, 1, 0x11, 0});
    // An SOS segment for that one component, spectral range 0 to 0x3F, then only 16 zero bytes of
    // coded data before EOI.
    jpeg.raw({0xFF, 0xDA, 0, 8, 1, 1, 0, 0, 0x3F, 0}).zeros(16).raw({0xFF, 0xD9});
    // An RLE bitmap of 8000 x 8000 that ends at once.
    const Bytes rle = test::BmpFile(test::InfoHeader(8000, 8000, 8, 1, 2), Bytes(8, 0), Bytes{0, 1});
    // `field` is a substring that the error's field must contain, so the test is not tied to its
    // full wording.
    const struct {
        const char* name;
        Bytes file;
        const char* field;
    } cases[] = {
        {"gif frame", gif.bytes(), "GIF image data"},
        {"jpeg", jpeg.bytes(), "JPEG data"},
        {"rle", rle, "RLE data"},
        {"png", [] {
             Bytes png = GrayZeroPng(64, 64);
             // The height fills bytes 20 to 23 of the file (8 signature, 4 length, 4 type, 4
             // width); 64 sits in the low two bytes, so rewriting bytes 22 and 23 is enough.
             png[22] = 0x40;  // height 16384 (IHDR height 0x00004000), within the limits, beyond the data
             png[23] = 0x00;
             return png;
         }(), "PNG data"},
    };
    for (const auto& c : cases) {
        const Result<PictureProbe> probe = ProbePicture(c.file);
        const Result<Picture> picture = DecodePicture(c.file);
        ASSERT_FALSE(probe.ok()) << c.name;
        ASSERT_FALSE(picture.ok()) << c.name;
        // The probe and the decoder are each checked for the field, so a refusal by only one of
        // them still fails the test.
        EXPECT_NE(probe.error().field.find(c.field), std::string::npos) << c.name << ": " << probe.error().message();
        EXPECT_NE(picture.error().field.find(c.field), std::string::npos) << c.name << ": " << picture.error().message();
    }
}

TEST(Probe, GifIsItsFirstFramesRectangle) {
    // A 1 x 1 frame at 5,6 on a 65535 x 65535 screen: one pixel is allocated, not four billion.
    ByteBuilder gif;
    // A screen of 65535 x 65535 with a two-entry colour table; only the frame below decides the
    // picture's size.
    gif.str("GIF89a").u16(65535).u16(65535).u8(0x80).u8(0).u8(0).raw({10, 20, 30, 255, 255, 255});
    // A 1 x 1 frame at left 5, top 6, with the same tiny LZW data as above.
    gif.str(",").u16(5).u16(6).u16(1).u16(1).u8(0).raw({2, 2, 0x4C, 1, 0}).str(";");
    const Result<Picture> p = DecodeGif(gif.bytes());
    ASSERT_TRUE(p.ok()) << p.error().message();
    EXPECT_EQ(p->width(), 1);
    EXPECT_EQ(p->height(), 1);
    // The header probe must also report the frame's width, not the screen's.
    EXPECT_EQ(ProbeGif(gif.bytes())->width, 1);
}

TEST(Probe, IconEntriesEachWithTheirOwnSizeAndHotSpot) {
    // Two cursor images with different sizes, depths and hot spots; the 16 x 16 image is left at
    // RgbaImage's default pixels, and the 40 x 30 one is filled with alpha 255.
    const std::vector<IconSetImage> images = {{RgbaImage(16, 16), 8, core::kDefaultTransparent, {1, 2}},
                                              {RgbaImage(40, 30, MakeRgba(0, 255)), 24, core::kDefaultTransparent, {3, 4}}};
    const Bytes cur = WriteIconSet(images, {IconSetKind::Cursor}).value();
    const Result<std::vector<IconEntryProbe>> probes = ProbeIconEntries(cur);
    ASSERT_TRUE(probes.ok());
    ASSERT_EQ(probes->size(), 2u);
    EXPECT_EQ(probes.value()[0].picture.format, PictureFormat::Cursor);
    EXPECT_EQ(probes.value()[0].picture.alpha, AlphaUse::Mask);  // all clear
    EXPECT_EQ(probes.value()[1].picture.width, 40);
    EXPECT_EQ(probes.value()[1].picture.height, 30);
    EXPECT_EQ(probes.value()[1].picture.alpha, AlphaUse::None);
    EXPECT_EQ(probes.value()[1].hotSpot, (HotSpot{3, 4}));
    // Each entry's probe also carries how many images the whole file holds, here 2.
    EXPECT_EQ(probes.value()[1].picture.imageCount, 2);
}

TEST(Probe, SizeProbeOfPicturesNeedsNoDecoding) {
    // The open path's size probe reads headers only: a bomb gives its clamped size at once.
    const Result<IconSize> size = ReadIconFileSize(GrayZeroPng(8192, 8192), "big.png");
    ASSERT_TRUE(size.ok());
    EXPECT_EQ(size.value(), (IconSize{64, 64}));
}

}  // namespace
}  // namespace gw::iconfile

namespace gw::iconfile {
namespace {

// The probe reads the file and checks its header against limits, and the decode then works from
// the ProbedFile it returned.
TEST(ProbePictureFile, ProbeCheckThenDecode) {
    test::TempDir dir;
    test::WriteFile(dir.path("small.png"), WritePngFile(RgbaImage(20, 10, MakeRgba(5, 255))).value());
    test::WriteFile(dir.path("huge.png"), GrayZeroPng(8192, 8192));
    const Result<ProbedFile> small = ProbePictureFile(dir.path("small.png"));
    ASSERT_TRUE(small.ok());
    EXPECT_EQ(small->probe.width, 20);
    const Result<Picture> picture = DecodeProbedFile(small.value());
    ASSERT_TRUE(picture.ok());
    EXPECT_EQ(picture->height(), 10);
    // Import limits of 4096 a side and 4096 * 4096 = 16777216 pixels; an 8192 x 8192 picture
    // exceeds both sides, so the probe fails and the message names the size.
    const DecodeLimits import{4096, 4096, 4096 * 4096};
    const Result<ProbedFile> huge = ProbePictureFile(dir.path("huge.png"), import);
    ASSERT_FALSE(huge.ok());
    EXPECT_NE(huge.error().message().find("8192x8192"), std::string::npos) << huge.error().message();
    // A file that does not exist fails at the probe.
    EXPECT_FALSE(ProbePictureFile(dir.path("none.png")).ok());
}

}  // namespace
}  // namespace gw::iconfile
