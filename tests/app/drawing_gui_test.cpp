// Drawing on the real grid with real mouse events.
#include <gtest/gtest.h>

#include <QTest>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

#include "app/GridView.h"
#include "fake_prompts.h"
#include "tools/text_picture.h"

using gw::core::Color;

namespace {

// The widget point at the centre of the cell of icon pixel (x, y) on a 32 x 32 grid.
QPoint Cell(int x, int y) { return QPoint(x * 321 / 32 + 5, y * 321 / 32 + 5); }

using gw::testing::kRed;             // the left colour at start
constexpr Color kYellow = 0x00FFFF;  // the right colour at start
using gw::testing::kClear;

// Each test gets a fresh editor on its 32 x 32 start image. The helpers read the grid, single
// pixels and the undo count.
struct DrawingTest : ::testing::Test {
    Editor e;
    GridView* grid() { return e->canvas().grid(); }
    Color at(int x, int y) { return e->document().image().pixel(x, y); }
    std::size_t steps() { return e->document().history().undoCount(); }
    // One undo must give back the whole clear start image, which shows that the action under test
    // was a single step.
    void undoRestoresStart() {
        e->session().undo();
        EXPECT_EQ(e->document().image(), gw::core::Image(32, 32, kClear));
    }
};

}  // namespace

