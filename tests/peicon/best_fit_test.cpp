// Which image of a group is shown at 32 x 32, and how it is scaled.
#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <string_view>

#include "core/color.h"
#include "peicon/best_fit.h"

namespace {

using namespace gw::peicon;
using gw::core::Rgb;
using gw::iconfile::Picture;

// '.' is a transparent pixel; the letters are colours.
Picture FromGrid(std::initializer_list<std::string_view> rows) {
    static const std::map<char, gw::core::Color> kLegend = {{'#', Rgb(0, 0, 0)},
                                                            {'W', Rgb(255, 255, 255)},
                                                            {'R', Rgb(255, 0, 0)},
                                                            {'G', Rgb(0, 255, 0)},
                                                            {'B', Rgb(0, 0, 255)}};
    Picture p;
    const int h = static_cast<int>(rows.size()), w = static_cast<int>(rows.begin()->size());
    p.image = gw::core::Image(w, h);
    p.mask.assign(static_cast<std::size_t>(w * h), 0);
    int y = 0;
    for (std::string_view row : rows) {
        for (int x = 0; x < w; ++x) {
            if (row[static_cast<std::size_t>(x)] == '.') {
                p.mask[static_cast<std::size_t>(y * w + x)] = 1;
            } else {
                p.image.setPixel(x, y, kLegend.at(row[static_cast<std::size_t>(x)]));
            }
        }
        ++y;
    }
    return p;
}

TEST(ScaleToSize, AveragesEachAreaAndItsOpaqueShare) {
    const Picture source = FromGrid({
        "RRRG",
        "RR..",
        "R.W#",
        "GG#W",
    });
    const Picture out = ScaleToSize(source, 2, 2);
    EXPECT_EQ(out.image.pixel(0, 0), Rgb(255, 0, 0));
    EXPECT_TRUE(out.transparentAt(1, 0));               // half opaque: averaged alpha 127.5 is below 128
    EXPECT_EQ(out.image.pixel(1, 0), 0u);               // transparent pixels keep black colour bits
    EXPECT_FALSE(out.transparentAt(0, 1));              // three quarters opaque
    EXPECT_EQ(out.image.pixel(0, 1), Rgb(85, 170, 0));  // the opaque pixels' average
    EXPECT_EQ(out.image.pixel(1, 1), Rgb(128, 128, 128));
}

TEST(ScaleToSize, WeighsPartlyCoveredPixels) {
    // 3 -> 2: each target pixel takes one source pixel whole, two by half and one by a quarter.
    const Picture out = ScaleToSize(FromGrid({"###", "#W#", "###"}), 2, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) EXPECT_EQ(out.image.pixel(x, y), Rgb(28, 28, 28)) << x << "," << y;  // 255 / 9
}

TEST(ScaleToSize, EnlargesByRepeatingPixels) {
    const Picture out = ScaleToSize(FromGrid({"R.", "GB"}), 4, 4);
    EXPECT_EQ(out.image.pixel(1, 1), Rgb(255, 0, 0));
    EXPECT_TRUE(out.transparentAt(2, 0) && out.transparentAt(3, 1));
    EXPECT_EQ(out.image.pixel(0, 3), Rgb(0, 255, 0));
    EXPECT_EQ(out.image.pixel(3, 3), Rgb(0, 0, 255));
}

TEST(ChooseImage, ExactSizeThenMostColoursThenNearestLarger) {
    struct Case {
        std::vector<std::array<int, 3>> images;  // width, height, bit count
        std::size_t chosen;
    };
    const Case cases[] = {
        {{{16, 16, 32}, {32, 32, 4}, {32, 32, 8}, {48, 48, 32}}, 2},
        {{{32, 32, 8}, {32, 32, 8}}, 0},  // equal: the first stored
        {{{48, 48, 32}, {64, 64, 32}, {256, 256, 32}}, 0},
        {{{256, 256, 32}, {64, 64, 32}, {48, 48, 32}}, 2},
        {{{48, 48, 8}, {48, 48, 32}}, 1},
        {{{64, 64, 32}, {16, 16, 32}}, 0},  // larger before smaller
        {{{16, 16, 32}, {24, 24, 8}}, 1},   // only smaller: the largest
        {{{32, 16, 32}, {40, 40, 4}}, 1},   // not 32 both ways is not exact
    };
    for (const Case& c : cases) {
        IconGroup group;
        for (const auto& [w, h, bits] : c.images) {
            IconImage image;
            image.width = w;
            image.height = h;
            image.bitCount = bits;
            group.images.push_back(image);
        }
        EXPECT_EQ(ChooseImage(group, 32), c.chosen)
            << "case with " << c.images.size() << " images, first " << c.images[0][0];
    }
}

}  // namespace
