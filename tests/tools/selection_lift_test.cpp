// Selections that move: on images with alpha and on images larger than 64
// pixels a drag inside a finished selection lifts its pixels, Enter or a
// click outside lands them, and flips and turns work on them alone; on the
// 1- to 24-bit images of at most 64 pixels the selection stays as it is.
#include <gtest/gtest.h>

#include <optional>

#include "effects/transforms.h"
#include "tools/edit_session.h"
#include "tools/memory_clipboard.h"
#include "tools/text_picture.h"

namespace gw::tools {
namespace {

using core::Rgba;
using core::StoredForm;
using gw::testing::kBlue;
using gw::testing::kClear;
using gw::testing::kRed;

// Alpha 128 gives a half-transparent red. The faint blue below, at alpha 40, is painted under a
// landing block to show which lifted pixels replace the cells below and which leave them alone.
constexpr core::Color kHalfRed = Rgba(255, 0, 0, 128);
constexpr core::Color kGlass = Rgba(0, 0, 255, 40);


// A session over one image of `side` pixels stored as `form`, every pixel
// `transparent` (the value Cut and Delete leave); the Region tool is on.
struct LiftSession {
    // The document comes before the session because members are built in declaration order, and
    // the session is built over this document.
    core::Document doc;
    EditSession session{doc};

    // The transparent colour is set before the picture is filled with it, so every pixel starts as
    // the value that Cut, Delete and a lift's hole leave. The pushUndo call records that blank
    // picture as the history's first entry.
    LiftSession(int side, StoredForm form, core::Color transparent) {
        doc.setTransparentColor(transparent);
        doc.setPicture(core::Image(side, side, transparent));
        doc.resetFamily(core::FamilyKind::Icon, form);
        session.pushUndo();
        session.tools().select(Tool::Region);
    }
    core::Image& image() { return doc.image(); }
    // Grid units of the middle of cell (x, y).
    PointerEvent at(int x, int y, int buttons = kLeftButton) const {
        // Cells are measured with the icon grid geometry for the current image size. Aiming at the
        // middle of a cell, for example 2.5 cell widths for column 2, keeps each event well inside
        // the intended cell.
        const core::GridGeometry g = core::GridGeometry::ForIcon(doc.image().width(), doc.image().height());
        return PointerEvent{buttons, (x + 0.5) * g.cellWidth, (y + 0.5) * g.cellHeight};
    }
    // The press, midpoint move, end move and release mimic a real drag. The midpoint uses integer
    // division, so a drag from (2, 2) to (10, 7) passes through cell (6, 4).
    GridFeedback drag(int x0, int y0, int x1, int y1) {
        session.press(at(x0, y0));
        session.move(at((x0 + x1) / 2, (y0 + y1) / 2));
        session.move(at(x1, y1));
        return session.release(at(x1, y1));
    }
    // Selects cells (x0, y0) .. (x1, y1), both included.
    void select(int x0, int y0, int x1, int y1) {
        drag(x0, y0, x1, y1);
        // A failed ASSERT here only returns from this helper, but it still marks the test as
        // failed before later checks run on a missing selection.
        ASSERT_TRUE(session.tools().selection().hasSelection());
    }
    const Selection& selection() const { return session.tools().selection(); }
    // Tests compare this count before and after an action to see how many undo steps it added.
    std::size_t steps() const { return doc.history().undoCount(); }
};

// A 32 x 32 image with alpha holding a 2 x 2 block: half-transparent red
// on top, a clear pixel and opaque blue below.
struct LiftTest : ::testing::Test {
    // The image is 32 x 32 with alpha, which the lift rule cases show is one of the kinds that
    // lift.
    LiftSession s{32, StoredForm::Bits32, core::kClearPixel};
    core::Image before;

