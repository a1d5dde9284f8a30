/*
 * These tests drive the rectangular selection on a 32 x 32 image through PointerController with
 * the Selection plugged into it, as the main window does. The fixture feeds every PointerResult
 * through take, which counts undo pushes and collects message numbers, so each test can check what
 * the window would do. In the fixture's own event coordinates a cell is 10 grid units. The tests
 * cover dragging out a selection, Select All, and Copy, Cut and Delete against a MemoryClipboard
 * that can be made busy. They also cover pasting a floating picture that is moved in whole cells
 * and dropped, the crawling frame's timer, filters, and the Edit menu states computed from the
 * history and the selection.
 */
#include "tools/selection.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tools/edit_states.h"
#include "tools/pointer_controller.h"
#include "tools/memory_clipboard.h"
#include "tools/text_picture.h"

namespace gw::tools {
namespace {

using gw::testing::FromText;
using gw::testing::Legend;
using gw::testing::ToText;

using gw::testing::kBlue;
using gw::testing::kClear;
using gw::testing::kGreen;
using gw::testing::kPrimaryLegend;
using gw::testing::kRed;


// The grid's pointer handlers with the selection plugged in, as the main
// window wires them; results are collected as the window would act on them.
struct SelectionTest : ::testing::Test {
    // The image is declared first so that it exists when the controller and the selection are
    // built over it.
    core::Image image{32, 32, kClear};
    PointerController ctl{image};
    Selection sel{image};
    gw::testing::MemoryClipboard clipboard;
    // This counts undo steps requested by results passed through take. Tests check it to confirm
    // that Copy, Cut, Delete and a drop each ask for exactly one step.
    int undoSteps = 0;
    std::vector<int> messages;

