/*
 * Checks how a chosen area of a picture is fitted into an icon size: the preview size, the drawn
 * size kept to the area's ratio, the stretched fill preview, the unscaled copy of small areas, and
 * the pasting of a preview over the resized previous icon. An ImportSession gives a result only
 * once a valid area has been chosen in that session.
 */
#include "import/fitting.h"

#include <gtest/gtest.h>

#include "import/import_session.h"
#include "core/message_numbers.h"
#include "tools/text_picture.h"

namespace gw::import {
namespace {

using gw::testing::FromText;
using gw::testing::Legend;
using gw::testing::ToText;

constexpr core::Color kT = core::kDefaultTransparent;
constexpr core::Color kRed = core::Rgb(200, 0, 0);
constexpr core::Color kBlue = core::Rgb(0, 0, 200);
// Letters for FromText: '.' is the transparent colour, 'r' and 'b' the two opaque colours.
const Legend kLegend = {{'.', kT}, {'r', kRed}, {'b', kBlue}};

// Blocks of 10 x 10 pixels: block (i, j) has the colour (8i, 12j, 40).
core::Image Blocks(int w, int h) {
    core::Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.setPixel(x, y, core::Rgb(x / 10 * 8, y / 10 * 12, 40));
    return img;
}

// Tests the half-open box x0 <= x < x1, y0 <= y < y1.
bool AllTransparent(const core::Image& img, int x0, int y0, int x1, int y1) {
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (img.pixel(x, y) != kT) return false;
    return true;
}

TEST(Fitting, A320By200PictureIntoA32Icon) {
    const core::Image picture = Blocks(320, 200);
    const PixelArea all{0, 0, 320, 200};
    EXPECT_EQ(PreviewSizeFor(all, 32, 32), (core::Size{32, 32}));
    EXPECT_EQ(RatioDrawSize(all, {32, 32}), (core::Size{32, 20}));

    const core::Image ratio = RatioPreview(picture, all, 32, 32, kT);
    ASSERT_EQ(ratio.width(), 32);
    ASSERT_EQ(ratio.height(), 32);
    // Drawing 320 x 200 at 32 x 20 shrinks by exactly 10, so each preview pixel covers one whole
    // block and takes its colour unmixed.
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 32; ++x) ASSERT_EQ(ratio.pixel(x, y), core::Rgb(8 * x, 12 * y, 40)) << x << "," << y;
    EXPECT_TRUE(AllTransparent(ratio, 0, 20, 32, 32)) << "12 rows of the transparent colour below";

    // Fill squeezes all 200 rows into 32: each row of the preview covers 6.25.
    const core::Image fill = FillPreview(picture, all, 32, 32, kT);
    ASSERT_EQ(fill.width(), 32);
    ASSERT_EQ(fill.height(), 32);
    EXPECT_EQ(fill.pixel(5, 0), core::Rgb(40, 0, 40));
    // Green is (3.75 * 0 + 2.5 * 12) / 6.25 = 4.8, shown as 5.
    EXPECT_EQ(fill.pixel(5, 1), core::Rgb(40, 5, 40)) << "rows 6.25..12.5: 3.75 rows of 0, 2.5 of 12";
    // The last pixel covers block column 31 and rows 193.75..200, all in block row 19: 31 * 8 =
    // 248 and 19 * 12 = 228.
    EXPECT_EQ(fill.pixel(31, 31), core::Rgb(248, 228, 40));
}

TEST(Fitting, ATallNarrowAreaScalesItsHeightToThePreviewWidth) {
    const core::Image picture(100, 100, kRed);
    const PixelArea area{5, 5, 10, 50};
    EXPECT_EQ(PreviewSizeFor(area, 32, 32), (core::Size{10, 32}));
    // Here the longer side, the height 50, is drawn at the preview width 10, and the width becomes
    // 10 * 10 / 50 = 2.
    EXPECT_EQ(RatioDrawSize(area, {10, 32}), (core::Size{2, 10}));
    const core::Image fill = FillPreview(picture, area, 32, 32, kT);
    EXPECT_EQ(fill, core::Image(10, 32, kRed)) << "fill stretches 10 x 50 to 10 x 32";
    const core::Image ratio = RatioPreview(picture, area, 32, 32, kT);
    ASSERT_EQ(ratio.width(), 10);
    ASSERT_EQ(ratio.height(), 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 10; ++x) EXPECT_EQ(ratio.pixel(x, y), x < 2 && y < 10 ? kRed : kT) << x << "," << y;
}

TEST(Fitting, TheRatioPreviewIsCutToTheIconHeight) {
    // A 64 x 16 icon: the tall area is drawn 25 x 50 and only its top 16 rows show.
    const core::Image picture = Blocks(50, 100);
    const PixelArea area{0, 0, 50, 100};
    EXPECT_EQ(PreviewSizeFor(area, 64, 16), (core::Size{50, 16}));
    // The height 100 is drawn at the preview width 50, halving the area to 25 x 50, which has more
    // rows than the icon's 16.
    EXPECT_EQ(RatioDrawSize(area, {50, 16}), (core::Size{25, 50}));
    const core::Image ratio = RatioPreview(picture, area, 64, 16, kT);
    ASSERT_EQ(ratio.width(), 50);
    ASSERT_EQ(ratio.height(), 16);
    EXPECT_EQ(ratio.pixel(0, 0), core::Rgb(0, 0, 40));
    // At half size, preview pixel (24, 15) covers source x 48..49 and y 30..31, inside block (4,
    // 3): (32, 36, 40).
    EXPECT_EQ(ratio.pixel(24, 15), core::Rgb(32, 36, 40));
    EXPECT_TRUE(AllTransparent(ratio, 25, 0, 50, 16));
}

TEST(Fitting, AnAreaSmallerThanTheIconIsTakenUnscaled) {
    const core::Image picture = Blocks(200, 200);
    const PixelArea area{37, 41, 20, 20};
    for (FitMode mode : {FitMode::Fill, FitMode::Ratio}) {
        // A 20 x 20 area fits inside 32 x 32, so both modes return the area's own pixels at its
        // own size.
        const core::Image preview = FitArea(picture, area, 32, 32, mode, kT);
        ASSERT_EQ(preview.width(), 20);
        ASSERT_EQ(preview.height(), 20);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x) EXPECT_EQ(preview.pixel(x, y), picture.pixel(37 + x, 41 + y));
    }
}

