// gwtool info, convert and unpack on Xcursor files, told apart by content:
// every image listed, the hot spot and alpha kept on the way to .cur, .ico
// and PNG, one PNG per image unpacked.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "anicursor/xcursor_writer.h"
#include "gwtool_runner.h"
#include "iconfile/decode.h"
#include "iconfile/read_icon_family.h"

namespace gw::anicursor::test {
namespace {

namespace fs = std::filesystem;

// A square step filled with one ARGB colour, side * side pixels, with the given hot spot and
// delay.
XcursorImage XcursorStepOf(int side, std::uint32_t argb, iconfile::HotSpot hotSpot, std::uint32_t delayMs) {
    return {PointerImage{side, side, hotSpot, std::vector<std::uint32_t>(static_cast<std::size_t>(side * side), argb)},
            delayMs};
}

// Half-covered red at 32 pixels (two steps), opaque green at 24, in an order
// no writer sorts: 32, 24, 32.
iconfile::Bytes AnimatedXcursor() {
    // Each image has its own colour and hot spot, so a test can tell which one was picked;
    // 0x80FF0000 is red at half alpha in ARGB.
    const XcursorImage images[] = {XcursorStepOf(32, 0x80FF0000u, {3, 4}, 50), XcursorStepOf(24, 0xFF00FF00u, {1, 2}, 0),
                                   XcursorStepOf(32, 0xFF0000FFu, {5, 6}, 70)};
    return EncodeXcursor(images).value();
}

class XcursorInput : public GwtoolRun {
protected:
    void SetUp() override {
        GwtoolRun::SetUp();
        put("busy.xcur", AnimatedXcursor());
    }
};

// Sizes are listed ascending whatever the file order. Offsets follow the Xcursor layout: a 16-byte
// header plus three 12-byte table entries puts image 1 at 52. Each image chunk is a 36-byte header
// plus 4 bytes a pixel, so 52 + 36 + 32*32*4 = 4184 and 4184 + 36 + 24*24*4 = 6524.
TEST_F(XcursorInput, InfoListsEveryImageWithItsNominalSizeHotSpotAndDelay) {
    const Outcome o = run("info busy.xcur");
    ASSERT_EQ(o.exitCode, 0) << o.err;
    EXPECT_EQ(o.out,
              "xcursor images=3 sizes=24,32 animated\n"
              "image 1: 32x32 nominal=32 hotspot=3,4 delay=50 offset=52\n"
              "image 2: 24x24 nominal=24 hotspot=1,2 delay=0 offset=4184\n"
              "image 3: 32x32 nominal=32 hotspot=5,6 delay=70 offset=6524\n");
}

TEST_F(XcursorInput, ConvertKeepsTheHotSpotAndAlpha) {
    struct Case {
        const char* args;
        const char* output;
        int width;
        iconfile::Rgba pixel;  // 0xAABBGGRR
        iconfile::HotSpot hotSpot;
    };
    // Pixels are in RgbaImage order 0xAABBGGRR, so image 1's half-alpha red reads 0x800000FF and
    // image 3's blue reads 0xFFFF0000. With no --entry or --size the 32 wins, and of the two 32s
    // the first, giving hot spot 3,4; --hotspot overrides it.
    const Case cases[] = {
        {"--depth 32", "c.cur", 32, 0x800000FFu, {3, 4}},  // the largest, first of equals
        {"--depth 32 --entry 3", "c.cur", 32, 0xFFFF0000u, {5, 6}},
        {"--depth 32 --size 24x24", "c.cur", 24, 0xFF00FF00u, {1, 2}},
        {"--depth 32 --hotspot 7,8", "c.cur", 32, 0x800000FFu, {7, 8}},
        {"--depth 32", "c.ico", 32, 0x800000FFu, {0, 0}},
        {"--entry 2", "c.png", 24, 0xFF00FF00u, {0, 0}},
        {"", "c.png", 32, 0x800000FFu, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.args) + " " + c.output);
        const Outcome o = run("convert " + std::string(c.args) + " busy.xcur " + c.output);
        ASSERT_EQ(o.exitCode, 0) << o.err;
        // Every image is one colour, so a single corner pixel shows both which image was chosen
        // and that its alpha survived.
        if (fs::path(c.output).extension() == ".png") {
            auto picture = iconfile::DecodePicture(get(c.output), c.output);
            ASSERT_TRUE(picture) << picture.error().message();
            EXPECT_EQ(picture->width(), c.width);
            EXPECT_EQ(iconfile::ToRgba(picture.value()).at(c.width - 1, c.width - 1), c.pixel);
            continue;
        }
        auto family = iconfile::ReadIconFamily(get(c.output));
        ASSERT_TRUE(family) << family.error().message();
        ASSERT_EQ(family->size(), 1u);
        const core::FamilyImage& image = family->image(0);
        EXPECT_EQ(image.width, c.width);
        EXPECT_EQ(image.at(c.width - 1, 0), c.pixel);
        // Only .cur keeps a hot spot; the .ico and PNG cases carry an unchecked 0,0.
        if (fs::path(c.output).extension() == ".cur") {
            EXPECT_EQ(image.hotSpot, (core::FamilyHotSpot{c.hotSpot.x, c.hotSpot.y}));
        }
    }
    // A still 1-bit cursor, as for any input, keeps the hot spot too.
    ASSERT_EQ(run("convert busy.xcur one.cur").exitCode, 0);
    // Without --depth the output is 1-bit, yet image 1's hot spot still comes through.
    EXPECT_EQ(iconfile::ReadIconFamily(get("one.cur"))->image(0).hotSpot, (core::FamilyHotSpot{3, 4}));