TEST_F(DrawingTest, PencilStrokePaintsCellsAndOneUndoStep) {
    // The press alone paints, in the left colour.
    QTest::mousePress(grid(), Qt::LeftButton, Qt::NoModifier, Cell(3, 4));
    EXPECT_EQ(at(3, 4), kRed);
    // Cells are painted straight onto the grid during the stroke.
    EXPECT_EQ(grid()->gridImage().pixel(Cell(3, 4)), qRgb(255, 0, 0));
    // A move built by hand with the left button held, sent straight to the grid, so the tool sees
    // it as a drag.
    QMouseEvent move(QEvent::MouseMove, Cell(5, 4), grid()->mapToGlobal(Cell(5, 4)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(grid(), &move);
    EXPECT_EQ(at(5, 4), kRed);
    EXPECT_EQ(at(4, 4), kRed);  // the move is joined to the press
    EXPECT_EQ(grid()->gridImage().pixel(Cell(4, 4)), qRgb(255, 0, 0));
    QTest::mouseRelease(grid(), Qt::LeftButton, Qt::NoModifier, Cell(5, 4));
    // Two snapshots: the start image and the stroke.
    EXPECT_EQ(steps(), 2u);
    EXPECT_TRUE(e->document().modified());
    undoRestoresStart();
}

TEST_F(DrawingTest, RightButtonAndBrushWidth) {
    e->findChild<QComboBox*>(QStringLiteral("cmbBW"))->setCurrentIndex(1);  // 3 x 3
    // The right button paints in the right colour. The brush reaches (1, 1) but not (2, 2) from
    // the corner cell (0, 0).
    QTest::mouseClick(grid(), Qt::RightButton, Qt::NoModifier, Cell(0, 0));
    EXPECT_EQ(at(0, 0), kYellow);
    EXPECT_EQ(at(1, 1), kYellow);
    EXPECT_EQ(at(2, 2), kClear);
}

TEST_F(DrawingTest, RectanglePreviewInHeldColourCommitInReleasedColour) {
    // The rectangle tool is chosen here by a hot key rather than by select().
    e->runHotKey('R', 0);
    ASSERT_EQ(e->session().tools().tool(), gw::tools::Tool::Rectangle);
    QTest::mousePress(grid(), Qt::LeftButton, Qt::NoModifier, Cell(2, 2));
    QMouseEvent move(QEvent::MouseMove, Cell(6, 5), grid()->mapToGlobal(Cell(6, 5)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(grid(), &move);
    // grab() renders the widget as it is shown, rubber band included.
    const QImage shown = grid()->grab().toImage();
    EXPECT_EQ(shown.pixel(Cell(2, 3)), qRgb(255, 0, 0)) << "the rubber band shows the held button's colour";
    EXPECT_EQ(at(2, 3), kClear) << "the preview is not in the image";
    QTest::mouseRelease(grid(), Qt::LeftButton, Qt::NoModifier, Cell(6, 5));
    // After release the rectangle is only an outline: corners (2, 2) and (6, 5) are painted and
    // the inside point (4, 3) is not.
    EXPECT_EQ(at(2, 2), kRed);
    EXPECT_EQ(at(6, 5), kRed);
    EXPECT_EQ(at(4, 3), kClear);
    EXPECT_EQ(steps(), 2u);
    undoRestoresStart();
}

TEST_F(DrawingTest, PickerOnAGridLineTakesTheCellBeyond) {
    e.document().image().setPixel(1, 1, 0x123456);
    e->refreshGrid();
    e->session().tools().select(gw::tools::Tool::Picker);
    // The line between cells 0 and 1 lies on widget pixel 10; one unit right
    // and down of it is cell (1, 1).
    QTest::mouseClick(grid(), Qt::RightButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(e->palettePanel().rightColor(), 0x123456u);
    EXPECT_EQ(e->palettePanel().leftColor(), kRed);
    // Picking only changes the right colour: the image has no new step and the Picker stays
    // selected.
    EXPECT_EQ(steps(), 1u);
    EXPECT_EQ(e->session().tools().tool(), gw::tools::Tool::Picker);
}

TEST_F(DrawingTest, ChangerReplacesTheColourEverywhere) {
    e.document().image().setPixel(0, 0, 0x00FF00);
    e.document().image().setPixel(31, 31, 0x00FF00);
    e->refreshGrid();
    e->session().tools().select(gw::tools::Tool::Changer);
    // Clicking one green pixel recolours every pixel of that colour, even far apart, in one step,
    // and leaves other colours alone.
    QTest::mouseClick(grid(), Qt::LeftButton, Qt::NoModifier, Cell(31, 31));
    EXPECT_EQ(at(0, 0), kRed);
    EXPECT_EQ(at(31, 31), kRed);
    EXPECT_EQ(at(5, 5), kClear);
    EXPECT_EQ(steps(), 2u);
}

TEST_F(DrawingTest, FloodFillIsFourConnected) {
    // A black wall at column 10 spans the full height, so a fill started left of it cannot reach
    // the right side.
    for (int y = 0; y < 32; ++y) e.document().image().setPixel(10, y, 0);
    e->refreshGrid();
    e->session().tools().select(gw::tools::Tool::FloodFill);
    QTest::mouseClick(grid(), Qt::LeftButton, Qt::NoModifier, Cell(3, 3));
    EXPECT_EQ(at(0, 31), kRed);
    EXPECT_EQ(at(9, 0), kRed);
    // Both far corners left of the wall are filled, while the wall and the area beyond it keep
    // their colours.
    EXPECT_EQ(at(10, 5), 0u);
    EXPECT_EQ(at(11, 5), kClear);
    EXPECT_EQ(steps(), 2u);
}

TEST_F(DrawingTest, EraserPaintsTheTransparentColourWithEitherButton) {
    // The whole image starts black, so any cleared cell shows the eraser at work.
    e.document().image().fill(0);
    e->session().tools().select(gw::tools::Tool::Eraser);
    QTest::mouseClick(grid(), Qt::LeftButton, Qt::NoModifier, Cell(1, 1));
    QTest::mouseClick(grid(), Qt::RightButton, Qt::NoModifier, Cell(2, 2));
    EXPECT_EQ(at(1, 1), kClear);
    EXPECT_EQ(at(2, 2), kClear);
}

TEST_F(DrawingTest, ReadOutsFollowThePointer) {
    QMouseEvent move(QEvent::MouseMove, Cell(0, 0), grid()->mapToGlobal(Cell(0, 0)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(grid(), &move);
    // The read-out counts from 1: the top-left cell reads "1,1", after message 28.
    EXPECT_EQ(e->findChild<QLineEdit*>(QStringLiteral("lblMsePos"))->text(), e->message(28) + QStringLiteral(" (X,Y) is 1,1"));
    EXPECT_TRUE(e->findChild<QPlainTextEdit*>(QStringLiteral("lblRGB"))->toPlainText().startsWith(QStringLiteral("R=197\nG=197\nB=197\n")));
}