TEST(Fitting, AnImportedPreviewCoversTheTopLeftOfTheResizedIcon) {
    const core::Image previous = FromText({"rb",
                                           "br"}, kLegend);
    const core::Image preview(20, 20, core::Rgb(1, 2, 3));
    // The 2 x 2 previous image grows to 32 x 32, each of its pixels becoming a 16 x 16 square, and
    // the 20 x 20 preview covers x and y 0..19 of it.
    const core::Image icon = ImportedIcon(previous, preview, 32, 32);
    ASSERT_EQ(icon.width(), 32);
    ASSERT_EQ(icon.height(), 32);
    EXPECT_EQ(icon.pixel(19, 19), core::Rgb(1, 2, 3));
    EXPECT_EQ(icon.pixel(20, 0), kBlue) << "the right 12 columns keep the resized previous image";
    EXPECT_EQ(icon.pixel(31, 0), kBlue);
    EXPECT_EQ(icon.pixel(0, 20), kBlue) << "and so do the bottom 12 rows";
    EXPECT_EQ(icon.pixel(0, 31), kBlue);
    EXPECT_EQ(icon.pixel(31, 31), kRed);
}

TEST(ImportSession, ImportNeedsAnAreaChosenInThisOpening) {
    const core::Image picture = Blocks(320, 200);
    {
        ImportSession first(picture, 32, 32, kT);
        EXPECT_FALSE(first.result()) << "message 44";
        // Before any area is chosen, result() is empty and the previews are the icon size filled
        // with the transparent colour.
        EXPECT_EQ(first.fillPreview(), core::Image(32, 32, kT)) << "empty previews of the icon size";
        first.chooseArea({0, 0, 320, 200});
        first.setMode(FitMode::Ratio);
        ASSERT_TRUE(first.result());
        EXPECT_EQ(*first.result(), first.ratioPreview());
        first.setMode(FitMode::Fill);
        EXPECT_EQ(*first.result(), first.fillPreview());
    }
    // A new session over the same picture starts without an area, so nothing chosen in the first
    // one carries over.
    ImportSession reopened(picture, 32, 32, kT);
    EXPECT_FALSE(reopened.areaChosen());
    EXPECT_FALSE(reopened.result()) << "message 44 again after reopening";
    EXPECT_EQ(core::kMessageChooseAreaFirst, 44);
    reopened.chooseArea({300, 0, 30, 10});  // reaches past the picture: ignored
    // The right edge 300 + 30 = 330 lies past the picture's 320 columns.
    EXPECT_FALSE(reopened.areaChosen());
}

}  // namespace
}  // namespace gw::import
