/*
 * Checks ResampleArea, which scales an area of a picture to a target size. When shrinking, each
 * target pixel averages the source it covers. When enlarging, each target pixel repeats the pixel
 * under its centre. Transparent pixels count as holes rather than as a colour, and opaque results
 * stay distinct from the transparent colour. A randomised comparison against a floating-point
 * Reference covers mixed shrinking and enlarging, within one unit per channel.
 */
#include "import/resample.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "tools/text_picture.h"

namespace gw::import {
namespace {

using gw::testing::FromText;
using gw::testing::Legend;
using gw::testing::ToText;

constexpr core::Color kClear = core::kDefaultTransparent;
constexpr core::Color kFullRed = core::Rgb(255, 0, 0);
constexpr core::Color kFullBlue = core::Rgb(0, 0, 255);
// Letters for FromText: '.' is the transparent colour, 'r' and 'b' full red and full blue.
const Legend kColourLegend = {{'.', kClear}, {'r', kFullRed}, {'b', kFullBlue}};

core::Image Gray(const std::vector<std::vector<int>>& rows) {
    // The first row sets the width, so rows must be non-empty and each row at least as long as the
    // first.
    core::Image img(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const int v = rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
            img.setPixel(x, y, core::Rgb(v, v, v));
        }
    return img;
}

TEST(Resample, ShrinkingAveragesWhatEachPixelCovers) {
    const core::Image src = Gray({{0, 10, 100, 200},
                                  {20, 30, 100, 100},
                                  {0, 0, 255, 255},
                                  {0, 1, 255, 255}});
    EXPECT_EQ(ResampleArea(src, {0, 0, 4, 4}, 2, 2, kClear), Gray({{15, 125}, {0, 255}}))
        << "(0+10+20+30)/4 = 15; 500/4 = 125; 1/4 rounds to 0";
    // Three columns into two: the middle one is shared half and half.
    EXPECT_EQ(ResampleArea(Gray({{0, 90, 180}}), {0, 0, 3, 1}, 2, 1, kClear), Gray({{30, 150}}));
    // An unchanged axis copies; an area inside the picture is honoured.
    EXPECT_EQ(ResampleArea(src, {1, 1, 2, 3}, 2, 3, kClear), Gray({{30, 100}, {0, 255}, {1, 255}}));
}

TEST(Resample, EnlargingRepeatsTheNearestPixel) {
    const core::Image src = FromText({"rb",
                                      "b."}, kColourLegend);
    // Each new pixel takes the source pixel under its centre.
    EXPECT_EQ(ToText(ResampleArea(src, {0, 0, 2, 2}, 4, 3, kClear), kColourLegend),
              (std::vector<std::string>{"rrbb",
                                        "bb..",
                                        "bb.."}));
    // Wider but lower: columns repeat, rows average.
    EXPECT_EQ(ResampleArea(Gray({{0, 100}, {50, 200}}), {0, 0, 2, 2}, 4, 1, kClear), Gray({{25, 25, 150, 150}}));
}

TEST(Resample, TransparentPixelsAreHolesNotGray) {
    const core::Image src = FromText({"r.rr..b.",
                                      "..rr..b.",
                                      "rrr.r..b",
                                      "rr.rr..."}, kColourLegend);
    // 2 x 2 blocks: one red of four is mostly hole; two of four give the
    // colour at full strength, never mixed with the transparent gray.
    EXPECT_EQ(ToText(ResampleArea(src, {0, 0, 8, 4}, 4, 2, kClear), kColourLegend),
              (std::vector<std::string>{".r.b",
                                        "rrr."}));
}

TEST(Resample, AnOpaqueAverageNeverBecomesTheTransparentColour) {
    const core::Image src = Gray({{196, 198}});
    const core::Image out = ResampleArea(src, {0, 0, 2, 1}, 1, 1, kClear);
    // The plain average is gray 197; the expected result is that gray with blue one higher, and it
    // must differ from kClear.
    EXPECT_NE(out.pixel(0, 0), kClear);
    EXPECT_EQ(out.pixel(0, 0), core::Rgb(197, 197, 198));
}

// A straightforward reference: every target pixel integrates the source over
// its footprint in floating point (shrinking), or takes the pixel under its
// centre (enlarging).
core::Image Reference(const core::Image& src, const PixelArea& a, int w, int h) {
    // The source span of target pixel i when n source pixels become t: i = 1, n = 3, t = 2 gives
    // 1.5..3.
    auto footprint = [](int i, int n, int t) { return std::pair<double, double>{double(i) * n / t, double(i + 1) * n / t}; };
    core::Image out(w, h);
    for (int ty = 0; ty < h; ++ty)
        for (int tx = 0; tx < w; ++tx) {
            double sum[3] = {0, 0, 0}, weight = 0;
            auto [x0, x1] = footprint(tx, a.width, w);
            auto [y0, y1] = footprint(ty, a.height, h);
            // When enlarging, the span collapses to the middle of the source pixel under the
            // target centre: tx = 1, width 2, w = 4 gives floor(0.75) + 0.5 = 0.5, column 0.
            if (w > a.width) x0 = x1 = std::floor((tx + 0.5) * a.width / w) + 0.5;
            if (h > a.height) y0 = y1 = std::floor((ty + 0.5) * a.height / h) + 0.5;
            for (int sy = 0; sy < a.height; ++sy)
                for (int sx = 0; sx < a.width; ++sx) {
                    // A collapsed span gives weight 1 to the one pixel holding that point;
                    // otherwise the weight is the length of the span's overlap with the pixel.
                    const double wx = x0 == x1 ? (sx <= x0 && x0 < sx + 1) : std::max(0.0, std::min(x1, sx + 1.0) - std::max(x0, double(sx)));
                    const double wy = y0 == y1 ? (sy <= y0 && y0 < sy + 1) : std::max(0.0, std::min(y1, sy + 1.0) - std::max(y0, double(sy)));
                    const core::Color c = src.pixel(a.left + sx, a.top + sy);
                    sum[0] += wx * wy * core::Red(c);
                    sum[1] += wx * wy * core::Green(c);
                    sum[2] += wx * wy * core::Blue(c);
                    weight += wx * wy;
                }
            // The weight is positive because each span lies inside the area and meets at least one
            // pixel; lround rounds halves away from zero.
            out.setPixel(tx, ty, core::Rgb(int(std::lround(sum[0] / weight)), int(std::lround(sum[1] / weight)),
                                           int(std::lround(sum[2] / weight))));
        }
    return out;
}

TEST(Resample, AgreesWithAPlainReferenceWithinRounding) {
    // A fixed seed makes every run test the same pictures.
    std::mt19937 random(11);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    for (int round = 0; round < 60; ++round) {
        core::Image src(pick(1, 90), pick(1, 90));
        for (int y = 0; y < src.height(); ++y)
            for (int x = 0; x < src.width(); ++x) src.setPixel(x, y, core::Rgb(pick(0, 255), pick(0, 255), pick(0, 100)));
        PixelArea a;
        a.left = pick(0, src.width() - 1);
        a.top = pick(0, src.height() - 1);
        // The width and height stay within what is left of the picture past the chosen corner, so
        // the area is at least 1 x 1 and never reaches past the picture.
        a.width = pick(1, src.width() - a.left);
        a.height = pick(1, src.height() - a.top);
        // Targets of 1..70 against areas of 1..90 mix shrinking, enlarging and unchanged axes,
        // including one of each on the two axes.
        const int w = pick(1, 70), h = pick(1, 70);
        const core::Image ours = ResampleArea(src, a, w, h, kClear);
        const core::Image ref = Reference(src, a, w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const core::Color p = ours.pixel(x, y), q = ref.pixel(x, y);
                // The two computations may round differently, so one unit per channel is allowed.
                ASSERT_LE(std::abs(core::Red(p) - core::Red(q)), 1) << round;
                ASSERT_LE(std::abs(core::Green(p) - core::Green(q)), 1) << round;
                ASSERT_LE(std::abs(core::Blue(p) - core::Blue(q)), 1) << round;
            }
    }
}

}  // namespace
}  // namespace gw::import
