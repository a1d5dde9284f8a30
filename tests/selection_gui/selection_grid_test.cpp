// The selection on a real grid with real mouse events, wired the thin way a
// main window wires it: the grid's pointer signals go to the pointer
// controller, whose results (and those of the Edit commands) are applied by
// one function; the overlay paints the frame and the floating picture.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>
#include <vector>

#include "app/GridView.h"
#include "app/SelectionOverlay.h"
#include "core/document.h"
#include "core/grid_render.h"
#include "platform/qt_image.h"
#include "tools/pointer_controller.h"
#include "tools/selection.h"
#include "tools/text_picture.h"

namespace {

using gw::testing::kClear;
using gw::testing::kRed;
using gw::testing::kBlue;

// Holds the copied picture in memory so the paste tests can fill it directly. Every call succeeds,
// the colour arguments are ignored, and clear() empties it so hasPicture() turns false.
struct MemoryClipboard : gw::tools::PictureClipboard {
    std::optional<gw::core::Image> held;
    bool hasPicture() const override { return held.has_value(); }
    std::optional<gw::core::Image> picture(gw::core::Color) const override { return held; }
    bool setPicture(const gw::core::Image& p, gw::core::Color) override {
        held = p;
        return true;
    }
    bool clear() override {
        held.reset();
        return true;
    }
};

class SelectionGrid : public QWidget {
public:
    // doc is declared before controller and selection because their initialisers take doc.image().
    // Members are built in declaration order, so moving doc below them would hand over an image
    // not yet constructed.
    gw::core::Document doc;
    gw::core::Image gridPixels;
    GridView* grid = new GridView(this);
    gw::tools::PointerController controller{doc.image()};
    gw::tools::Selection selection{doc.image()};
    MemoryClipboard clipboard;
    QMenu* popup = new QMenu(this);
    std::vector<int> messages;

