#include "effects/filters.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "core/color.h"

namespace gw::effects {
namespace {

using core::Rgb;
constexpr core::Color kT = core::kDefaultTransparent;

core::Image Block(core::Color a, core::Color b, core::Color c, core::Color d) {
    core::Image img(2, 2);
    img.setPixel(0, 0, a);
    img.setPixel(1, 0, b);
    img.setPixel(0, 1, c);
    img.setPixel(1, 1, d);
    return img;
}

TEST(Gray, TruncatingMeanOfTheChannels) {
    struct Case {
        core::Color in, out;
    };
    const Case cases[] = {
        {Rgb(10, 20, 31), Rgb(20, 20, 20)},  {Rgb(255, 255, 254), Rgb(254, 254, 254)},
        {Rgb(0, 0, 2), Rgb(0, 0, 0)},        {kT, kT},  // the default transparent colour is a gray
        {Rgb(255, 255, 255), Rgb(255, 255, 255)},
    };
    for (const Case& c : cases) {
        core::Image img(1, 1, c.in);
        Gray(img, WholeImage(img));
        EXPECT_EQ(img.pixel(0, 0), c.out) << std::hex << c.in;
    }
}

TEST(Inverse, SkipsTheTransparentColourOnly) {
    struct Case {
        core::Color in, transparent, out;
    };
    const Case cases[] = {
        {Rgb(0, 0, 0), kT, Rgb(255, 255, 255)},
        {Rgb(255, 255, 255), kT, Rgb(0, 0, 0)},
        {kT, kT, kT},
        {Rgb(10, 200, 30), kT, Rgb(245, 55, 225)},
        {Rgb(58, 58, 58), kT, kT},  // an inverse equal to the transparent colour is written all the same
        {Rgb(1, 2, 3), Rgb(1, 2, 3), Rgb(1, 2, 3)},
    };
    for (const Case& c : cases) {
        core::Image img(1, 1, c.in);
        Inverse(img, WholeImage(img), c.transparent);
        EXPECT_EQ(img.pixel(0, 0), c.out);
    }
}

TEST(Blur, BlockMeanThenMeanWithOwnValue) {
    const core::Color k = Rgb(0, 0, 0), w = Rgb(255, 255, 255);
    core::Image img = Block(k, k, k, w);
    Blur(img, WholeImage(img));
    EXPECT_EQ(img, Block(Rgb(31, 31, 31), Rgb(31, 31, 31), Rgb(31, 31, 31), Rgb(159, 159, 159)));
}

TEST(Sharpen, OneRedAmongThreeBlacks) {
    const core::Color k = Rgb(0, 0, 0);
    core::Image img = Block(Rgb(255, 0, 0), k, k, k);
    Sharpen(img, WholeImage(img), kT);
    const core::Color cyan = Rgb(0, 255, 255);
    EXPECT_EQ(img, Block(Rgb(255, 0, 0), cyan, cyan, cyan));
}

TEST(BlockFilters, EqualBlocksAndTransparentBlocksStay) {
    using Filter = std::function<void(core::Image&)>;
    const Filter blur = [](core::Image& i) { Blur(i, WholeImage(i)); };
    const Filter sharpen = [](core::Image& i) { Sharpen(i, WholeImage(i), kT); };
    const core::Color c = Rgb(12, 130, 250);
    for (const Filter& f : {blur, sharpen}) {
        core::Image same = Block(c, c, c, c);
        f(same);
        EXPECT_EQ(same, Block(c, c, c, c));
    }
    core::Image withTransparent = Block(Rgb(255, 0, 0), Rgb(0, 0, 0), kT, Rgb(0, 0, 0));
    const core::Image before = withTransparent;
    sharpen(withTransparent);
    EXPECT_EQ(withTransparent, before);
}

TEST(StretchRgb, ShiftsThenScalesHalvesToEven) {
    struct Case {
        int r, g, b;
        core::Color out;
    };
    const Case cases[] = {
        {10, 20, 30, Rgb(10, 20, 30)},    // in range: unchanged
        {0, 0, 0, Rgb(0, 0, 0)},
        {255, 255, 255, Rgb(255, 255, 255)},
        {-10, 100, 50, Rgb(0, 255, 139)},
        {447, 0, 0, Rgb(255, 0, 0)},
        {-63, 0, 0, Rgb(0, 255, 255)},
        {510, 1, 3, Rgb(255, 0, 2)},      // 0.5 -> 0, 1.5 -> 2
        {510, 5, 7, Rgb(255, 2, 4)},      // 2.5 -> 2, 3.5 -> 4
        {-255, -255, -255, Rgb(0, 0, 0)}, // shifted to all zero: hi becomes 1
        {300, 300, 300, Rgb(255, 255, 255)},
    };
    for (const Case& c : cases) EXPECT_EQ(StretchRgb(c.r, c.g, c.b), c.out) << c.r << "," << c.g << "," << c.b;
}

// A 6 x 4 image of distinct colours, opaque or with alpha from 255 at the
// top left down to 45; region filters are checked against it.
core::Image Sample(bool withAlpha = false) {
    core::Image img(6, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) {
            const int alpha = withAlpha ? 255 - 30 * x - 20 * y : 255;
            img.setPixel(x, y, core::Rgba(40 * x, 60 * y, 200 - 30 * x, alpha));
        }
    return img;
}

std::vector<std::string> ChangedMap(const core::Image& before, const core::Image& after) {
    std::vector<std::string> rows;
    for (int y = 0; y < before.height(); ++y) {
        std::string row;
        for (int x = 0; x < before.width(); ++x) row += before.pixel(x, y) == after.pixel(x, y) ? '.' : '#';
        rows.push_back(row);
    }
    return rows;
}

TEST(Regions, OddWidthBlocksReachOneColumnAndRowFurther) {
    using Filter = std::function<void(core::Image&, const Region&)>;
    const Filter blur = [](core::Image& i, const Region& r) { Blur(i, r); };
    const Filter sharpen = [](core::Image& i, const Region& r) { Sharpen(i, r, kT); };
    const Filter gray = [](core::Image& i, const Region& r) { Gray(i, r); };
    struct Case {
        const char* name;
        Filter f;
        Region region;
        std::vector<std::string> changed;
    };
    const std::vector<Case> cases = {
        {"blur 3x1", blur, {1, 1, 3, 1}, {"......", ".####.", ".####.", "......"}},
        {"sharpen 3x1", sharpen, {1, 1, 3, 1}, {"......", ".####.", ".####.", "......"}},
        {"blur 2x2 even", blur, {2, 1, 3, 2}, {"......", "..##..", "..##..", "......"}},
        {"gray 3x1", gray, {1, 1, 3, 1}, {"......", ".###..", "......", "......"}},
    };
    for (const bool withAlpha : {false, true}) {
        for (const Case& c : cases) {
            const core::Image before = Sample(withAlpha);
            core::Image img = before;
            c.f(img, c.region);
            EXPECT_EQ(ChangedMap(before, img), c.changed) << c.name << (withAlpha ? " with alpha" : "");
        }
    }
}

TEST(Regions, BlocksPastTheImageReadMinusOneAndWriteNothingThere) {
    // 1 x 1 image: the block's other three pixels lie outside and read as
    // R = -1, G = 0, B = 0. R: a = (100 - 3) div 4 = 24, (100 + 24) div 2 = 62;
    // G, B: a = 25, (100 + 25) div 2 = 62.
    core::Image one(1, 1, Rgb(100, 100, 100));
    Blur(one, WholeImage(one));
    EXPECT_EQ(one.width(), 1);
    EXPECT_EQ(one.pixel(0, 0), Rgb(62, 62, 62));
    core::Image sharp(1, 1, Rgb(100, 100, 100));
    Sharpen(sharp, WholeImage(sharp), kT);
    EXPECT_EQ(sharp.pixel(0, 0), Rgb(176, 175, 175));  // 2 * 100 - (24, 25, 25)
    // A black pixel beside the edge stays a valid colour.
    core::Image black(1, 1, Rgb(0, 0, 0));
    Blur(black, WholeImage(black));
    EXPECT_EQ(black.pixel(0, 0), Rgb(0, 0, 0));

    // A region reaching far past every edge changes just the image.
    for (const Region& r : {Region{-7, -3, 40, 9}, Region{-8, -8, 100000, 100000}}) {
        core::Image a = Sample(), b = Sample();
        Blur(a, r);
        Blur(b, WholeImage(b));
        EXPECT_EQ(a.width(), 6);
        EXPECT_EQ(a.height(), 4);
        if (r.x0 % 2 == 0 && r.y0 % 2 == 0) {
            EXPECT_EQ(a, b) << "same block grid as the whole image";
        }
    }
}

TEST(Regions, FromTheSelectionFrame) {
    struct Case {
        const char* name;
        double left, top, width, height;
        int cellW, cellH;
        Region region;
    };
    const Case cases[] = {
        // Cells (2, 2)..(5, 4) on 32 x 32: frame one unit outside the cells.
        {"32x32 cells 2..5 by 2..4", 19, 19, 42, 32, 10, 10, {2, 2, 5, 4}},
        // Select All: the frame ends one unit short of the far edge.
        {"32x32 select all", -1, -1, 321, 321, 10, 10, {0, 0, 31, 31}},
        {"64x64 select all", -1, -1, 321, 321, 5, 5, {0, 0, 63, 63}},
        {"48x48 select all", -1, -1, 337, 337, 7, 7, {0, 0, 47, 47}},
        {"48x48 cells 3..6", 20, 20, 30, 30, 7, 7, {3, 3, 6, 6}},
        {"32x32 cells 20..31 at the edge", 199, 9, 121, 12, 10, 10, {20, 1, 31, 1}},
        {"64x16 one cell", 9, 19, 7, 22, 5, 20, {2, 1, 2, 1}},
        // A pasted 16 x 16 picture floating at the top left: frame 4 units larger.
        {"floating 16x16 on 32x32", 0, 0, 164, 164, 10, 10, {0, 0, 15, 15}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RegionFromFrame(c.left, c.top, c.width, c.height, c.cellW, c.cellH), c.region) << c.name;
    EXPECT_TRUE(RegionFromFrame(9, 9, 2, 2, 10, 10).empty());
}

TEST(Regions, FiltersLeaveEverythingOutsideTheRegionAlone) {
    for (const bool withAlpha : {false, true}) {
        const core::Image before = Sample(withAlpha);
        core::Image img = before;
        const Region r{2, 0, 3, 1};
        Gray(img, r);
        Inverse(img, r, kT);
        Blur(img, r);
        Sharpen(img, r, kT);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 6; ++x)
                if (x < 2 || x > 3 || y > 1) {
                    EXPECT_EQ(img.pixel(x, y), before.pixel(x, y)) << x << "," << y;
                }
    }
}

// Pixels with alpha: the filters change the colour only (gray, inverse) or
// work on premultiplied values (blur, sharpen); cells computed by hand.
using core::Rgba;
constexpr core::Color kClear = core::kClearPixel;

core::Image Row(std::initializer_list<core::Color> pixels) {
    core::Image img(static_cast<int>(pixels.size()), 1);
    int x = 0;
    for (const core::Color c : pixels) img.setPixel(x++, 0, c);
    return img;
}

TEST(AlphaFilters, GrayAndInverseKeepEachPixelsAlpha) {
    using Filter = std::function<void(core::Image&)>;
    const Filter gray = [](core::Image& i) { Gray(i, WholeImage(i)); };
    const Filter inverse = [](core::Image& i) { Inverse(i, WholeImage(i), kT); };
    const Filter inverseWithoutKey = [](core::Image& i) { Inverse(i, WholeImage(i), std::nullopt); };
    struct Case {
        const char* name;
        Filter f;
        core::Color in, out;
    };
    const Case cases[] = {
        {"gray", gray, Rgba(10, 20, 31, 128), Rgba(20, 20, 20, 128)},
        {"gray clear", gray, Rgba(255, 255, 254, 0), Rgba(254, 254, 254, 0)},
        {"inverse", inverse, Rgba(10, 200, 30, 77), Rgba(245, 55, 225, 77)},
        {"inverse clear black", inverse, kClear, Rgba(255, 255, 255, 0)},
        // The key is compared as a whole value: the same colour with alpha is inverted.
        {"inverse key colour with alpha", inverse, Rgba(197, 197, 197, 128), Rgba(58, 58, 58, 128)},
        {"inverse without a key", inverseWithoutKey, kT, Rgb(58, 58, 58)},
    };
    for (const Case& c : cases) {
        core::Image img(1, 1, c.in);
        c.f(img);
        EXPECT_EQ(img.pixel(0, 0), c.out) << c.name;
    }
}

TEST(AlphaFilters, BlurOfOpaqueRedBesideClearHasNoDarkFringe) {
    // 2 x 1: the block's other row lies past the edge and takes no part (n = 2).
    // A = (255 + 0) div 2 = 127; P(R) = (255 * 255 + 0) div 2 = 32512.
    // Red: alpha (255 + 127) div 2 = 191, R = ((65025 + 32512) div 2) div 191 = 48768 div 191 = 255.
    // Clear: alpha 127 div 2 = 63, R = min(255, (32512 div 2) div 63 = 258) = 255.
    core::Image img = Row({Rgba(255, 0, 0, 255), kClear});
    Blur(img, WholeImage(img));
    EXPECT_EQ(img, Row({Rgba(255, 0, 0, 191), Rgba(255, 0, 0, 63)}));
}

TEST(AlphaFilters, BlurOfAMixedBlock) {
    // Premultiplied (R, G, B) and alpha: (25600, 12800, 0) 128, (0, 0, 12800) 64,
    // (0, 0, 0) 0, (25500, 25500, 25500) 255. A = 447 div 4 = 111;
    // P = (51100, 38300, 38300) div 4 = (12775, 9575, 9575).
    // Top left: alpha (128 + 111) div 2 = 119; R = ((25600 + 12775) div 2) div 119 = 19187 div 119 = 161,
    // G = 11187 div 119 = 94, B = 4787 div 119 = 40. The others likewise.
    core::Image img = Block(Rgba(200, 100, 0, 128), Rgba(0, 0, 200, 64), kClear, Rgba(100, 100, 100, 255));
    Blur(img, WholeImage(img));
    EXPECT_EQ(img, Block(Rgba(161, 94, 40, 119), Rgba(73, 55, 128, 87), Rgba(116, 87, 87, 55),
                         Rgba(104, 95, 95, 183)));
}

TEST(AlphaFilters, SharpenOfRedAmongClearPixelsKeepsThemClear) {
    // A = 63, P(R) = 65025 div 4 = 16256. Red: alpha 2 * 255 - 63 -> 255,
    // R = (2 * 65025 - 16256) / 255 rounded up = 447 -> StretchRgb (255, 0, 0).
    // Clear: alpha 0 - 63 -> 0, clear black. (Opaque black neighbours would turn cyan.)
    core::Image img = Block(Rgba(255, 0, 0, 255), kClear, kClear, kClear);
    Sharpen(img, WholeImage(img), kT);
    EXPECT_EQ(img, Block(Rgba(255, 0, 0, 255), kClear, kClear, kClear));
}

TEST(AlphaFilters, SharpenOfAMixedBlock) {
    // As in the blur of the mixed block: A = 111, P = (12775, 9575, 9575).
    // Top left: alpha 2 * 128 - 111 = 145; q = 2 * (25600, 12800, 0) - P = (38425, 16025, -9575),
    // v = q / 145 rounded up = (265, 111, -66), StretchRgb -> (255, 136, 0).
    // Top right: alpha 2 * 64 - 111 = 17; q = (-12775, -9575, 16025), v = (-751, -563, 943) -> (0, 28, 255).
    // Bottom left: alpha 0 - 111 -> 0, clear. Bottom right: alpha 255, v = (150, 163, 163), in range.
    core::Image img = Block(Rgba(200, 100, 0, 128), Rgba(0, 0, 200, 64), kClear, Rgba(100, 100, 100, 255));
    Sharpen(img, WholeImage(img), kT);
    EXPECT_EQ(img, Block(Rgba(255, 136, 0, 145), Rgba(0, 28, 255, 17), kClear, Rgba(150, 163, 163, 255)));
}

TEST(AlphaFilters, EqualBlocksAndEdgePixelsWithAlphaStay) {
    using Filter = std::function<void(core::Image&)>;
    const Filter blur = [](core::Image& i) { Blur(i, WholeImage(i)); };
    const Filter sharpen = [](core::Image& i) { Sharpen(i, WholeImage(i), kT); };
    const core::Color c = Rgba(12, 130, 250, 128);
    for (const Filter& f : {blur, sharpen}) {
        core::Image same = Block(c, c, c, c);
        f(same);
        EXPECT_EQ(same, Block(c, c, c, c));
        // Alone in its block: pixels past the edge take no part, so nothing darkens it.
        core::Image one(1, 1, c);
        f(one);
        EXPECT_EQ(one.pixel(0, 0), c);
    }
}

TEST(AlphaFilters, OpaqueBlocksOfAnImageWithAlphaGiveThePlainResults) {
    // Left block opaque (the plain blur: 31 and 159), right block with alpha.
    core::Image img(4, 2, kClear);
    img.setPixel(0, 0, Rgb(0, 0, 0));
    img.setPixel(1, 0, Rgb(0, 0, 0));
    img.setPixel(0, 1, Rgb(0, 0, 0));
    img.setPixel(1, 1, Rgb(255, 255, 255));
    Blur(img, WholeImage(img));
    EXPECT_EQ(img.pixel(0, 0), Rgb(31, 31, 31));
    EXPECT_EQ(img.pixel(1, 1), Rgb(159, 159, 159));
    EXPECT_EQ(img.pixel(3, 1), kClear) << "a clear block stays clear";
}

TEST(AlphaFilters, SharpenWithoutAKeySharpensBlocksOfAnyColour) {
    // The key colour of keyed images is an ordinary colour in an image with alpha.
    // a = (113, 49, 49); the key pixel gives v = (281, 345, 345), stretched to (208, 255, 255).
    core::Image img = Block(Rgb(255, 0, 0), Rgb(0, 0, 0), kT, Rgb(0, 0, 0));
    Sharpen(img, WholeImage(img), std::nullopt);
    const core::Color cyan = Rgb(0, 255, 255);
    EXPECT_EQ(img, Block(Rgb(255, 0, 0), cyan, Rgb(208, 255, 255), cyan));
}

}  // namespace
}  // namespace gw::effects
