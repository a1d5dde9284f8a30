// Effects on an image of an icon family: a quarter turn of a non-square image
// swaps its sides in the document, the family image and the grid, and every
// effect covers images larger than 64 pixels.
#include <gtest/gtest.h>

#include <vector>

#include "effects/filters.h"
#include "effects/transforms.h"
#include "tools/edit_session.h"
#include "tools/edit_session_family.h"
#include "tools/text_picture.h"

namespace gw::tools {
namespace {

using core::FamilyImage;
using core::IconFamily;
using core::StoredForm;

using gw::testing::kClear;
using gw::testing::kRed;

// Icon size and cell size across and down.
std::vector<int> SizesOf(const core::GridGeometry& g) {
    return {g.iconWidth, g.iconHeight, g.cellWidth, g.cellHeight};
}

// Opens a family whose last image, `width` x `height` with a red pixel at its
// top right, is shown (after a 16-pixel image when `withSmallImage`). It is
// shown from the start, so that undo comes back to it.
struct FamilyEffectsTest : ::testing::Test {
    core::Document doc;
    EditSession session{doc};

    void open(int width, int height, bool withSmallImage) {
        IconFamily family;
        if (withSmallImage) family.append(core::EmptyFamilyImage(16, 16, StoredForm::Bits8));
        FamilyImage image = core::EmptyFamilyImage(width, height, StoredForm::Bits32);
        image.pixels[static_cast<std::size_t>(width - 1)] = core::OpaquePixel(kRed);
        family.append(std::move(image));
        const std::size_t last = family.size() - 1;
        ASSERT_TRUE(OpenFamily(session, std::move(family), "/icons/a.ico"));
        ASSERT_EQ(doc.currentIndex(), last);
    }
    const FamilyImage& shown() const { return doc.family().image(doc.currentIndex()); }
};

TEST_F(FamilyEffectsTest, AQuarterTurnOfANonSquareImageSwapsItsSides) {
    open(28, 20, true);
    session.transform(&effects::RotatePlus90);
    EXPECT_EQ(doc.image().width(), 20);
    EXPECT_EQ(doc.image().height(), 28);
    EXPECT_EQ(SizesOf(doc.geometry()), (std::vector<int>{20, 28, 16, 11}));
    EXPECT_EQ(doc.image().pixel(0, 0), kRed) << "the top right turns to the top left";
    EXPECT_EQ(doc.image().pixel(19, 27), core::kClearPixel);
    EXPECT_EQ(shown().width, 20);
    EXPECT_EQ(shown().height, 28);
    EXPECT_EQ(shown().at(0, 0), core::OpaquePixel(kRed));
    EXPECT_EQ(shown().at(1, 0), 0u) << "clear stays clear";
    EXPECT_EQ(doc.family().image(0).width, 16) << "the other image stays";

    ASSERT_TRUE(session.undo());
    EXPECT_EQ(SizesOf(doc.geometry()), (std::vector<int>{28, 20, 11, 16}));
    EXPECT_EQ(doc.image().pixel(27, 0), kRed);
    EXPECT_EQ(shown().width, 28);
    EXPECT_EQ(shown().height, 20);
    ASSERT_TRUE(session.redo());
    EXPECT_EQ(SizesOf(doc.geometry()), (std::vector<int>{20, 28, 16, 11}));

    session.transform(&effects::RotateMinus90);
    EXPECT_EQ(doc.image().width(), 28);
    EXPECT_EQ(doc.image().pixel(27, 0), kRed) << "a turn back gives the image back";
}

TEST_F(FamilyEffectsTest, EveryEffectCoversAnImageLargerThan64) {
    open(128, 128, false);
    ASSERT_EQ(doc.image().width(), 128);
    const core::Image start = doc.image();
    const std::vector<EditSession::Transform> transforms = {&effects::FlipHorizontal, &effects::FlipVertical,
                                                            &effects::RotatePlus90,   &effects::RotateMinus90,
                                                            &effects::ShiftUp,        &effects::ShiftDown,
                                                            &effects::ShiftLeft,      &effects::ShiftRight};
    for (const auto transform : transforms) {
        session.transform(transform);
        EXPECT_EQ(doc.image().width(), 128);
        EXPECT_EQ(doc.image().height(), 128);
        EXPECT_NE(doc.image(), start);
        ASSERT_TRUE(session.undo());
        EXPECT_EQ(doc.image(), start);
    }
    EXPECT_EQ(effects::RotatePlus90(start).pixel(0, 0), kRed);

    session.filter(&effects::Inverse);
    EXPECT_EQ(doc.image().pixel(127, 0), core::Rgb(0, 255, 255));
    EXPECT_EQ(doc.image().pixel(127, 127), core::Rgba(255, 255, 255, 0)) << "the colour turns, the alpha stays";
    EXPECT_EQ(shown().at(127, 0), core::OpaquePixel(core::Rgb(0, 255, 255)));
    ASSERT_TRUE(session.undo());
    session.filter(&effects::Sharpen);
    EXPECT_EQ(doc.image().pixel(127, 0), kRed) << "red beside clear pixels stays red";
    EXPECT_EQ(doc.image().pixel(127, 127), core::kClearPixel) << "a block of clear pixels stays clear";
    ASSERT_TRUE(session.undo());
    session.filter([](core::Image& image, const effects::Region& region, std::optional<core::Color>) {
        effects::Blur(image, region);
    });
    // The block of (126..127, 0..1), red and three clear pixels, is blurred
    // with premultiplied alpha: red spreads as red, its alpha thins out, and
    // no dark fringe appears.
    EXPECT_EQ(doc.image().pixel(127, 0), core::Rgba(255, 0, 0, 159));
    EXPECT_EQ(doc.image().pixel(126, 1), core::Rgba(255, 0, 0, 31));
}

}  // namespace
}  // namespace gw::tools
