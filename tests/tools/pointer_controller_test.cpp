/*
 * Drives a PointerController over an image through press, move and release events and checks what
 * each call paints and reports. Each call returns a PointerResult whose flags ask the grid for an
 * undo step, a full repaint or a partial repaint of stamped cells, along with previews, picked
 * colours, text requests and readouts; Tally adds these flags up over a gesture. Strokes paint as
 * they go and commit once on release; line, rectangle and ellipse tools only preview until
 * release; the fill tool commits on press. Selection hooks, once installed, take the events before
 * any tool does.
 */
#include "tools/pointer_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tools/text_picture.h"

namespace gw::tools {
namespace {

using gw::testing::kBlue;
using gw::testing::kClear;
constexpr core::Color kLeft = core::Rgb(255, 0, 0);
constexpr core::Color kRight = core::Rgb(255, 255, 0);

// Counts what a sequence of handler results asks of the grid.
struct Tally {
    // Bools add as 0 or 1, so a gesture that asks for two undo steps shows up here as 2 rather
    // than disappearing.
    int undoSteps = 0;
    int fullRepaints = 0;
    bool modified = false;
    void add(const PointerResult& r) {
        undoSteps += r.pushUndo;
        fullRepaints += r.repaintAll;
        modified |= r.imageModified;
    }
};

// A 32 x 32 image on the 320-unit grid gives cells of 10 x 10 units, so cell (10, 10) has its
// middle at (105, 105).
struct ControllerTest : ::testing::Test {
    core::Image image{32, 32, kClear};
    PointerController ctl{image};