    // Entries count from 1, so 4 is one past the three images and must fail without output.
    const Outcome past = run("convert --entry 4 busy.xcur bad.cur");
    EXPECT_EQ(past.exitCode, 1);
    EXPECT_NE(past.err.find("holds 3 images"), std::string::npos) << past.err;
    EXPECT_FALSE(fs::exists(dir_.path("bad.cur")));
}

TEST_F(XcursorInput, UnpackWritesEveryImageWithItsAlpha) {
    const Outcome o = run("unpack busy.xcur out");
    ASSERT_EQ(o.exitCode, 0) << o.err;
    // Each name is the input's stem, the 1-based image index in file order, the size and the bit
    // depth.
    const std::pair<const char*, iconfile::Rgba> expected[] = {{"busy-1-32x32-32bit.png", 0x800000FFu},
                                                               {"busy-2-24x24-32bit.png", 0xFF00FF00u},
                                                               {"busy-3-32x32-32bit.png", 0xFFFF0000u}};
    std::size_t files = 0;
    for (const auto& entry : fs::directory_iterator(dir_.path("out"))) {
        (void)entry;
        ++files;
    }
    // Exactly three files: one per image and nothing else.
    EXPECT_EQ(files, 3u);
    for (const auto& [name, pixel] : expected) {
        SCOPED_TRACE(name);
        auto picture = iconfile::DecodePicture(get(std::string("out/") + name), name);
        ASSERT_TRUE(picture) << picture.error().message();
        EXPECT_EQ(iconfile::ToRgba(picture.value()).at(0, 0), pixel);
    }

    // Damage is refused, and nothing is written.
    iconfile::Bytes cut = AnimatedXcursor();
    // Dropping the last 4 bytes removes image 3's last pixel, so each command must name that
    // image's pixels.
    cut.resize(cut.size() - 4);
    put("cut.xcur", cut);
    for (const char* command : {"unpack cut.xcur cutout", "info cut.xcur", "convert cut.xcur cut.png"}) {
        const Outcome bad = run(command);
        EXPECT_EQ(bad.exitCode, 1) << command;
        EXPECT_NE(bad.err.find("image 3 pixels"), std::string::npos) << command << ": " << bad.err;
    }
    // The failed unpack and convert leave no folder or file behind.
    EXPECT_FALSE(fs::exists(dir_.path("cutout")));
    EXPECT_FALSE(fs::exists(dir_.path("cut.png")));
}

}  // namespace
}  // namespace gw::anicursor::test