    SelectionGrid() {
        popup->setObjectName(QStringLiteral("mnuPopUp"));
        popup->addAction(QStringLiteral("Cut"));
        controller.setSelectionHooks(&selection);
        // Each pointer signal is turned into image units by event() and passed through apply(), so
        // presses, moves and releases all reach the selection the same way. The last signal
        // argument is not used.
        QObject::connect(grid, &GridView::pointerPressed, this, [this](int x, int y, int b, int) {
            apply(controller.press(event(x, y, b)));
        });
        QObject::connect(grid, &GridView::pointerMoved, this, [this](int x, int y, int b, int) {
            apply(controller.move(event(x, y, b)));
        });
        QObject::connect(grid, &GridView::pointerReleased, this, [this](int x, int y, int b, int) {
            apply(controller.release(event(x, y, b)));
        });
        // The overlay is painted over the rendered cells on each paint. That is why the frame and
        // a floating picture appear in shown() while doc.image() stays unchanged.
        grid->setOverlayPainter([this](QPainter& p) { PaintSelectionOverlay(p, selection, doc.geometry()); });
        // The grid stays the square: every drawing is of all of it.
        grid->setRenderer([this](const gw::core::IntRect&, QImage& pixels) {
            gw::core::RenderGrid(doc.image(), doc.geometry(), doc.gridBackground(), gridPixels);
            gw::platform::ToQImage(gridPixels, pixels);
        });
        // The constructor leaves one undo step already recorded. Tests compare undoCount() with a
        // value read just before the action, so this baseline does not matter to them.
        doc.pushUndo();
        redraw();
        apply(selection.enterSelectionMode());  // the Region tool
    }
    gw::tools::PointerEvent event(int x, int y, int buttons) const {
        const auto g = controller.geometry();
        return {buttons, g.unitsFromWidgetX(x), g.unitsFromWidgetY(y)};
    }
    void redraw() { grid->invalidate(); }
    // Handles each flag of the result in turn. The undo snapshot is pushed before any redraw. A
    // full repaint re-renders the cells, while a selection-only change just calls update() so the
    // overlay is repainted. Entering selection mode switches both the tool and the cursor.
    void apply(const gw::tools::PointerResult& r) {
        if (r.pushUndo) doc.pushUndo();
        if (r.repaintAll) redraw();
        if (r.selectionChanged) grid->update();
        if (r.enteredSelectionMode) {
            controller.setTool(gw::tools::Tool::Region);
            grid->setCursor(Qt::CrossCursor);
        }
        if (r.handCursor) grid->setCursor(Qt::OpenHandCursor);
        if (r.message) messages.push_back(*r.message);
        // The menu opens once the press has been handled, so it does not take the release.
        if (r.contextMenu) QMetaObject::invokeMethod(this, [this] { popup->popup(QCursor::pos()); }, Qt::QueuedConnection);
    }
    // Reads a widget pixel from a fresh grab, so it includes the overlay as well as the rendered
    // cells.
    QRgb shown(int x, int y) { return grid->grab().toImage().pixel(x, y); }
};

// The widget point in cell (x, y) of the 32 x 32 grid.
QPoint Cell(int x, int y) { return QPoint(x * 321 / 32 + 5, y * 321 / 32 + 5); }

// Presses, moves to the midpoint and then to the end, and releases. The moves are built by hand so
// that their buttons state includes the held button. For example, Cell(5, 4) to Cell(2, 2) is (55,
// 45) to (25, 25), with moves sent at (40, 35) and (25, 25).
void DragHeld(QWidget* w, QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mousePress(w, button, Qt::NoModifier, from);
    for (const QPoint p : {(from + to) / 2, to}) {
        QMouseEvent move(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, button, Qt::NoModifier);
        QApplication::sendEvent(w, &move);
    }
    QTest::mouseRelease(w, button, Qt::NoModifier, to);
}

// Dragging up and left from cell (5, 4) to (2, 2) gives the normalised rectangle {2, 2, 6, 5}. The
// pixel checks show that the right and bottom values are one past the last selected cell: (5, 4)
// is cleared while (6, 4) stays red.
TEST(SelectionGrid, ADragSelectsAndDeleteClearsWithOneUndoStep) {
    SelectionGrid w;
    w.doc.image().fill(kRed);
    w.redraw();
    w.show();
    DragHeld(w.grid, Cell(5, 4), Cell(2, 2));
    ASSERT_TRUE(w.selection.hasSelection());
    EXPECT_EQ(w.selection.finished()->selected, (gw::core::IntRect{2, 2, 6, 5}));
    const std::size_t steps = w.doc.history().undoCount();
    // Deleting goes through apply() like a menu command, so its one pushUndo flag is the only new
    // history step.
    w.apply(w.selection.deleteSelection(kClear));
    EXPECT_EQ(w.doc.history().undoCount(), steps + 1);
    EXPECT_EQ(w.doc.image().pixel(2, 2), kClear);
    EXPECT_EQ(w.doc.image().pixel(5, 4), kClear);
    EXPECT_EQ(w.doc.image().pixel(6, 4), kRed);
    EXPECT_EQ(w.shown(Cell(3, 3).x(), Cell(3, 3).y()), qRgb(197, 197, 197)) << "the grid was redrawn";
    EXPECT_TRUE(w.messages.empty());
}

// The right click opens the popup through a queued call after the press is handled. QTRY_COMPARE
// therefore polls until the popup is active instead of checking only once.
TEST(SelectionGrid, RightClickOnTheSelectionOpensTheContextMenu) {
    SelectionGrid w;
    w.show();
    DragHeld(w.grid, Cell(2, 2), Cell(6, 6));
    QTest::mouseClick(w.grid, Qt::RightButton, Qt::NoModifier, Cell(4, 4));
    QTRY_COMPARE(QApplication::activePopupWidget(), w.popup);
    w.popup->close();
    EXPECT_TRUE(w.selection.hasSelection()) << "the menu's commands act on it";
    QTest::mouseClick(w.grid, Qt::LeftButton, Qt::NoModifier, Cell(4, 4));
    EXPECT_EQ(w.messages, std::vector<int>{26});
    QTest::mouseClick(w.grid, Qt::LeftButton, Qt::NoModifier, Cell(20, 20));
    EXPECT_EQ(w.messages, (std::vector<int>{26, 23})) << "outside it a click starts a selection too small to keep";
}

// Pastes a 2 x 2 blue picture whose (1, 1) pixel is transparent, then drags it from cell (1, 1) to
// (4, 3). That is three cells right and two down, so its (0, 0) lands on (3, 2) and its
// transparent (1, 1) lands on (4, 3).
TEST(SelectionGrid, ThePastedPictureFollowsTheMouseInWholeCellsAndDrops) {
    SelectionGrid w;
    w.show();
    w.clipboard.held = gw::core::Image(2, 2, kBlue);
    w.clipboard.held->setPixel(1, 1, kClear);
    w.apply(w.selection.paste(w.clipboard, kClear, nullptr));
    EXPECT_EQ(w.shown(Cell(0, 0).x(), Cell(0, 0).y()), qRgb(0, 0, 255)) << "floating at the top left";
    EXPECT_EQ(w.doc.image().pixel(0, 0), kClear) << "but not in the image yet";

    // A move with no button held over the floating picture only switches the cursor to the open
    // hand, through the handCursor flag.
    QMouseEvent hover(QEvent::MouseMove, Cell(1, 1), w.grid->mapToGlobal(Cell(1, 1)), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(w.grid, &hover);
    EXPECT_EQ(w.grid->cursor().shape(), Qt::OpenHandCursor);

    const std::size_t steps = w.doc.history().undoCount();
    QTest::mousePress(w.grid, Qt::LeftButton, Qt::NoModifier, Cell(1, 1));
    QMouseEvent move(QEvent::MouseMove, Cell(4, 3), w.grid->mapToGlobal(Cell(4, 3)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(w.grid, &move);
    EXPECT_EQ(w.shown(Cell(3, 2).x(), Cell(3, 2).y()), qRgb(0, 0, 255)) << "dragged three cells right, two down";
    EXPECT_NE(w.shown(Cell(0, 0).x(), Cell(0, 0).y()), qRgb(0, 0, 255));
    // The moved picture stays off the image until the release, which commits it as one undo step
    // and ends the floating state.
    QTest::mouseRelease(w.grid, Qt::LeftButton, Qt::NoModifier, Cell(4, 3));
    EXPECT_EQ(w.doc.history().undoCount(), steps + 1);
    EXPECT_EQ(w.doc.image().pixel(3, 2), kBlue);
    EXPECT_EQ(w.doc.image().pixel(4, 3), kClear) << "the transparent pasted pixel left the image alone";
    EXPECT_EQ(w.doc.image().pixel(0, 0), kClear);
    EXPECT_FALSE(w.selection.floating());
}

// reset() drops a floating picture without committing it: the grid shows the empty-cell grey again
// and the image stays all clear.
TEST(SelectionGrid, AnotherToolTakesTheFloatingPictureOffTheGridAtOnce) {
    SelectionGrid w;
    w.show();
    w.clipboard.held = gw::core::Image(3, 3, kBlue);
    w.apply(w.selection.paste(w.clipboard, kClear, nullptr));
    ASSERT_EQ(w.shown(Cell(1, 1).x(), Cell(1, 1).y()), qRgb(0, 0, 255));
    w.apply(w.selection.reset());  // part of choosing the pencil
    EXPECT_EQ(w.shown(Cell(1, 1).x(), Cell(1, 1).y()), qRgb(197, 197, 197));
    EXPECT_EQ(w.doc.image(), gw::core::Image(32, 32, kClear));
}

}  // namespace
