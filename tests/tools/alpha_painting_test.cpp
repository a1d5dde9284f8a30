// Painting on an image that keeps alpha: every tool writes its colour with
// the alpha exactly (no blending), the eraser and the transparent colour
// paint clear pixels, the picker takes the alpha, and the family image gets
// exactly those values. On a keyed image the same colours paint opaque.
#include <gtest/gtest.h>

#include "tools/edit_session_family.h"
#include "tools/readout.h"

namespace gw::tools {
namespace {

using core::Rgba;
using core::StoredForm;

// Alpha values of 128 and 3 would expose any blending or rounding of the stored colour.
constexpr core::Color kHalfBlue = Rgba(10, 20, 200, 128);
constexpr core::Color kFaintRed = Rgba(250, 0, 0, 3);

// A session over an 8 x 8 image of `form` (cells of 40 units), every pixel
// opaque green; clear pixels start in the top row.
struct AlphaPaintingTest : ::testing::Test {
    core::Document doc;
    // doc is declared first, so it is built before the session that refers to it.
    EditSession session{doc};

    void open(StoredForm form) {
        core::FamilyImage image = core::EmptyFamilyImage(8, 8, form);
        image.pixels.assign(image.pixels.size(), core::OpaquePixel(core::Rgb(0, 255, 0)));
        // Indices 0 to 7 are row 0. A 0 pixel is clear, the same value the eraser test expects in
        // the family.
        for (int x = 0; x < 8; ++x) image.pixels[static_cast<std::size_t>(x)] = 0;  // row 0 clear
        core::IconFamily family;
        family.append(image);
        // An ASSERT failure here returns only from open, so the calling test goes on.
        ASSERT_TRUE(OpenFamily(session, std::move(family), "/icons/alpha.ico"));
    }
    // Centre of cell (x, y) at 40 units per cell: cell 2 lies at 100.
    static PointerEvent At(int button, int x, int y) { return {button, x * 40.0 + 20, y * 40.0 + 20}; }
    // Press, move and release are applied in that order. A click is a drag that starts and ends on
    // the same cell.
    void drag(Tool tool, int x0, int y0, int x1, int y1, int button = kLeftButton) {
        session.tools().select(tool);
        PointerController& pointer = session.tools().pointer();
        session.applyPointerResult(pointer.press(At(button, x0, y0)));
        session.applyPointerResult(pointer.move(At(button, x1, y1)));
        session.applyPointerResult(pointer.release(At(button, x1, y1)));
    }
    core::FamilyPixel stored(int x, int y) {
        // Commits the edited image first, so the family reflects the painting before it is read.
        doc.commitImage();
        return doc.family().image(doc.currentIndex()).at(x, y);
    }
};

TEST_F(AlphaPaintingTest, EveryToolWritesItsColourWithItsAlphaExactly) {
    struct Case {
        const char* name;
        Tool tool;
        int x0, y0, x1, y1;
        core::Color color;
        std::vector<std::pair<int, int>> painted;
    };
    // The flood fill starts at (6, 0) and must cover the whole clear row; its two ends are
    // checked.
    const Case cases[] = {
        {"pencil click", Tool::Pencil, 2, 3, 2, 3, kHalfBlue, {{2, 3}}},
        {"pencil on a clear pixel", Tool::Pencil, 4, 0, 4, 0, kFaintRed, {{4, 0}}},
        {"line", Tool::Line, 1, 5, 4, 5, kHalfBlue, {{1, 5}, {2, 5}, {3, 5}, {4, 5}}},
        {"filled rectangle", Tool::FilledRectangle, 1, 1, 2, 2, kFaintRed, {{1, 1}, {2, 1}, {1, 2}, {2, 2}}},
        {"flood fill of the clear row", Tool::FloodFill, 6, 0, 6, 0, kHalfBlue, {{0, 0}, {7, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case reopens a fresh image, so earlier cases leave no paint behind.
        open(StoredForm::Bits32);
        session.tools().setButtonColor(kLeftButton, c.color);
        drag(c.tool, c.x0, c.y0, c.x1, c.y1);
        for (const auto& [x, y] : c.painted) {
            EXPECT_EQ(doc.image().pixel(x, y), c.color) << x << "," << y;
            EXPECT_EQ(stored(x, y), core::FamilyPixelOf(c.color)) << x << "," << y;
        }
    }
}

TEST_F(AlphaPaintingTest, TheEraserAndTheTransparentColourPaintClearPixels) {
    open(StoredForm::Png);
    // The eraser turns an opaque green pixel into a clear one, stored as 0.
    drag(Tool::Eraser, 3, 3, 3, 3);
    EXPECT_EQ(doc.image().pixel(3, 3), core::kClearPixel);
    EXPECT_EQ(stored(3, 3), 0u);

    session.tools().setButtonColor(kRightButton, doc.transparentColor());
    drag(Tool::Pencil, 5, 5, 5, 5, kRightButton);
    EXPECT_EQ(stored(5, 5), 0u);
    // The neighbour keeps its opaque green, so the pencil painted one pixel only.
    EXPECT_EQ(stored(6, 5), core::OpaquePixel(core::Rgb(0, 255, 0)));
}

TEST_F(AlphaPaintingTest, ThePickerTakesTheAlphaAndTheReadOutShowsIt) {
    open(StoredForm::Bits32);
    session.tools().setButtonColor(kLeftButton, kHalfBlue);
    drag(Tool::Pencil, 2, 2, 2, 2);
    session.tools().setButtonColor(kLeftButton, core::Rgb(1, 2, 3));
    session.tools().select(Tool::Picker);
    // The press alone lets the picker take the colour under it.
    const PointerResult picked = session.tools().pointer().press(At(kLeftButton, 2, 2));
    EXPECT_EQ(session.tools().settings().leftColor, kHalfBlue);
    // The readout lists R, G, B and A, each on its own CRLF-ended line, then the colour's Rgb
    // value in decimal.
    EXPECT_EQ(picked.colorReadout, "R=10\r\nG=20\r\nB=200\r\nA=128\r\n" + std::to_string(core::Rgb(10, 20, 200)))
        << "a clear pixel reads A=0, an opaque one A=255";
}

TEST_F(AlphaPaintingTest, AKeyedImagePaintsTheColoursOpaque) {
    // Bits8 does not paint alpha: the half-transparent blue lands opaque, and the eraser writes
    // the transparent colour.
    open(StoredForm::Bits8);
    EXPECT_FALSE(doc.paintsAlpha());
    session.tools().setButtonColor(kLeftButton, kHalfBlue);
    drag(Tool::Pencil, 2, 3, 2, 3);
    EXPECT_EQ(doc.image().pixel(2, 3), core::Rgb(10, 20, 200));
    drag(Tool::Eraser, 4, 4, 4, 4);
    EXPECT_EQ(doc.image().pixel(4, 4), doc.transparentColor());
}

TEST(AlphaReadout, ColoursOfImagesWithAlphaReadWithA) {
    // With the third argument true an A line is added: 0 for a clear pixel, 255 for a plain Rgb
    // colour.
    EXPECT_EQ(ColorReadout("C ", static_cast<ReadColor>(core::kClearPixel), true), "R=0\r\nG=0\r\nB=0\r\nA=0\r\nC 0");
    EXPECT_EQ(ColorReadout("C ", core::Rgb(1, 0, 0), true), "R=1\r\nG=0\r\nB=0\r\nA=255\r\nC 1");
    // kNoColor gives the same readout with or without the alpha flag.
    EXPECT_EQ(ColorReadout("C ", kNoColor, true), ColorReadout("C ", kNoColor)) << "off the grid reads as before";
}

}  // namespace
}  // namespace gw::tools