    void SetUp() override {
        // Selection hooks are plugged in before the Region tool is chosen and selection mode is
        // entered, so that pointer events reach the selection.
        ctl.setSelectionHooks(&sel);
        ctl.setTool(Tool::Region);
        take(sel.enterSelectionMode());
    }
    PointerResult take(PointerResult r) {
        // A bool pushUndo adds 0 or 1 to the count. The result is returned unchanged so calls can
        // be wrapped in place.
        undoSteps += r.pushUndo;
        if (r.message) messages.push_back(*r.message);
        return r;
    }
    // Grid units of the middle of cell (px, py).
    static PointerEvent At(int px, int py, int buttons = kLeftButton) {
        // Here a cell is 10 units wide and tall, with no geometry lookup. At(2, 2) is the point
        // (25, 25), and cell (2, 2) starts at (20, 20).
        return PointerEvent{buttons, px * 10 + 5.0, py * 10 + 5.0};
    }
    // The moves reuse the press's buttons, so a drag is held from start to end. The midpoint move
    // makes it pass through the cells in between.
    void drag(PointerEvent from, PointerEvent to) {
        take(ctl.press(from));
        take(ctl.move(PointerEvent{from.buttons, (from.x + to.x) / 2, (from.y + to.y) / 2}));
        take(ctl.move(PointerEvent{from.buttons, to.x, to.y}));
        take(ctl.release(to));
    }
    // Both corners are included, so paint(2, 2, 3, 2, ...) colours two pixels.
    void paint(int x0, int y0, int x1, int y1, core::Color c) { image.fillRect(x0, y0, x1, y1, c); }
};

TEST_F(SelectionTest, DragSelectsFromCellToCellEitherWay) {
    for (const bool reversed : {false, true}) {
        SCOPED_TRACE(reversed ? "from (5,4) to (2,2)" : "from (2,2) to (5,4)");
        take(sel.enterSelectionMode());
        // Either direction must give the same rectangle.
        if (reversed) drag(At(5, 4), At(2, 2));
        else drag(At(2, 2), At(5, 4));
        ASSERT_TRUE(sel.hasSelection());
        // Selected and copied are given as left, top, right and bottom with the last two
        // exclusive. {2, 2, 6, 5} covers columns 2 to 5 and rows 2 to 4.
        EXPECT_EQ(sel.finished()->selected, (core::IntRect{2, 2, 6, 5}));
        EXPECT_EQ(sel.finished()->copied, (core::IntRect{2, 2, 6, 5}));
        // The lifted rectangle is in grid units: 4 cells by 3 cells at 10 units each gives 40 by
        // 30 from (20, 20).
        EXPECT_EQ(sel.finished()->lifted, (FrameRect{20, 20, 40, 30}));
        EXPECT_EQ(sel.frame(), (FrameRect{19, 19, 42, 32})) << "the frame stands one unit outside the cells";
        EXPECT_TRUE(sel.liftedCopyVisible());
        // The effect region names the first and last cells, both included, so columns 2 to 5
        // become 2 and 5.
        EXPECT_EQ(sel.effectRegion(), (effects::Region{2, 2, 5, 4}));
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(SelectionTest, DragInsideTheAnchorCellSelectsThatPixel) {
    // The press and release fall in the same cell (2, 2) but at different points. The pointer
    // moves off the anchor, which is that cell's corner at (20, 20), so the single pixel is
    // selected rather than the click being refused.
    take(ctl.press(PointerEvent{kLeftButton, 22, 23}));
    take(ctl.move(PointerEvent{kLeftButton, 27, 28}));
    take(ctl.release(PointerEvent{kLeftButton, 27, 28}));
    ASSERT_TRUE(sel.hasSelection());
    EXPECT_EQ(sel.finished()->selected, (core::IntRect{2, 2, 3, 3}));
    EXPECT_EQ(sel.finished()->lifted, (FrameRect{20, 20, 10, 10}));
    EXPECT_TRUE(messages.empty());
}

TEST_F(SelectionTest, ClickWithoutDragShowsMessage23AndStartsAgain) {
    // A press and release with no move in between is refused with message 23. Selection mode
    // starts over, crawling but without a frame.
    take(ctl.press(At(3, 3)));
    const PointerResult r = take(ctl.release(At(3, 3)));
    EXPECT_EQ(messages, std::vector<int>{23});
    EXPECT_TRUE(r.enteredSelectionMode);
    EXPECT_FALSE(sel.frameVisible());
    EXPECT_FALSE(sel.hasSelection());
    EXPECT_TRUE(sel.crawling());
}

TEST_F(SelectionTest, PointerOnTheAnchorLineLeavesThatAxisAlone) {
    take(ctl.press(PointerEvent{kLeftButton, 25, 25}));         // anchor (20, 20)
    take(ctl.move(PointerEvent{kLeftButton, 20, 45}));          // x exactly on the anchor
    // The x coordinate equals the anchor's 20, so the width stays 0. The y coordinate of 45 lies
    // in cell 4, so the height runs from 20 to that cell's far edge at 50.
    EXPECT_EQ(sel.frame().width, 0);
    EXPECT_EQ(sel.frame().height, 30);
    // With one axis still at zero width the release is refused, just like a plain click.
    take(ctl.release(PointerEvent{kLeftButton, 20, 45}));
    EXPECT_EQ(messages, std::vector<int>{23});
}

TEST_F(SelectionTest, DragBeyondTheGridIsHeldInside) {
    // The pointer far outside is held to the last cell, so the selection ends at the grid's edge
    // of 32. A negative pointer is held at 0.
    drag(At(30, 30), PointerEvent{kLeftButton, 900, 900});
    EXPECT_EQ(sel.finished()->selected, (core::IntRect{30, 30, 32, 32}));
    EXPECT_EQ(sel.finished()->copied, (core::IntRect{30, 30, 32, 32}));
    drag(At(1, 1), PointerEvent{kLeftButton, -35, -200});
    EXPECT_EQ(sel.finished()->selected, (core::IntRect{0, 0, 2, 2}));
    EXPECT_EQ(sel.finished()->copied, (core::IntRect{0, 0, 2, 2}));
}

TEST(SelectAll, CoversTheWholeImageAtEverySize) {
    // The sizes include non-square, 1 x 1 and long thin images, to show that Select All always
    // uses the image's own width and height.
    for (const auto& [w, h] : std::vector<std::pair<int, int>>{{32, 32}, {16, 16}, {48, 48}, {64, 64}, {24, 40},
                                                               {3, 3}, {1, 1}, {64, 4}}) {
        SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
        core::Image image(w, h, kClear);
        Selection sel(image);
        const PointerResult r = sel.selectAll();
        EXPECT_TRUE(r.enteredSelectionMode);
        EXPECT_FALSE(r.message);
        ASSERT_TRUE(sel.hasSelection());
        EXPECT_EQ(sel.finished()->selected, (core::IntRect{0, 0, w, h}));
        EXPECT_EQ(sel.finished()->copied, (core::IntRect{0, 0, w, h}));
        // The effect region is inclusive, so it ends one cell short of the exclusive selected
        // rectangle.
        EXPECT_EQ(sel.effectRegion(), (effects::Region{0, 0, w - 1, h - 1})) << "the filters cover it all";
    }
}

TEST_F(SelectionTest, SelectAllCopiesTheWholeIcon) {
    // A red top row makes the clipboard comparison depend on the real contents, not only the size.
    paint(0, 0, 31, 0, kRed);
    take(sel.selectAll());
    take(sel.copy(clipboard, kClear));
    ASSERT_TRUE(clipboard.held);
    EXPECT_EQ(*clipboard.held, image);
}

TEST_F(SelectionTest, DeleteClearsExactlyTheSelectionWithOneUndoStep) {
    image.fill(kRed);
    // The selection covers columns 1 to 2 and rows 1 to 3. Every pixel of the red image is then
    // checked, so anything cleared outside it would fail.
    drag(At(1, 1), At(2, 3));
    const core::Image before = image;
    const PointerResult r = take(sel.deleteSelection(kClear));
    EXPECT_EQ(undoSteps, 1);
    EXPECT_TRUE(r.imageModified && r.repaintAll && r.enteredSelectionMode);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const bool inside = x >= 1 && x <= 2 && y >= 1 && y <= 3;
            EXPECT_EQ(image.pixel(x, y), inside ? kClear : kRed) << x << "," << y;
        }
    // After a delete, selection mode starts again with no frame and no selection.
    EXPECT_FALSE(sel.frameVisible()) << "selection mode starts again";
    EXPECT_FALSE(sel.hasSelection());
    EXPECT_NE(image, before);
}

TEST_F(SelectionTest, CopyPutsThePixelsOnTheClipboardAndAddsAnUnchangedUndoStep) {
    paint(2, 2, 3, 2, kRed);
    paint(2, 3, 3, 3, kBlue);
    // The selection is 3 x 2, one column wider than the painted cells, so the clipboard text ends
    // each row with a clear pixel.
    drag(At(2, 2), At(4, 3));
    const core::Image before = image;
    const PointerResult r = take(sel.copy(clipboard, kClear));
    // Copy asks for an undo step although the image is unchanged, and it ends the selection.
    EXPECT_EQ(undoSteps, 1);
    EXPECT_FALSE(r.imageModified);
    EXPECT_EQ(image, before);
    ASSERT_TRUE(clipboard.held);
    EXPECT_EQ(ToText(*clipboard.held, kPrimaryLegend), (std::vector<std::string>{"rr.", "bb."}));
    EXPECT_FALSE(sel.hasSelection());
}

TEST_F(SelectionTest, CutClearsAfterTheClipboardHasThePixels) {
    paint(0, 0, 1, 1, kGreen);
    drag(At(0, 0), At(1, 1));
    take(sel.cut(clipboard, kClear));
    // The clipboard still shows green, so it received the pixels before the cells were cleared.
    EXPECT_EQ(ToText(*clipboard.held, kPrimaryLegend), (std::vector<std::string>{"gg", "gg"}));
    EXPECT_EQ(image.pixel(0, 0), kClear);
    EXPECT_EQ(image.pixel(1, 1), kClear);
    EXPECT_EQ(undoSteps, 1);
}

TEST_F(SelectionTest, BusyClipboardLeavesEverythingAsItWas) {
    paint(0, 0, 31, 31, kRed);
    clipboard.held = FromText({"b"}, kPrimaryLegend);
    drag(At(0, 0), At(3, 3));
    // While the clipboard reports busy, Copy and Cut must both fail as a whole: no undo step, no
    // change to the image or to the old clipboard picture, and the selection left ready to retry.
    clipboard.busy = true;
    const core::Image before = image;
    for (const bool cutting : {false, true}) {
        const PointerResult r = take(cutting ? sel.cut(clipboard, kClear) : sel.copy(clipboard, kClear));
        EXPECT_FALSE(r.pushUndo || r.imageModified || r.enteredSelectionMode);
        EXPECT_EQ(image, before);
        EXPECT_EQ(ToText(*clipboard.held, kPrimaryLegend), std::vector<std::string>{"b"}) << "the old clipboard stays";
        EXPECT_TRUE(sel.hasSelection()) << "the selection stays, ready to try again";
    }
    EXPECT_EQ(undoSteps, 0);
    clipboard.busy = false;
    // Once the clipboard is free, the same selection cuts normally. The selection spans columns 0
    // to 3, so the held picture is 4 wide and the pixel at (3, 3) is cleared.
    take(sel.cut(clipboard, kClear));
    EXPECT_EQ(clipboard.held->width(), 4);
    EXPECT_EQ(image.pixel(3, 3), kClear);
}

TEST_F(SelectionTest, CommandsWithoutASelectionDoNothing) {
    const core::Image before = image;
    // Without a selection none of the three commands touches the clipboard, which the write count
    // confirms.
    for (const PointerResult& r : {sel.copy(clipboard, kClear), sel.cut(clipboard, kClear), sel.deleteSelection(kClear)}) {
        EXPECT_FALSE(r.pushUndo || r.imageModified || r.enteredSelectionMode);
    }
    EXPECT_EQ(clipboard.writes, 0);
    EXPECT_EQ(image, before);
}

TEST_F(SelectionTest, RightClickOnTheLiftedCopyOpensTheMenuOtherClicksExplain) {
    drag(At(2, 2), At(5, 5));
    // A right press inside the lifted copy asks for the context menu. A left click there gives
    // message 26 instead and keeps the selection.
    PointerResult r = take(ctl.press(At(3, 3, kRightButton)));
    EXPECT_TRUE(r.contextMenu);
    take(ctl.release(At(3, 3, kRightButton)));
    r = take(ctl.press(At(3, 3, kLeftButton)));
    EXPECT_FALSE(r.contextMenu);
    take(ctl.release(At(3, 3)));
    EXPECT_EQ(messages, std::vector<int>{26});
    EXPECT_TRUE(sel.hasSelection()) << "the selection and its frame stay put";
    // A 4 x 4 cell selection is 40 units, so its frame is 42 units from (19, 19).
    EXPECT_EQ(sel.frame(), (FrameRect{19, 19, 42, 42}));
    // A drag starting outside the current selection replaces it with a new one.
    drag(At(10, 10), At(11, 11));
    EXPECT_EQ(sel.finished()->selected, (core::IntRect{10, 10, 12, 12})) << "a press outside starts a new selection";
}

// --- paste

struct PasteTest : SelectionTest {
    std::vector<std::pair<int, int>> fitCalls;
    std::optional<core::Image> fitAnswer;
    // The fit callback records the size it was asked to fit to and returns fitAnswer. That is
    // empty by default, which acts as a cancelled fit.
    FitPicture fit = [this](const core::Image&, int w, int h) {
        fitCalls.emplace_back(w, h);
        return fitAnswer;
    };
    core::Image square(int side, core::Color c) const { return core::Image(side, side, c); }
};

TEST_F(PasteTest, A16PictureFloatsTopLeftAndAClickDropsItAtPixelZero) {
    clipboard.held = square(16, kRed);
    const PointerResult r = take(sel.paste(clipboard, kClear, fit));
    EXPECT_TRUE(r.imageModified && r.enteredSelectionMode && r.selectionChanged);
    ASSERT_TRUE(sel.floating());
    // The picture floats at the top left with a frame 164 units square, four more than the
    // picture's 160. A 16 x 16 picture fits the 32 x 32 image, so fit is never called.
    EXPECT_EQ(sel.frame(), (FrameRect{0, 0, 164, 164}));
    EXPECT_EQ(sel.floatingCell(), (gw::core::CellPos{0, 0}));
    EXPECT_TRUE(fitCalls.empty());
    EXPECT_EQ(image.pixel(0, 0), kClear) << "nothing is in the image before the drop";

    // Hover moves with no buttons get the hand cursor only over the floating picture, which covers
    // cells 0 to 15.
    EXPECT_TRUE(take(ctl.move(At(3, 3, 0))).handCursor);
    EXPECT_FALSE(take(ctl.move(At(20, 20, 0))).handCursor);
    // A click inside the picture drops it where it floats. The drop is the only undo step of the
    // paste.
    take(ctl.press(At(4, 4)));
    const PointerResult drop = take(ctl.release(At(4, 4)));
    EXPECT_TRUE(drop.pushUndo && drop.repaintAll && drop.enteredSelectionMode);
    EXPECT_FALSE(sel.floating());
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) EXPECT_EQ(image.pixel(x, y), x < 16 && y < 16 ? kRed : kClear) << x << "," << y;
    EXPECT_EQ(undoSteps, 1);
}

TEST_F(PasteTest, TransparentPastedPixelsLeaveTheImageAlone) {
    image.fill(kBlue);
    // Clear pixels in the pasted picture are holes. The blue below them survives, and so do row 3
    // and column 3, which the 3 x 3 picture does not reach.
    clipboard.held = FromText({"r.r",
                               ".r.",
                               "r.r"}, kPrimaryLegend);
    take(sel.paste(clipboard, kClear, fit));
    take(ctl.press(At(0, 0)));
    take(ctl.release(At(0, 0)));
    core::Image corner(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) corner.setPixel(x, y, image.pixel(x, y));
    EXPECT_EQ(ToText(corner, kPrimaryLegend), (std::vector<std::string>{"rbrb",
                                                                 "brbb",
                                                                 "rbrb",
                                                                 "bbbb"}));
}

TEST_F(PasteTest, TheDragMovesInWholeCellsKeepingTheGrabOffset) {
    clipboard.held = FromText({"rg",
                               "bb"}, kPrimaryLegend);
    take(sel.paste(clipboard, kClear, fit));
    // The press lands in the picture's cell (0, 0). A move within that same cell leaves it in
    // place.
    take(ctl.press(PointerEvent{kLeftButton, 6, 7}));
    PointerResult r = take(ctl.move(PointerEvent{kLeftButton, 7, 8}));  // same cell: nothing moves
    EXPECT_FALSE(r.selectionChanged);
    EXPECT_TRUE(sel.frameVisible());
    // The point (37, 18) is in cell (3, 1). The picture keeps its grab offset, so its top-left
    // moves there, and the frame and its crawling are hidden until the drop.
    r = take(ctl.move(PointerEvent{kLeftButton, 37, 18}));
    EXPECT_TRUE(r.selectionChanged);
    EXPECT_FALSE(sel.frameVisible()) << "the frame hides while the picture is dragged";
    EXPECT_FALSE(sel.crawling());
    EXPECT_EQ(sel.floatingCell(), (gw::core::CellPos{3, 1}));
    take(ctl.release(PointerEvent{kLeftButton, 37, 18}));
    EXPECT_EQ(image.pixel(3, 1), kRed);
    EXPECT_EQ(image.pixel(4, 1), kGreen);
    EXPECT_EQ(image.pixel(3, 2), kBlue);
    EXPECT_EQ(image.pixel(0, 0), kClear);
    EXPECT_TRUE(sel.crawling()) << "after the drop selection mode starts again";
}

TEST_F(PasteTest, ADropPartlyOffTheGridKeepsOnlyThePartInside) {
    // Each pixel encodes its own position, so a clipped drop shows exactly which part landed.
    core::Image picture(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) picture.setPixel(x, y, core::Rgb(x, y, 7));
    clipboard.held = picture;
    take(sel.paste(clipboard, kClear, fit));
    take(ctl.press(PointerEvent{kLeftButton, 5, 5}));
    take(ctl.move(PointerEvent{kLeftButton, -95, -45}));  // frame at (-100, -50)
    // With the picture's top-left at (-9, -4), picture pixel (x + 9, y + 4) lands on (x, y). Only
    // x below 7 and y below 12 fall inside, and everything else is dropped.
    EXPECT_EQ(sel.floatingCell(), (gw::core::CellPos{-9, -4}));
    take(ctl.release(PointerEvent{kLeftButton, -95, -45}));
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const bool covered = x < 7 && y < 12;
            EXPECT_EQ(image.pixel(x, y), covered ? core::Rgb(x + 9, y + 4, 7) : kClear) << x << "," << y;
        }