    void SetUp() override {
        s.image().setPixel(2, 2, kHalfRed);
        s.image().setPixel(3, 2, kHalfRed);
        s.image().setPixel(3, 3, kBlue);
        // Finishing the edit and marking the document saved puts the block in the saved state.
        // Landing then makes the document modified, and undo makes it unmodified again.
        s.session.finishEdit();
        s.session.markSaved();
        before = s.image();
        s.select(2, 2, 3, 3);
    }
    // The block landed at (x, y) and its old place cleared.
    void expectMovedTo(int x, int y) {
        for (int py = 0; py < 32; ++py)
            for (int px = 0; px < 32; ++px) {
                const int bx = px - x, by = py - y;
                const bool inBlock = bx >= 0 && bx < 2 && by >= 0 && by < 2;
                const core::Color want = inBlock ? before.pixel(2 + bx, 2 + by) : core::kClearPixel;
                ASSERT_EQ(s.image().pixel(px, py), want) << px << "," << py;
            }
    }
};

TEST_F(LiftTest, ADragLiftsMovesAndFloatsOnUntilEnterLandsItAsOneUndoStep) {
    const std::size_t steps = s.steps();
    // The grab is at the block's own top-left cell, so the floating picture's top-left follows the
    // pointer to (10, 7).
    s.drag(2, 2, 10, 7);
    ASSERT_TRUE(s.selection().lifted());
    EXPECT_EQ(s.selection().floatingCell(), (core::CellPos{10, 7}));
    EXPECT_TRUE(s.selection().frameVisible()) << "it floats on, framed, after the release";
    EXPECT_EQ(s.image().pixel(2, 2), core::kClearPixel) << "the hole takes the transparent value";
    EXPECT_EQ(s.image().pixel(10, 7), core::kClearPixel) << "nothing lands before Enter";
    EXPECT_TRUE(s.doc.modified());

    // Dragging the floating picture again moves it by (2, 1) without adding an undo step. Only the
    // landing adds one.
    s.drag(10, 7, 12, 8);  // a second drag of the floating picture
    EXPECT_EQ(s.selection().floatingCell(), (core::CellPos{12, 8}));
    EXPECT_EQ(s.steps(), steps);

    EXPECT_TRUE(s.session.landFloating());
    EXPECT_FALSE(s.selection().floating());
    expectMovedTo(12, 8);
    EXPECT_EQ(s.steps(), steps + 1);
    EXPECT_FALSE(s.session.landFloating()) << "nothing floats any more";

    // One undo takes back the whole lift, move and landing. Since the image matches the saved
    // state, the document is no longer modified.
    ASSERT_TRUE(s.session.undo());
    EXPECT_EQ(s.image(), before);
    EXPECT_FALSE(s.doc.modified());
}

TEST_F(LiftTest, AClickOutsideLandsItAndDoesNothingElse) {
    // The grab is at the block's bottom-right cell (3, 3), so the drag to (20, 20) moves it by 17
    // cells and its top-left lands at (19, 19).
    s.drag(3, 3, 20, 20);
    const std::size_t steps = s.steps();
    // A press and release at (2, 30) falls outside the floating picture. It lands the picture and
    // starts no new selection.
    s.session.press(s.at(2, 30));
    s.session.release(s.at(2, 30));
    EXPECT_FALSE(s.selection().floating());
    EXPECT_FALSE(s.selection().hasSelection());
    expectMovedTo(19, 19);
    EXPECT_EQ(s.steps(), steps + 1);
}

TEST_F(LiftTest, WhollyTransparentLiftedPixelsLeaveTheCellsUnderThemAlone) {
    // A 2 x 2 patch of faint blue sits where the block will land. The expected values show the
    // half-red pixel replacing the faint blue rather than blending with it, and the block's clear
    // pixel leaving it as it is.
    s.image().fillRect(10, 10, 11, 11, kGlass);
    s.drag(2, 2, 10, 10);
    ASSERT_TRUE(s.session.landFloating());
    EXPECT_EQ(s.image().pixel(10, 10), kHalfRed);
    EXPECT_EQ(s.image().pixel(10, 11), kGlass) << "the clear pixel of the block is a hole";
    EXPECT_EQ(s.image().pixel(11, 11), kBlue);
}

TEST_F(LiftTest, UndoWhileItFloatsPutsThePixelsBack) {
    const std::size_t steps = s.steps();
    // The picture is still floating, so there is no landing step yet. Undo has to put the lifted
    // pixels back, and the step count returns to what it was before the drag.
    s.drag(2, 2, 15, 15);
    ASSERT_TRUE(s.session.undo());
    EXPECT_FALSE(s.selection().floating());
    EXPECT_EQ(s.image(), before);
    EXPECT_EQ(s.steps(), steps);
    EXPECT_FALSE(s.doc.modified());
}

TEST_F(LiftTest, AnotherToolCancelSelectAndSaveLandIt) {
    struct Case {
        const char* name;
        // Each case is a way of leaving the floating state, and each must land the picture as one
        // undo step.
        void (*leave)(EditSession&);
    };
    const Case cases[] = {
        {"another tool", [](EditSession& e) { e.tools().select(Tool::Pencil); }},
        {"Cancel Select", [](EditSession& e) { e.cancelSelection(); }},
        {"before a save", [](EditSession& e) { e.landLifted(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts afresh. The Region tool is chosen again because a previous case may
        // have switched to the Pencil, and the saved image is restored and reselected.
        s.session.tools().select(Tool::Region);
        s.image() = before;
        s.session.finishEdit();
        s.select(2, 2, 3, 3);
        // The drag moves the block by 4 cells, so expectMovedTo(6, 6) checks where it landed.
        s.drag(2, 2, 6, 6);
        const std::size_t steps = s.steps();
        c.leave(s.session);
        EXPECT_FALSE(s.selection().floating());
        expectMovedTo(6, 6);
        EXPECT_EQ(s.steps(), steps + 1);
        EXPECT_TRUE(s.doc.modified());
    }
}

TEST_F(LiftTest, ANewImageLeavesTheLiftedPixelsBehind) {
    s.drag(2, 2, 8, 8);
    // Starting a new image drops the floating pixels instead of landing them. The history starts
    // over with a single entry.
    s.session.newImage();
    EXPECT_FALSE(s.selection().floating());
    EXPECT_EQ(s.image(), core::Image(32, 32, core::kClearPixel));
    EXPECT_EQ(s.steps(), 1u);
}

TEST_F(LiftTest, FlipsAndShiftsWorkOnTheSelectionAlone) {
    constexpr core::Color kH = kHalfRed, kB = kBlue, kC = core::kClearPixel;
    struct Case {
        const char* name;
        EditSession::Transform apply;
        // The block's rows were half-red, half-red on top and clear, blue below. In the shift
        // cases the row or column that moves out comes back on the other side, so on a 2 x 2 block
        // a shift gives the same rows as the matching flip.
        core::Color landed[2][2];  // rows of the block after landing
    };
    const Case cases[] = {
        {"flip horizontally", &effects::FlipHorizontal, {{kH, kH}, {kB, kC}}},
        {"flip vertically", &effects::FlipVertical, {{kC, kB}, {kH, kH}}},
        {"shift up", &effects::ShiftUp, {{kC, kB}, {kH, kH}}},
        {"shift right", &effects::ShiftRight, {{kH, kH}, {kB, kC}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        s.session.tools().select(Tool::Region);
        s.image() = before;
        // A red pixel outside the selection shows whether the transform touched more than the
        // selection. A whole-image flip would carry it to (31, 0).
        s.image().setPixel(0, 0, kRed);  // outside the selection
        s.session.finishEdit();
        s.select(2, 2, 3, 3);
        // Transforming a selection lifts it in place, so the picture floats at the selection's own
        // cell (2, 2) until it is landed.
        s.session.transform(c.apply);
        ASSERT_TRUE(s.selection().floating());
        EXPECT_EQ(s.selection().floatingCell(), (core::CellPos{2, 2}));
        ASSERT_TRUE(s.session.landFloating());
        EXPECT_EQ(s.image().pixel(0, 0), kRed);
        EXPECT_EQ(s.image().pixel(31, 0), kC) << "the rest of the image stays where it is";
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 2; ++x) EXPECT_EQ(s.image().pixel(2 + x, 2 + y), c.landed[y][x]) << x << "," << y;
    }
}

TEST(LiftTurn, ATurnOfANonSquareSelectionSwapsItsSidesAroundItsCentre) {
    LiftSession s(32, StoredForm::Png, core::kClearPixel);
    // A 4 x 2 selection at (10, 10): its top row red, its bottom row blue.
    s.image().fillRect(10, 10, 13, 10, kRed);
    s.image().fillRect(10, 11, 13, 11, kBlue);
    s.session.finishEdit();
    s.select(10, 10, 13, 11);
    const std::size_t steps = s.steps();
    s.session.transform(&effects::RotatePlus90);  // counter-clockwise: the top row becomes the left column
    ASSERT_TRUE(s.selection().floating());
    // Turning about that centre gives a 2 x 4 picture spanning columns 11 to 12 and rows 9 to 12,
    // so its top-left is (11, 9). Column 11 gets the red that was the top row, and column 12 gets
    // the blue.
    EXPECT_EQ(s.selection().floatingCell(), (core::CellPos{11, 9}));
    EXPECT_EQ(s.selection().floating()->width(), 2);
    EXPECT_EQ(s.selection().floating()->height(), 4);
    ASSERT_TRUE(s.session.landFloating());
    EXPECT_EQ(s.steps(), steps + 1) << "the turn and the landing are one step";
    // The window checked is one cell wider than both shapes on each side. It also covers the old
    // cells (10, 10) and (13, 11), which the turn left clear.
    for (int y = 8; y < 14; ++y)
        for (int x = 9; x < 15; ++x) {
            const bool turned = x >= 11 && x < 13 && y >= 9 && y < 13;
            const core::Color want = !turned ? core::kClearPixel : x == 11 ? kRed : kBlue;
            EXPECT_EQ(s.image().pixel(x, y), want) << x << "," << y;
        }
}

TEST(LiftTurn, ATurnNearTheEdgeStaysInsideTheImage) {
    LiftSession s(32, StoredForm::Bits32, core::kClearPixel);
    // This selection spans columns 0 to 5 and rows 0 to 1, with its centre at (3, 1). Turned in
    // place it would span columns 2 to 3 and rows -2 to 3, so it is pushed down to row 0 while
    // keeping column 2.
    s.select(0, 0, 5, 1);  // 6 x 2 at the top edge
    s.session.transform(&effects::RotateMinus90);
    ASSERT_TRUE(s.selection().floating());
    EXPECT_EQ(s.selection().floatingCell(), (core::CellPos{2, 0})) << "moved down to fit, centred across";
}

// Which images lift, and what their hole takes.
TEST(LiftRule, ImagesWithAlphaOrLargerThan64LiftTheOthersKeepTheMessage) {
    struct Case {
        int side;
        StoredForm form;
        core::Color transparent;
        bool lifts;
    };
    // The cases show that an 8-bit image of 32 pixels and a 24-bit image of exactly 64 pixels do
    // not lift. A 24-bit image of 96 pixels lifts, and so do 32-bit and PNG images whatever their
    // size. The hole always takes the document's transparent colour.
    const Case cases[] = {
        {32, StoredForm::Bits8, kClear, false},  {64, StoredForm::Bits24, kClear, false},
        {96, StoredForm::Bits24, kClear, true},  {32, StoredForm::Bits32, core::kClearPixel, true},
        {16, StoredForm::Png, core::kClearPixel, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.side << " px, " << core::BitsOf(c.form) << " bits");
        LiftSession s(c.side, c.form, c.transparent);
        s.image().setPixel(1, 1, kRed);
        s.session.finishEdit();
        const core::Image before = s.image();
        s.select(1, 1, 2, 2);
        EXPECT_EQ(s.session.liftRule().lifts, c.lifts);
        EXPECT_EQ(s.session.liftRule().hole, c.transparent);

        // Pressing inside the selection at (1, 1) and moving to (4, 4) is a three-cell drag of the
        // selection. It lifts only where the rule allows.
        s.session.press(s.at(1, 1));
        const GridFeedback r = s.session.move(s.at(4, 4));
        s.session.release(s.at(4, 4));
        EXPECT_EQ(s.selection().lifted(), c.lifts);
        if (!c.lifts) {
            EXPECT_EQ(s.image(), before) << "nothing moves";
            EXPECT_TRUE(s.selection().hasSelection()) << "the selection stays";
            continue;
        }
        // Only the red pixel was outside the transparent colour, so after lifting its cell shows
        // the hole value, and landing puts the red at (4, 4).
        EXPECT_EQ(s.image().pixel(1, 1), c.transparent);
        ASSERT_TRUE(s.session.landFloating());
        EXPECT_EQ(s.image().pixel(4, 4), kRed);
    }
}

TEST(LiftRule, OnSmallKeyedImagesAFlipWithASelectionFlipsTheWholeImage) {
    // On this small 8-bit image the selection does not lift. Instead the flip moves the red corner
    // pixel from (0, 0) to (31, 0), and the selection frame goes away.
    LiftSession s(32, StoredForm::Bits8, kClear);
    s.image().setPixel(0, 0, kRed);
    s.session.finishEdit();
    s.select(4, 4, 6, 6);
    s.session.transform(&effects::FlipHorizontal);
    EXPECT_FALSE(s.selection().frameVisible());
    EXPECT_EQ(s.image().pixel(31, 0), kRed);
}

TEST(LiftClipboard, CopyAndPasteKeepAlphaBetweenImagesOfDifferentSizes) {
    gw::testing::MemoryClipboard clipboard;
    LiftSession from(32, StoredForm::Bits32, core::kClearPixel);
    from.image().setPixel(5, 5, kHalfRed);
    from.image().setPixel(6, 5, kGlass);
    from.session.finishEdit();
    // The copy covers columns 5 to 7 of row 5: half red, faint blue and one clear pixel.
    from.select(5, 5, 7, 5);
    from.session.copy(clipboard);
    ASSERT_TRUE(clipboard.held);

    // The target image is 128 x 128, larger than the 64-pixel limit, so the paste floats. The
    // expected pixels show it landed at the top left after the click at (0, 0), with each alpha
    // value kept exactly rather than blended or keyed.
    LiftSession into(128, StoredForm::Bits32, core::kClearPixel);
    into.session.paste(clipboard, {});
    ASSERT_TRUE(into.selection().floating());
    into.session.press(into.at(0, 0));
    into.session.release(into.at(0, 0));
    EXPECT_EQ(into.image().pixel(0, 0), kHalfRed);
    EXPECT_EQ(into.image().pixel(1, 0), kGlass);
    EXPECT_EQ(into.image().pixel(2, 0), core::kClearPixel);
}

}  // namespace
}  // namespace gw::tools