    // Grid units of the middle of cell (px, py).
    PointerEvent at(int px, int py, int buttons = kLeftButton) const {
        const gw::core::GridGeometry g = ctl.geometry();
        // Aims at the middle of a cell so that rounding cannot move the event into a neighbour;
        // with 10-unit cells, at(2, 3) is (25, 35).
        return PointerEvent{buttons, px * g.cellWidth + g.cellWidth / 2.0, py * g.cellHeight + g.cellHeight / 2.0};
    }
    // press, moves, release; returns what the sequence asked for.
    Tally drag(const PointerEvent& from, const std::vector<PointerEvent>& moves, const PointerEvent& to) {
        Tally t;
        t.add(ctl.press(from));
        for (const PointerEvent& m : moves) t.add(ctl.move(m));
        // A move to the release point comes before the release so that shape previews reach the
        // end point; ellipses take their size from the last preview.
        t.add(ctl.move(PointerEvent{to.buttons, to.x, to.y}));
        t.add(ctl.release(to));
        return t;
    }
    int countColor(core::Color c) const {
        int n = 0;
        for (core::Color p : image.pixels()) n += p == c;
        return n;
    }
};

// The stamped rect is half-open, {x0, y0, x1, y1}: press at column 1 gives {1,1,2,2}, and the move
// to column 5 stamps columns 2 to 5 without repeating 1, so five pixels in all.
TEST_F(ControllerTest, PencilStrokeStampsEachMoveAndCommitsOnce) {
    Tally t;
    PointerResult r = ctl.press(at(1, 1));
    ASSERT_TRUE(r.stamped);
    EXPECT_EQ(r.stamped->cells, (gw::core::IntRect{1, 1, 2, 2}));
    EXPECT_EQ(r.stamped->color, kLeft);
    EXPECT_TRUE(r.imageModified);
    EXPECT_FALSE(r.pushUndo || r.repaintAll);
    t.add(r);
    r = ctl.move(at(5, 1));  // a fast drag: the line from the last stamp on
    ASSERT_TRUE(r.stamped);
    EXPECT_EQ(r.stamped->cells, (gw::core::IntRect{2, 1, 6, 2}));
    t.add(r);
    t.add(ctl.release(at(5, 1)));
    EXPECT_EQ(t.undoSteps, 1);
    EXPECT_EQ(t.fullRepaints, 1);
    EXPECT_EQ(image.pixel(1, 1), kLeft);
    EXPECT_EQ(image.pixel(5, 1), kLeft);
    EXPECT_EQ(image.pixel(3, 1), kLeft);
    EXPECT_EQ(countColor(kLeft), 5);
    EXPECT_FALSE(ctl.strokeInProgress());
    // After the release the controller holds no stroke, so a move with the button value still set
    // paints nothing.
    EXPECT_FALSE(ctl.move(at(8, 8)).stamped) << "no stroke after release";
}

TEST_F(ControllerTest, StrokeJoinsItsEventsWithLinesOfStamps) {
    struct Case {
        const char* name;
        Tool tool;
        int brushRadius;
        // Worked counts: the steep slope covers rows 2 to 8 with one pixel each, 7 in all; the
        // corner gives 5 along the row plus 4 down the column, 9; the 3 x 3 brush along row 5
        // covers rows 4 to 6 and columns 0 to 10 once clipped, 3 x 11 = 33; going out to -5 and
        // back to 5 leaves only columns 0 to 5 inside, 6.
        std::vector<core::CellPos> pixels;  // press, moves; the release is at the last one
        int painted;                        // pixels the stroke changes
        core::CellPos inside;               // one pixel between two events
    };
    const Case cases[] = {
        {"two events along a row", Tool::Pencil, 0, {{0, 0}, {9, 0}}, 10, {4, 0}},
        {"down a column", Tool::Pencil, 0, {{3, 9}, {3, 0}}, 10, {3, 5}},
        {"diagonal", Tool::Pencil, 0, {{0, 0}, {9, 9}}, 10, {5, 5}},
        {"steep slope, one pixel per row", Tool::Pencil, 0, {{2, 2}, {5, 8}}, 7, {3, 4}},
        {"three events turn a corner", Tool::Pencil, 0, {{0, 0}, {4, 0}, {4, 4}}, 9, {4, 2}},
        {"a click stamps once", Tool::Pencil, 0, {{6, 6}}, 1, {6, 6}},
        {"a move within the pixel", Tool::Pencil, 0, {{6, 6}, {6, 6}}, 1, {6, 6}},
        {"brush of 3 x 3", Tool::Pencil, 1, {{0, 5}, {9, 5}}, 33, {5, 4}},
        {"out of the image and back", Tool::Pencil, 0, {{0, 0}, {-5, 0}, {5, 0}}, 6, {3, 0}},
        {"eraser", Tool::Eraser, 0, {{0, 0}, {9, 0}}, 10, {4, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const core::Color paint = c.tool == Tool::Eraser ? kClear : kLeft;
        // The background is always the colour the tool does not paint, so countColor(paint) counts
        // only the stroke.
        image.fill(c.tool == Tool::Eraser ? kBlue : kClear);
        ctl.setTool(c.tool);
        ctl.settings().brushRadius = c.brushRadius;
        // Every changed pixel lies in a stamp the grid is told to repaint.
        std::vector<core::CellPos> reported;
        // Gathers every pixel of every stamp the results report. The check after the stroke then
        // requires each painted pixel to be among them, so partial repaints miss no change.
        auto collect = [&](const PointerResult& r) {
            if (!r.stamped) return;
            EXPECT_EQ(r.stamped->color, paint);
            for (const core::IntRect& s : r.stamped->stamps)
                for (int y = s.y0; y < s.y1; ++y)
                    for (int x = s.x0; x < s.x1; ++x) reported.push_back({x, y});
        };
        Tally t;
        PointerResult r = ctl.press(at(c.pixels.front().x, c.pixels.front().y));
        collect(r);
        t.add(r);
        for (std::size_t i = 1; i < c.pixels.size(); ++i) {
            r = ctl.move(at(c.pixels[i].x, c.pixels[i].y));
            collect(r);
            t.add(r);
        }
        t.add(ctl.release(at(c.pixels.back().x, c.pixels.back().y)));
        // Stamps alone never ask for an undo step; the single step arrives with the release.
        EXPECT_EQ(t.undoSteps, 1) << "one undo step per stroke";
        EXPECT_EQ(countColor(paint), c.painted);
        EXPECT_EQ(image.pixel(c.inside.x, c.inside.y), paint);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) == paint) {
                    EXPECT_NE(std::find(reported.begin(), reported.end(), core::CellPos{x, y}), reported.end())
                        << x << "," << y;
                }
    }
}

// A radius-1 square around (0, 0) would span -1 to 1; clipping leaves {0,0,2,2}, four pixels.
TEST_F(ControllerTest, BrushSquareIsClippedAtTheCorner) {
    ctl.settings().brushRadius = 1;
    const PointerResult r = ctl.press(at(0, 0));
    ASSERT_TRUE(r.stamped);
    EXPECT_EQ(r.stamped->cells, (gw::core::IntRect{0, 0, 2, 2}));
    EXPECT_EQ(countColor(kLeft), 4);
}

// Only a button value of exactly kLeftButton picks the left colour; middle, right and
// left-plus-right all pick the right one. The eraser ignores the button.
TEST_F(ControllerTest, ButtonValueOneIsLeftEverythingElseRight) {
    struct Case {
        Tool tool;
        int button;
        core::Color expected;
    };
    const Case cases[] = {
        {Tool::Pencil, kLeftButton, kLeft},   {Tool::Pencil, kRightButton, kRight},
        {Tool::Pencil, kMiddleButton, kRight}, {Tool::Pencil, kLeftButton | kRightButton, kRight},
        {Tool::Eraser, kLeftButton, kClear},       {Tool::Eraser, kRightButton, kClear},
    };
    for (const Case& c : cases) {
        image.fill(kBlue);
        ctl.setTool(c.tool);
        ctl.press(at(3, 3, c.button));
        ctl.move(at(6, 3, c.button));  // held buttons choose the colour of a move
        ctl.release(at(6, 3, c.button));
        EXPECT_EQ(image.pixel(3, 3), c.expected) << c.button;
        EXPECT_EQ(image.pixel(6, 3), c.expected) << c.button;
    }
}

// Units divide by the 10-unit cell width with truncation: -9 lands in column 0 and -10 in column
// -1, which is off the image. 319.4 lands in column 31, while 320 lands in column 32, one past the
// last.
TEST_F(ControllerTest, PencilPastTheEdges) {
    struct Case {
        double x, y;
        bool paints;
        int column;
    };
    const Case cases[] = {
        {-9, 5, true, 0},    // rounds to -9: still column 0
        {-10, 5, false, 0},  // column -1
        {319.4, 5, true, 31},
        {320, 5, false, 0},  // the last unit column maps to column 32
    };
    for (const Case& c : cases) {
        image.fill(kClear);
        const PointerResult r = ctl.press(PointerEvent{kLeftButton, c.x, c.y});
        ctl.release(PointerEvent{kLeftButton, c.x, c.y});
        EXPECT_EQ(r.stamped.has_value(), c.paints) << c.x;
        EXPECT_EQ(countColor(kLeft), c.paints ? 1 : 0) << c.x;
        if (c.paints) {
            EXPECT_EQ(image.pixel(c.column, 0), kLeft);
        }
    }
}

// Cell (2, 3) has its middle at x 25 and cell (7, 3) at x 75; with brush radius 0 the pen is one
// cell, 10 units, wide. The commit covers columns 2 to 7, six pixels.
TEST_F(ControllerTest, LinePreviewTakesHeldColourCommitTakesReleasedColour) {
    ctl.setTool(Tool::Line);
    EXPECT_FALSE(ctl.press(at(2, 3)).imageModified);
    const PointerResult m = ctl.move(at(7, 3, kRightButton));
    ASSERT_EQ(m.preview, PointerResult::PreviewChange::Show);
    EXPECT_EQ(m.previewShape.kind, ShapePreview::Kind::Line);
    EXPECT_EQ(m.previewShape.color, kRight);
    EXPECT_EQ(m.previewShape.x0, 25);
    EXPECT_EQ(m.previewShape.x1, 75);
    EXPECT_EQ(m.previewShape.penWidthPixels, 10);
    EXPECT_EQ(countColor(kRight), 0) << "the preview never touches the image";
    const PointerResult r = ctl.release(at(7, 3, kLeftButton));
    EXPECT_EQ(r.preview, PointerResult::PreviewChange::Hide);
    EXPECT_TRUE(r.pushUndo && r.repaintAll && r.imageModified);
    EXPECT_EQ(countColor(kLeft), 6);
    for (int x = 2; x <= 7; ++x) EXPECT_EQ(image.pixel(x, 3), kLeft);
}

// The release arrives with no press before it, so there is no shape to commit; it still asks for a
// full repaint.
TEST_F(ControllerTest, LineReleaseWithoutDragRedrawsButAddsNoStep) {
    ctl.setTool(Tool::Line);
    const PointerResult r = ctl.release(at(4, 4));
    EXPECT_FALSE(r.pushUndo);
    EXPECT_TRUE(r.repaintAll);
    EXPECT_EQ(countColor(kLeft), 0);
}

// Dragging from (6, 5) to (2, 2) has to paint exactly what (2, 2) to (6, 5) paints. That outline
// is 5 wide and 4 tall: two rows of 5 plus two side pixels in each of the 2 middle rows, 14.
TEST_F(ControllerTest, RectanglesInBothDirectionsAndFilledOnTallCells) {
    ctl.setTool(Tool::Rectangle);
    EXPECT_EQ(drag(at(6, 5), {at(4, 4)}, at(2, 2)).undoSteps, 1);
    const core::Image backwards = image;
    image.fill(kClear);
    drag(at(2, 2), {}, at(6, 5));
    EXPECT_EQ(image, backwards);
    EXPECT_EQ(countColor(kLeft), 2 * 5 + 2 * 2);

    // A 32 x 16 image on the same grid gets cells 10 wide and 20 tall, so (75, 270) maps to 75/10
    // = 7, 270/20 = 13, and (35, 45) maps to (3, 2).
    core::Image tall(32, 16, kClear);  // cells 10 x 20 units
    PointerController c2(tall);
    c2.setTool(Tool::FilledRectangle);
    c2.settings().brushRadius = 3;  // ignored
    c2.press(PointerEvent{kRightButton, 75, 270});   // pixel (7, 13)
    c2.move(PointerEvent{kRightButton, 30, 50});
    const PointerResult r = c2.release(PointerEvent{kRightButton, 35, 45});  // pixel (3, 2)
    EXPECT_TRUE(r.pushUndo);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 32; ++x)
            EXPECT_EQ(tall.pixel(x, y), (x >= 3 && x <= 7 && y >= 2 && y <= 13) ? kRight : kClear) << x << "," << y;
}

TEST_F(ControllerTest, EllipseTakesItsSizeFromThePreview) {
    ctl.setTool(Tool::Ellipse);
    const PointerEvent start = at(10, 10);  // (105, 105)
    ctl.press(start);
    // The preview box is as wide and as tall as the drag, 70 x 40 units, and is centred on the
    // press point (105, 105): x runs from 70 to 140 and y from 85 to 125.
    const PointerResult m = ctl.move(PointerEvent{kLeftButton, 175, 145});  // 70 right, 40 down
    EXPECT_EQ(m.previewShape.kind, ShapePreview::Kind::Oval);
    EXPECT_EQ(m.previewShape.x0, 70);  // centred on the press point
    EXPECT_EQ(m.previewShape.y0, 85);
    EXPECT_EQ(m.previewShape.x1, 140);
    EXPECT_EQ(m.previewShape.y1, 125);
    const PointerResult r = ctl.release(PointerEvent{kLeftButton, 175, 145});
    EXPECT_TRUE(r.pushUndo);
    int x0 = 99, x1 = -1, y0 = 99, y1 = -1;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (image.pixel(x, y) == kLeft) {
                x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    // 70 units across 10-unit cells gives 7 pixels, and 40 units gives 4; a leftmost pixel at 7
    // puts the middle at 10.
    EXPECT_EQ(x1 - x0 + 1, 7);  // horizontal diameter
    EXPECT_EQ(y1 - y0 + 1, 4);  // vertical diameter
    EXPECT_EQ(x0 + 3, 10);      // centred on the press pixel
    EXPECT_EQ(y0 + 2, 10);

    // Released again without a move: the size left by the last preview.
    image.fill(kClear);
    // A new press with no move keeps the last preview's 7-pixel width, so at row 20 the ends fall
    // at 17 and 23.
    ctl.press(at(20, 20));
    EXPECT_TRUE(ctl.release(at(20, 20)).pushUndo);
    EXPECT_EQ(image.pixel(17, 20), kLeft);
    EXPECT_EQ(image.pixel(23, 20), kLeft);
}

TEST_F(ControllerTest, EllipseTallerThanWideKeepsItsHeight) {
    ctl.setTool(Tool::FilledEllipse);
    ctl.press(at(10, 15));
    // 90 units down over 10-unit cells makes the ellipse 9 rows tall, and the centre column has to
    // carry all 9.
    ctl.move(PointerEvent{kLeftButton, 105 + 30, 155 + 90});
    ctl.release(PointerEvent{kLeftButton, 105 + 30, 155 + 90});
    int rows = 0;
    for (int y = 0; y < 32; ++y) rows += image.pixel(10, y) == kLeft;
    EXPECT_EQ(rows, 9);
}

TEST_F(ControllerTest, EllipseLessThanOneCellWideIsNothing) {
    struct Case {
        Tool tool;
        double dx;
        int brush;
    };
    // A 4-unit width is less than one 10-unit cell. The third case checks that a 20-unit width
    // with brush radius 2 also paints nothing.
    const Case cases[] = {{Tool::Ellipse, 4, 0}, {Tool::FilledEllipse, 4, 0}, {Tool::Ellipse, 20, 2}};
    for (const Case& c : cases) {
        ctl.setTool(c.tool);
        ctl.settings().brushRadius = c.brush;
        const PointerEvent end{kLeftButton, 105 + c.dx, 145};
        const Tally t = drag(at(10, 10), {}, end);
        EXPECT_EQ(t.undoSteps, 0);
        EXPECT_EQ(t.fullRepaints, 0);
        EXPECT_FALSE(t.modified);
        EXPECT_EQ(countColor(kClear), 32 * 32);
        EXPECT_FALSE(ctl.shapeDragInProgress());
    }
}

TEST_F(ControllerTest, ShapeForReleaseMatchesWhatTheCommitPaints) {
    ctl.setTool(Tool::Ellipse);
    ctl.settings().brushRadius = 1;
    ctl.press(at(12, 12));
    ctl.move(PointerEvent{kLeftButton, 125 + 83, 125 + 47});
    // The same release event goes to shapeForRelease and to release, so the predicted pixels and
    // the committed ones describe one release.
    const std::optional<ShapeParameters> shape = ctl.shapeForRelease(PointerEvent{kLeftButton, 0, 0});
    ASSERT_TRUE(shape);
    const std::vector<gw::core::CellPos> expected = ShapePixels(*shape, 32, 32);
    ctl.release(PointerEvent{kLeftButton, 0, 0});
    EXPECT_EQ(static_cast<std::size_t>(countColor(kLeft)), expected.size());
    for (const gw::core::CellPos& p : expected) EXPECT_EQ(image.pixel(p.x, p.y), kLeft);
}

TEST_F(ControllerTest, PickerTakesTheGridColourAndStepsOffGridLines) {
    image.setPixel(3, 3, kBlue);
    image.setPixel(2, 3, core::Rgb(1, 2, 3));
    ctl.setTool(Tool::Picker);
    struct Case {
        double x, y;
        int button;
        bool picks;
        ColorBox box;
        core::Color color;
    };
    // A point on a grid line reads from one unit right and down: (30, 30) reads (31, 31), in cell
    // (3, 3), and (25, 30) reads (25, 31), in cell (2, 3). The middle button fills the right box,
    // as painting does.
    const Case cases[] = {
        {35, 35, kLeftButton, true, ColorBox::Left, kBlue},
        {35, 35, kMiddleButton, true, ColorBox::Right, kBlue},
        {30, 30, kLeftButton, true, ColorBox::Left, kBlue},           // line corner: one unit right and down
        {25, 30, kRightButton, true, ColorBox::Right, core::Rgb(1, 2, 3)},  // line at the top of (2, 3)
        {300, 320.0 * 320 / 321, kLeftButton, false, ColorBox::Left, 0},  // the step leaves the grid
    };
    for (const Case& c : cases) {
        // A pick overwrites a box, so both boxes are reset before each case to keep the cases
        // independent.
        ctl.settings().leftColor = kLeft;
        ctl.settings().rightColor = kRight;
        const core::Image before = image;
        const PointerResult r = ctl.press(PointerEvent{c.button, c.x, c.y});
        EXPECT_EQ(r.picked.has_value(), c.picks) << c.x << "," << c.y;
        if (c.picks) {
            EXPECT_EQ(*r.picked, c.box);
            EXPECT_EQ(r.pickedColor, c.color);
            EXPECT_EQ(c.box == ColorBox::Left ? ctl.settings().leftColor : ctl.settings().rightColor, c.color);
        }
        // The picker never edits the image and never asks for an undo step, on press or release.
        EXPECT_FALSE(r.pushUndo || r.imageModified || r.repaintAll);
        EXPECT_EQ(image, before);
        const PointerResult rel = ctl.release(PointerEvent{c.button, c.x, c.y});
        EXPECT_FALSE(rel.pushUndo || rel.repaintAll);
    }
}

TEST_F(ControllerTest, PickerTakesPinkLinesAsTheyAre) {
    ctl.setTool(Tool::Picker);
    ctl.settings().gridLineColor = core::kPinkBackground;
    // (30, 35) lies on a vertical line, and the picker returns whatever line colour the settings
    // hold instead of a cell colour.
    const PointerResult r = ctl.press(PointerEvent{kLeftButton, 30, 35});
    ASSERT_TRUE(r.picked);
    EXPECT_EQ(r.pickedColor, core::kPinkBackground);
}

TEST_F(ControllerTest, ChangerReplacesEveryMatchAndCommitsOnRelease) {
    image.setPixel(0, 0, kBlue);
    image.setPixel(31, 31, kBlue);
    ctl.setTool(Tool::Changer);
    // The press replaces every pixel of the clicked pixel's colour across the whole image, not
    // just the connected ones, so both blue corners turn kRight.
    const PointerResult p = ctl.press(at(31, 31, kRightButton));
    EXPECT_TRUE(p.imageModified);
    EXPECT_FALSE(p.pushUndo);
    EXPECT_EQ(image.pixel(0, 0), kRight);
    EXPECT_EQ(image.pixel(31, 31), kRight);
    EXPECT_EQ(countColor(kRight), 2);
    const PointerResult r = ctl.release(at(31, 31, kRightButton));
    EXPECT_TRUE(r.pushUndo && r.repaintAll);

    // Same colour, or a press on a grid line: nothing changes, a step is still added.
    for (const PointerEvent& ev : {at(0, 0, kRightButton), PointerEvent{kLeftButton, 40, 45}}) {
        const core::Image before = image;
        Tally t;
        t.add(ctl.press(ev));
        t.add(ctl.release(ev));
        EXPECT_EQ(image, before);
        EXPECT_EQ(t.undoSteps, 1);
    }
}

TEST_F(ControllerTest, FloodFillCommitsOnPressEvenWhenNothingChanges) {
    // A blue column at x 16 splits the clear image, so a fill from (3, 3) covers columns 0 to 15:
    // 16 x 32 = 512 pixels, with column 20 left clear.
    for (int y = 0; y < 32; ++y) image.setPixel(16, y, kBlue);
    ctl.setTool(Tool::FloodFill);
    Tally t;
    t.add(ctl.press(at(3, 3)));
    EXPECT_EQ(t.undoSteps, 1);
    t.add(ctl.release(at(3, 3)));
    EXPECT_EQ(t.undoSteps, 1) << "the release does nothing";
    EXPECT_EQ(countColor(kLeft), 16 * 32);
    EXPECT_EQ(image.pixel(20, 3), kClear);

    const core::Image before = image;
    // Even a fill that changes nothing, or one pressed off the image at x 320, asks for an undo
    // step and a full repaint on press.
    for (const PointerEvent& ev : {at(3, 3), PointerEvent{kLeftButton, 320, 50}}) {  // same colour; off the image
        const PointerResult r = ctl.press(ev);
        EXPECT_TRUE(r.pushUndo && r.repaintAll);
        EXPECT_EQ(image, before);
    }
}

TEST_F(ControllerTest, MoveFillsBothReadouts) {
    // The three texts are the position label, the colour prefix and the coordinate words, in the
    // order the readouts below assemble them.
    ctl.setReadoutTexts({"Mouse Position", "Color: ", "(X,Y) is"});
    image.setPixel(0, 0, core::Rgb(10, 20, 30));
    const PointerResult r = ctl.move(PointerEvent{0, 5, 5});
    EXPECT_TRUE(r.readoutsChanged);
    EXPECT_EQ(r.positionReadout, "Mouse Position (X,Y) is 1,1");
    // The value packs red into the low byte: 10 + 20 x 256 + 30 x 65536 = 1971210. Off the grid
    // the value is -1, and splitting it gives R=-1, G=0, B=0.
    EXPECT_EQ(r.colorReadout, "R=10\r\nG=20\r\nB=30\r\nColor: 1971210");
    EXPECT_EQ(ctl.move(PointerEvent{0, -40, 5}).colorReadout, "R=-1\r\nG=0\r\nB=0\r\nColor: -1");
}

TEST_F(ControllerTest, AClickOrAFillShowsThePixelItLeft) {
    ctl.setReadoutTexts({"Mouse Position", "Color: ", "(X,Y) is"});
    const auto shown = [this](int x, int y) {
        // Masks the pixel to its low 24 bits, which is the form the readout shows.
        return ColorReadout("Color: ", static_cast<ReadColor>(image.pixel(x, y) & 0xFFFFFF));
    };
    for (const Tool tool : {Tool::Pencil, Tool::FloodFill}) {
        image = core::Image(32, 32, kClear);
        ctl.setTool(tool);
        const PointerResult pressed = ctl.press(at(4, 6));
        ASSERT_NE(image.pixel(4, 6), kClear) << static_cast<int>(tool);
        EXPECT_TRUE(pressed.readoutsChanged);
        // The position is one-based, so cell (4, 6) reads 5,7. The colour readout shows the pixel
        // as the press left it, not as it was before.
        EXPECT_EQ(pressed.positionReadout, "Mouse Position (X,Y) is 5,7");
        EXPECT_EQ(pressed.colorReadout, shown(4, 6)) << static_cast<int>(tool);
        const PointerResult released = ctl.release(at(4, 6));
        EXPECT_EQ(released.colorReadout, shown(4, 6)) << static_cast<int>(tool);
    }
}

TEST_F(ControllerTest, TextPressAsksForTheDialog) {
    ctl.setTool(Tool::Text);
    const PointerResult r = ctl.press(at(10, 12));
    ASSERT_TRUE(r.text);
    EXPECT_EQ(r.text->cellX, 10);
    EXPECT_EQ(r.text->cellY, 12);
    EXPECT_EQ(r.text->color, kLeft);
    // The press returns the cell and colour for the text dialog and asks for the undo step
    // straight away; the image is not marked modified at this point, and the release adds nothing.
    EXPECT_TRUE(r.pushUndo && r.repaintAll);
    EXPECT_FALSE(r.imageModified) << "the image is marked once a text is drawn";
    EXPECT_FALSE(ctl.release(at(10, 12)).pushUndo);
}

// Records the order in which the controller calls each hook; the two flags decide whether it sees
// a floating selection and a drag of that selection.
class RecordingHooks : public SelectionHooks {
public:
    bool floating = false;
    bool dragging = false;
    std::vector<std::string> calls;
    bool floatingActive() const override { return floating; }
    bool floatingDragging() const override { return dragging; }
    void hover(const PointerEvent&, PointerResult&) override { calls.push_back("hover"); }
    void floatingPress(const PointerEvent&, PointerResult&) override { calls.push_back("floatingPress"); }
    void floatingMove(const PointerEvent&, PointerResult&) override { calls.push_back("floatingMove"); }
    void floatingRelease(const PointerEvent&, PointerResult&) override { calls.push_back("floatingRelease"); }
    void regionPress(const PointerEvent&, PointerResult&) override { calls.push_back("regionPress"); }
    void regionMove(const PointerEvent&, PointerResult&) override { calls.push_back("regionMove"); }
    void regionRelease(const PointerEvent&, PointerResult&) override { calls.push_back("regionRelease"); }
};

TEST_F(ControllerTest, SelectionBranchesComeFirst) {
    RecordingHooks hooks;
    ctl.setSelectionHooks(&hooks);

    ctl.setTool(Tool::Region);
    ctl.press(at(2, 2));
    ctl.move(at(5, 4));
    ctl.release(at(5, 4));
    // The Region tool sends press, move and release to the region hooks, and each move calls hover
    // before the tool's own move hook.
    EXPECT_EQ(hooks.calls, (std::vector<std::string>{"regionPress", "hover", "regionMove", "regionRelease"}));

    hooks.calls.clear();
    hooks.floating = true;
    ctl.setTool(Tool::Pencil);
    // While a selection is floating, a Pencil press goes to floatingPress alone and paints
    // nothing.
    EXPECT_FALSE(ctl.press(at(2, 2)).imageModified);
    hooks.dragging = true;
    ctl.move(at(3, 3));
    ctl.release(at(3, 3));
    EXPECT_EQ(hooks.calls, (std::vector<std::string>{"floatingPress", "hover", "floatingMove", "floatingRelease"}));
    EXPECT_EQ(countColor(kClear), 32 * 32);

    hooks.calls.clear();
    // With the Picker tool, a release returns before reaching floatingRelease, so no hook is
    // called.
    ctl.setTool(Tool::Picker);  // the picker's release ends before the floating drop
    ctl.release(at(3, 3));
    EXPECT_TRUE(hooks.calls.empty());
}

}  // namespace
}  // namespace gw::tools