    // And off the far corner.
    take(sel.paste(clipboard, kClear, fit));
    take(ctl.press(PointerEvent{kLeftButton, 5, 5}));
    take(ctl.move(PointerEvent{kLeftButton, 305, 295}));
    take(ctl.release(PointerEvent{kLeftButton, 305, 295}));
    // At (30, 29) only a 2 x 3 corner lands. Pixel (31, 31) receives picture pixel (1, 2).
    EXPECT_EQ(sel.floatingCell(), (gw::core::CellPos{30, 29}));
    EXPECT_EQ(image.pixel(30, 29), core::Rgb(0, 0, 7));
    EXPECT_EQ(image.pixel(31, 31), core::Rgb(1, 2, 7));
}

TEST_F(PasteTest, WithoutAPictureNothingChanges) {
    // An earlier paste, dropped: its picture must not come back.
    clipboard.held = square(4, kRed);
    // An earlier paste is dropped and a selection is made, so the empty paste that follows has
    // state it could wrongly disturb.
    take(sel.paste(clipboard, kClear, fit));
    take(ctl.press(At(0, 0)));
    take(ctl.release(At(0, 0)));
    drag(At(8, 8), At(9, 9));
    clipboard.held.reset();
    const core::Image before = image;
    // With nothing on the clipboard, paste reports no change and leaves the selection as it was.
    const PointerResult r = take(sel.paste(clipboard, kClear, fit));
    EXPECT_FALSE(r.imageModified || r.enteredSelectionMode || r.selectionChanged || r.pushUndo);
    EXPECT_FALSE(sel.floating());
    EXPECT_TRUE(sel.hasSelection()) << "the selection is untouched";
    // A click elsewhere afterwards must not bring back the earlier picture, so the image stays as
    // it was.
    take(ctl.press(At(20, 20)));
    take(ctl.release(At(20, 20)));
    EXPECT_EQ(image, before);
}

TEST_F(PasteTest, ALargerPictureIsFittedFirstAndCancelLeavesNothingFloating) {
    clipboard.held = core::Image(300, 200, kRed);
    const core::Image before = image;
    // A 300 x 200 picture is larger than the image, so fit is asked for the image's 32 x 32. The
    // empty answer leaves nothing floating.
    PointerResult r = take(sel.paste(clipboard, kClear, fit));
    EXPECT_EQ(fitCalls, (std::vector<std::pair<int, int>>{{32, 32}}));
    EXPECT_FALSE(sel.floating());
    EXPECT_TRUE(r.imageModified) << "a cancelled import still counts as a change";
    EXPECT_EQ(image, before);

    // When fit returns a 32 x 20 picture, that picture floats in place of the clipboard's. Its
    // frame is again four units larger, at 324 by 204.
    fitAnswer = core::Image(32, 20, kGreen);
    r = take(sel.paste(clipboard, kClear, fit));
    ASSERT_TRUE(sel.floating());
    EXPECT_EQ(sel.floating()->width(), 32);
    EXPECT_EQ(sel.floating()->height(), 20);
    EXPECT_EQ(sel.frame(), (FrameRect{0, 0, 324, 204}));
}

TEST_F(PasteTest, AnotherToolDiscardsTheFloatingPictureAndRedrawsAtOnce) {
    clipboard.held = square(4, kRed);
    take(sel.paste(clipboard, kClear, fit));
    const core::Image before = image;
    // Reset discards the floating picture and stops the frame. Its result asks for a full repaint
    // so the picture disappears at once.
    const PointerResult r = sel.reset();
    EXPECT_TRUE(r.repaintAll && r.selectionChanged);
    EXPECT_FALSE(sel.floating());
    EXPECT_FALSE(sel.crawling());
    ctl.setTool(Tool::Pencil);
    take(ctl.press(At(20, 20)));
    take(ctl.release(At(20, 20)));
    EXPECT_EQ(image.pixel(0, 0), kClear) << "the discarded picture never lands";
    EXPECT_NE(image, before) << "the pencil drew";
}

TEST_F(PasteTest, CancelSelectDiscardsTheFloatingPictureAndKeepsTheTool) {
    clipboard.held = square(4, kRed);
    take(sel.paste(clipboard, kClear, fit));
    // Cancel Select also discards the picture, but the Region tool stays on and crawling remains.
    // A later click at (0, 0) must not drop anything.
    const PointerResult r = sel.cancelSelect();
    EXPECT_FALSE(r.enteredSelectionMode);
    EXPECT_TRUE(r.repaintAll);
    EXPECT_FALSE(sel.floating());
    EXPECT_TRUE(sel.crawling());
    take(ctl.press(At(0, 0)));
    take(ctl.release(At(0, 0)));
    EXPECT_EQ(image.pixel(0, 0), kClear);
}

TEST_F(PasteTest, FiltersWorkOnTheCellsUnderTheFloatingPicture) {
    clipboard.held = square(3, kRed);
    take(sel.paste(clipboard, kClear, fit));
    // The effect region is the inclusive range of cells under the 3 x 3 picture at the top left.
    EXPECT_EQ(sel.effectRegion(), (effects::Region{0, 0, 2, 2}));
    take(ctl.press(At(0, 0)));
    take(ctl.move(At(5, 4)));
    // While the picture is dragged its frame is hidden, so filters fall back to the whole image.
    EXPECT_EQ(sel.effectRegion(), effects::WholeImage(image)) << "no frame while dragged";
}

// --- the frame, the timer and the Edit states

TEST_F(SelectionTest, TheFrameCrawlsOnlyWhileTheRegionToolIsOn) {
    // A tick reports whether the frame needs repainting. The dash pattern alternates between two
    // states, so two ticks bring back the first.
    EXPECT_FALSE(sel.tick()) << "no frame to repaint yet";
    drag(At(1, 1), At(3, 3));
    const FrameDash first = sel.frameDash();
    EXPECT_TRUE(sel.tick());
    EXPECT_NE(sel.frameDash(), first);
    EXPECT_TRUE(sel.tick());
    EXPECT_EQ(sel.frameDash(), first);
    take(sel.reset());
    EXPECT_FALSE(sel.tick());
}

TEST_F(SelectionTest, AFilterKeepsTheFrameAndHidesTheLiftedCopy) {
    drag(At(1, 1), At(4, 2));
    // After a filter, the frame and the effect region stay, so repeated filters hit the same
    // cells. Only the lifted copy is hidden.
    take(sel.filterApplied());
    EXPECT_TRUE(sel.frameVisible());
    EXPECT_FALSE(sel.liftedCopyVisible());
    EXPECT_EQ(sel.effectRegion(), (effects::Region{1, 1, 4, 2})) << "a second filter works on the same region";
    EXPECT_TRUE(sel.hasSelection());
}

TEST_F(SelectionTest, EditStatesFollowTheSelectionAndTheClipboard) {
    // A history with a single entry gives nothing to undo or redo. The third argument is false
    // here and true afterwards, and only with true are Paste and Clear Clipboard on.
    core::UndoHistory history;
    history.push(image);
    EditStates s = ComputeEditStates(history, sel, false);
    EXPECT_EQ(s, EditStates{});
    drag(At(1, 1), At(3, 3));
    s = ComputeEditStates(history, sel, true);
    EXPECT_TRUE(s.cut && s.copy && s.deleteSelection && s.cancelSelect && s.paste && s.clearClipboard);
    EXPECT_FALSE(s.undo || s.redo);

    clipboard.held = core::Image(2, 2, kRed);
    // The 2 x 2 picture fits the image, so no fit callback is needed. While it floats, Cut, Copy
    // and Delete are off but Cancel Select stays on.
    take(sel.paste(clipboard, kClear, nullptr));
    s = ComputeEditStates(history, sel, true);
    EXPECT_FALSE(s.cut || s.copy || s.deleteSelection) << "a floating picture is not a selection";
    EXPECT_TRUE(s.cancelSelect);
    // A second history entry makes Undo available.
    history.push(image);
    EXPECT_TRUE(ComputeEditStates(history, sel, true).undo);
}

}  // namespace
}  // namespace gw::tools
