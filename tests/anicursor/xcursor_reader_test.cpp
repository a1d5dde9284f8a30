// The Xcursor reader on files of our writer, and the damage it refuses.
#include <gtest/gtest.h>

#include <string>

#include "anicursor/xcursor_reader.h"
#include "anicursor/xcursor_writer.h"
#include "iconfile/test_support.h"

namespace gw::anicursor {
namespace {

using iconfile::Bytes;

XcursorImage Still(int width, int height, std::uint32_t argb) {
    return {PointerImage{width, height, {0, 0}, std::vector<std::uint32_t>(static_cast<std::size_t>(width * height), argb)}, 0};
}

void PutU32(Bytes& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

TEST(XcursorReader, ReadsTheWritersImagesWithStraightAlpha) {
    const XcursorImage images[] = {Still(24, 20, 0xFF102030u), Still(48, 48, 0xFFFFFFFFu)};
    Bytes file = EncodeXcursor(images).value();
    // The first pixel of the first image: half covered red, premultiplied.
    const std::size_t firstPixel = 16 + 2 * 12 + 36;
    PutU32(file, firstPixel, 0x80400000u);

    auto entries = ListXcursorImages(file);
    ASSERT_TRUE(entries) << entries.error().message();
    ASSERT_EQ(entries->size(), 2u);
    EXPECT_EQ(entries.value()[0].nominalSize, 24u);
    EXPECT_EQ(entries.value()[0].width, 24);
    EXPECT_EQ(entries.value()[0].height, 20);
    EXPECT_EQ(entries.value()[1].nominalSize, 48u);

    auto first = DecodeXcursorImage(file, entries.value()[0]);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->width, 24);
    EXPECT_EQ(first->height, 20);
    EXPECT_EQ(first->at(0, 0), 0x80000080u);  // red 128 at alpha 128, straight
    EXPECT_EQ(first->at(1, 0), 0xFF302010u);  // 0xAABBGGRR of ARGB 0xFF102030
    EXPECT_EQ(DecodeXcursorImage(file, entries.value()[1])->at(47, 47), 0xFFFFFFFFu);
}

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
    EXPECT_FALSE(ListXcursorImages(Bytes(good.begin(), good.begin() + 10)));
    EXPECT_FALSE(ListXcursorImages(Bytes{'R', 'I', 'F', 'F'}));
}

}  // namespace
}  // namespace gw::anicursor
