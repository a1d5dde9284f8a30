// The Xcursor reader on files of our writer, and the damage it refuses.
#include <gtest/gtest.h>

#include <string>

#include "anicursor/xcursor_family.h"
#include "anicursor/xcursor_steps.h"
#include "anicursor/xcursor_reader.h"
#include "anicursor/xcursor_writer.h"
#include "iconfile/read_icon_family.h"
#include "iconfile/test_support.h"

namespace gw::anicursor {
namespace {

using iconfile::Bytes;

// Every pixel is the given ARGB value, the hot spot is 0, 0 and the delay is 0.
XcursorImage Still(int width, int height, std::uint32_t argb) {
    return {PointerImage{width, height, {0, 0}, std::vector<std::uint32_t>(static_cast<std::size_t>(width * height), argb)}, 0};
}

// Writes v little-endian over the four bytes at "at", the byte order of every Xcursor field.
void PutU32(Bytes& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

TEST(XcursorReader, ReadsTheWritersImagesWithStraightAlpha) {
    const XcursorImage images[] = {Still(24, 20, 0xFF102030u), Still(48, 48, 0xFFFFFFFFu)};
    Bytes file = EncodeXcursor(images).value();
    // The first pixel of the first image: half covered red, premultiplied.
    const std::size_t firstPixel = 16 + 2 * 12 + 36;
    // Alpha 0x80 with red 0x40, a premultiplied half-covered red.
    PutU32(file, firstPixel, 0x80400000u);

    auto entries = ListXcursorImages(file);
    ASSERT_TRUE(entries) << entries.error().message();
    ASSERT_EQ(entries->size(), 2u);
    // The nominal size is the larger side, 24 for 24 x 20.
    EXPECT_EQ(entries.value()[0].nominalSize, 24u);
    EXPECT_EQ(entries.value()[0].width, 24);
    EXPECT_EQ(entries.value()[0].height, 20);
    EXPECT_EQ(entries.value()[1].nominalSize, 48u);

    auto first = DecodeXcursorImage(file, entries.value()[0]);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->width, 24);
    EXPECT_EQ(first->height, 20);
    // Undoing the premultiply, 0x40 * 255 / 0x80 gives 127.5, read as 128.
    EXPECT_EQ(first->at(0, 0), 0x80000080u);  // red 128 at alpha 128, straight
    EXPECT_EQ(first->at(1, 0), 0xFF302010u);  // 0xAABBGGRR of ARGB 0xFF102030
    EXPECT_EQ(DecodeXcursorImage(file, entries.value()[1])->at(47, 47), 0xFFFFFFFFu);
}

// header is 16 bytes of file header plus the one 12-byte table entry, where the image chunk
// starts; each case overwrites one 32-bit field of a good file.
TEST(XcursorReader, RefusesDamageBeforeAllocating) {
    const XcursorImage images[] = {Still(8, 8, 0xFF000000u)};
    const Bytes good = EncodeXcursor(images).value();
    const std::size_t header = 16 + 12;
    struct Case {
        const char* what;
        std::size_t at;
        std::uint32_t value;
        const char* message;
    };
    // Offset 12 is the entry count, 4 the header length and 24 the table entry's position; from
    // header, +4 is the chunk type, +16 the width and +20 the height.
    const Case cases[] = {
        {"count beyond the limit", 12, 100000, "entries"},
        {"count beyond the file", 12, 50, "ends"},
        {"header length beyond the file", 4, 1u << 30, "header length"},
        {"image offset beyond the file", 16 + 8, 1u << 30, "ends"},
        {"image header of the wrong type", header + 4, 0xfffe0001u, "not an image header"},
        {"width of 2000", header + 16, 2000, "2000x8"},
        {"height of 0", header + 20, 0, "8x0"},
        {"pixels beyond the file", header + 20, 9, "ends"},
        {"only a comment chunk", 16, 0xfffe0001u, "no image"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes bad = good;
        PutU32(bad, c.at, c.value);
        auto entries = ListXcursorImages(bad);
        ASSERT_FALSE(entries);
        EXPECT_NE(entries.error().message().find(c.message), std::string::npos) << entries.error().message();
    }
    // Ten bytes cannot hold the 16-byte file header, and a RIFF file lacks the "Xcur" magic.
    EXPECT_FALSE(ListXcursorImages(Bytes(good.begin(), good.begin() + 10)));
    EXPECT_FALSE(ListXcursorImages(Bytes{'R', 'I', 'F', 'F'}));
}

// A still of side x side with the hot spot and delay of one animation step.
XcursorImage Step(int side, std::uint32_t argb, iconfile::HotSpot hotSpot, std::uint32_t delayMs) {
    XcursorImage image = Still(side, side, argb);
    image.picture.hotSpot = hotSpot;
    image.delayMs = delayMs;
    return image;
}

TEST(XcursorFamilyReader, GivesOneImagePerSizeAndEveryStepOfAnAnimation) {
    // Table order: 32 (step 1), 24, 32 (step 2); a hot spot stored outside its image.
    const XcursorImage images[] = {Step(32, 0x80FF0000u, {3, 4}, 50), Step(24, 0xFF00FF00u, {1, 2}, 0),
                                   Step(32, 0xFF0000FFu, {5, 6}, 70)};
    Bytes file = EncodeXcursor(images).value();
    // The table has three 12-byte entries; the first image takes 36 + 32 * 32 * 4 bytes, and 24
    // bytes into the second header is its hot-spot x.
    PutU32(file, 16 + 3 * 12 + 36 + 32 * 32 * 4 + 24, 99);  // hot-spot x of the 24-pixel image
    auto read = ReadXcursorFamily(file);
    ASSERT_TRUE(read) << read.error().message();
    const XcursorFamily& x = read.value();
    EXPECT_TRUE(x.animated());
    EXPECT_EQ(x.family.kind(), core::FamilyKind::Cursor);
    // The three images give two sizes: the two 32-pixel steps form one animated size.
    ASSERT_EQ(x.family.size(), 2u);
    ASSERT_EQ(x.sizes.size(), 2u);
    EXPECT_EQ(x.sizes[0].nominalSize, 24u);
    // The family puts the 24-pixel size first though the table lists 32 first.
    EXPECT_EQ(x.family.image(0).width, 24);
    // A hot-spot x of 99 in a 24-wide image is brought in to 23, the last column.
    EXPECT_EQ(x.family.image(0).hotSpot, (core::FamilyHotSpot{23, 2}));
    EXPECT_EQ(x.family.image(0).form, core::StoredForm::Bits32);
    // The first step's ARGB 0x80FF0000 reads back as straight alpha in 0xAABBGGRR order.
    EXPECT_EQ(x.family.image(1).at(0, 0), 0x800000FFu);  // straight alpha, 0xAABBGGRR
    EXPECT_EQ(x.family.image(1).hotSpot, (core::FamilyHotSpot{3, 4}));
    ASSERT_EQ(x.sizes[1].steps.size(), 2u);
    EXPECT_EQ(x.sizes[1].steps[0].delayMs, 50u);
    EXPECT_EQ(x.sizes[1].steps[1].delayMs, 70u);
    EXPECT_EQ(x.sizes[1].steps[1].image.hotSpot, (core::FamilyHotSpot{5, 6}));
    // The second step's blue ARGB 0xFF0000FF is 0xFFFF0000 in 0xAABBGGRR.
    EXPECT_EQ(x.sizes[1].steps[1].image.at(31, 31), 0xFFFF0000u);

    const XcursorImage still[] = {Step(16, 0xFF000000u, {0, 0}, 0)};
    auto one = ReadXcursorFamily(EncodeXcursor(still).value());
    ASSERT_TRUE(one);
    EXPECT_FALSE(one->animated());
    // Four bytes short, the last image's pixels run past the end of the file.
    EXPECT_FALSE(ReadXcursorFamily(Bytes(file.begin(), file.end() - 4)));
}

TEST(XcursorSteps, EachStepBecomesACursorFileForTheAnimatedCursorWriter) {
    const XcursorImage images[] = {Step(32, 0x80FF0000u, {3, 4}, 50), Step(32, 0xFF00FF00u, {5, 6}, 70),
                                   Step(32, 0xFF0000FFu, {7, 8}, 70)};
    auto read = ReadXcursorFamily(EncodeXcursor(images).value());
    ASSERT_TRUE(read);
    const XcursorSizeSteps& size = read->sizes.at(0);
    // Delays 50, 70 and 70: 70 is the most common.
    EXPECT_EQ(CommonDelayMs(size), 70u);
    EXPECT_TRUE(DelaysDiffer(size));

    auto files = StepCursorFiles(size);
    ASSERT_TRUE(files) << files.error().message();
    ASSERT_EQ(files->size(), 3u);
    // Step files are numbered from 1 with two digits.
    EXPECT_EQ(files->at(0).name, "frame-01.cur");
    EXPECT_EQ(files->at(2).name, "frame-03.cur");
    for (std::size_t i = 0; i < 3; ++i) {
        auto cursor = iconfile::ReadIconFamily(files->at(i).bytes);
        ASSERT_TRUE(cursor) << cursor.error().message();
        EXPECT_EQ(cursor->kind(), core::FamilyKind::Cursor);
        ASSERT_EQ(cursor->size(), 1u);
        // Reading the cursor file back yields the same straight-alpha pixels and hot spot as the
        // step.
        EXPECT_EQ(cursor->image(0).pixels, size.steps[i].image.pixels) << "alpha kept exactly";
        EXPECT_EQ(cursor->image(0).hotSpot, size.steps[i].image.hotSpot);
    }
    // Equally common delays: the earliest wins; no delay at all still shows each frame.
    const XcursorImage even[] = {Step(16, 0xFF000000u, {0, 0}, 0), Step(16, 0xFF000000u, {0, 0}, 0)};
    auto still = ReadXcursorFamily(EncodeXcursor(even).value());
    ASSERT_TRUE(still);
    // Every delay is 0 here, yet the common delay is 1 ms.
    EXPECT_EQ(CommonDelayMs(still->sizes.at(0)), 1u);
    EXPECT_FALSE(DelaysDiffer(still->sizes.at(0)));
}

}  // namespace
}  // namespace gw::anicursor
