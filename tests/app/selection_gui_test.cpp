// The region selection, the clipboard and the floating picture on the real
// main window, driven by real mouse and key events on its grid.
#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QMenu>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "app/GridView.h"
#include "app/ImportViews.h"
#include "app/ImportWindow.h"
#include "core/checkerboard.h"
#include "fake_prompts.h"
#include "platform/qt_image.h"
#include "platform/clipboard_image.h"
#include "tools/text_picture.h"

using gw::core::Image;
using gw::tools::Tool;

namespace {

using gw::testing::kClear;
using gw::testing::kRed;
using gw::testing::kBlue;

// A point inside cell (x, y) of the 32 x 32 grid, in grid pixels.
QPoint Cell(int x, int y) { return QPoint(x * 321 / 32 + 5, y * 321 / 32 + 5); }

// The event is built by hand so that it reports `held` as the buttons down during the move, while
// its own button stays NoButton, as for any move. sendEvent delivers it at once, so the grid has
// acted on it when this returns.
void SendMove(QWidget* w, QPoint at, Qt::MouseButtons held) {
    QMouseEvent move(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, held, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}

// Press, two moves with the button held, release.
void Drag(QWidget* w, QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mousePress(w, button, Qt::NoModifier, from);
    // The midpoint move puts the grid into a drag before the end point is reached. For example,
    // from Cell(5, 4) = (55, 45) to Cell(2, 2) = (25, 25) it passes (40, 35).
    SendMove(w, (from + to) / 2, button);
    SendMove(w, to, button);
    QTest::mouseRelease(w, button, Qt::NoModifier, to);
}

// A desktop image with real transparency where `hole` is set.
QImage DesktopImage(int w, int h, QRgb color, QPoint hole = QPoint(-1, -1)) {
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(color);
    // The default hole (-1, -1) fails valid(), so unless a hole is given every pixel has `color`.
    // ARGB32 keeps the hole's zero alpha.
    if (image.valid(hole)) image.setPixel(hole, qRgba(0, 0, 0, 0));
    return image;
}

// Each test gets its own fixture and so a fresh editor. The clipboard is the desktop's and
// outlives the fixture, so SetUp and TearDown empty it; no test then finds a picture left by
// another, and Paste starts disabled.
struct SelectionGui : ::testing::Test {
    Editor e;

    void SetUp() override {
        QGuiApplication::clipboard()->clear();
        // Key clicks reach the grid of the active window, so the main window is made active before
        // any test sends one.
        e->activateWindow();
        QApplication::setActiveWindow(e.form.get());
    }
    void TearDown() override { QGuiApplication::clipboard()->clear(); }

    GridView* grid() { return e->canvas().grid(); }
    gw::tools::Selection& selection() { return e->session().tools().selection(); }
    const Image& image() { return e->document().image(); }
    std::size_t undoSteps() { return e->document().history().undoCount(); }
    QAction* item(const char* name) { return e->findChild<QAction*>(QLatin1String(name)); }
    QToolButton* button(const char* name) { return e->commandTable().button(QLatin1String(name)); }
    // Found by object name and null when no child has it, which the first test asserts against.
    QTimer* frameTimer() { return e->findChild<QTimer*>(QStringLiteral("Timer1")); }
    // A key on the grid of the active main window (a closed dialog leaves no
    // window active on the offscreen platform).
    void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QApplication::setActiveWindow(e.form.get());
        QTest::keyClick(grid(), k, mods);
    }
    // What the grid shows at a point, overlays included.
    QRgb shown(QPoint at) { return grid()->grab().toImage().pixel(at); }
    // refreshGrid follows so that what the grid draws, which shown() reads, matches the filled
    // image.
    void fillImage(gw::core::Color color) {
        e.document().image().fill(color);
        e->refreshGrid();
    }
    // Empty when the clipboard holds no picture, so comparing it with an Image fails instead of
    // reading a value.
    std::optional<Image> clipboardPicture() { return gw::platform::DesktopClipboard().picture(kClear); }
    // Cut, Copy and Delete, as items and as tool-bar buttons.
    bool selectionCommandsEnabled() {
        // The EXPECT_EQ fails whenever the three menu items and the three tool-bar buttons
        // disagree. The menu's state is what is returned.
        const bool items = item("MnuEditOpts_3")->isEnabled() && item("MnuEditOpts_4")->isEnabled() &&
                           item("MnuEditOpts_7")->isEnabled();
        EXPECT_EQ(items, button("Cut")->isEnabled() && button("Copy")->isEnabled() && button("Delete")->isEnabled());
        return items;
    }
};

TEST_F(SelectionGui, KeysAndTheEditStatesFollowTheSelectionWithoutTheMenuBeingOpened) {
    fillImage(kRed);
    key(Qt::Key_I);
    ASSERT_EQ(e->session().tools().tool(), Tool::Region);
    ASSERT_NE(frameTimer(), nullptr);
    EXPECT_TRUE(frameTimer()->isActive());
    EXPECT_EQ(frameTimer()->interval(), 500);
    EXPECT_FALSE(selectionCommandsEnabled());

    // Dragged up and left, the rectangle is still normalised: corners (5, 4) and (2, 2) give {2,
    // 2, 6, 5}. Its last two values lie one past the far cell, so the region is 6 - 2 = 4 by 5 - 2
    // = 3 pixels.
    Drag(grid(), Cell(5, 4), Cell(2, 2));
    ASSERT_TRUE(selection().hasSelection());
    EXPECT_EQ(selection().finished()->selected, (gw::core::IntRect{2, 2, 6, 5}));
    EXPECT_TRUE(selectionCommandsEnabled());
    EXPECT_TRUE(item("MnuEditOpts_9")->isEnabled());
    EXPECT_FALSE(item("MnuEditOpts_5")->isEnabled()) << "nothing to paste yet";

    // Ctrl+C: the 4 x 3 pixels go to the clipboard, an undo step that changes nothing.
    const std::size_t steps = undoSteps();
    // Copy is recorded as an undo step though the image is unchanged. It hides the frame, so Cut,
    // Copy and Delete turn off while Paste turns on.
    key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboardPicture(), Image(4, 3, kRed));
    EXPECT_EQ(undoSteps(), steps + 1);
    EXPECT_FALSE(selection().frameVisible());
    EXPECT_FALSE(selectionCommandsEnabled());
    EXPECT_TRUE(item("MnuEditOpts_5")->isEnabled());
    EXPECT_TRUE(button("Paste")->isEnabled());

    // Delete: exactly the selected pixels, one undo step.
    Drag(grid(), Cell(2, 2), Cell(5, 4));
    // The checked pixels bracket the region: its corners (2, 2) and (5, 4) are cleared, while (6,
    // 4) and (5, 5), one past its right and bottom edges, keep their red.
    key(Qt::Key_Delete);
    EXPECT_EQ(undoSteps(), steps + 2);
    EXPECT_EQ(image().pixel(2, 2), kClear);
    EXPECT_EQ(image().pixel(5, 4), kClear);
    EXPECT_EQ(image().pixel(6, 4), kRed);
    EXPECT_EQ(image().pixel(5, 5), kRed);
    EXPECT_TRUE(e->document().modified());
    // 197 is 0xC5, the color a cleared cell is drawn with, as on a new icon.
    EXPECT_EQ(shown(Cell(3, 3)), qRgb(197, 197, 197)) << "the grid is redrawn";

    // Choosing another tool stops the crawl timer.
    key(Qt::Key_P);
    EXPECT_FALSE(frameTimer()->isActive()) << "the frame crawls only with the Region tool";
}

TEST_F(SelectionGui, TheContextMenuOpensAfterTheClickAndItsCommandsAct) {
    fillImage(kRed);
    key(Qt::Key_I);
    Drag(grid(), Cell(2, 2), Cell(6, 6));
    auto* menu = e->findChild<QMenu*>(QStringLiteral("mnuPopUp"));
    ASSERT_NE(menu, nullptr);

    QTest::mousePress(grid(), Qt::RightButton, Qt::NoModifier, Cell(4, 4));
    EXPECT_FALSE(menu->isVisible()) << "the menu waits for the press to be handled";
    QTest::mouseRelease(grid(), Qt::RightButton, Qt::NoModifier, Cell(4, 4));
    // QTRY_COMPARE processes events until the popup is active or it times out, so the menu may
    // open from a posted event after the release.
    QTRY_COMPARE(QApplication::activePopupWidget(), menu);
    EXPECT_TRUE(selection().hasSelection());
    const std::size_t steps = undoSteps();
    // Cut on the 2..6 square puts 5 x 5 pixels on the clipboard and clears them in one undo step;
    // (7, 6) lies just outside.
    e->findChild<QAction*>(QStringLiteral("mnuPopCut"))->trigger();
    menu->close();
    EXPECT_EQ(clipboardPicture(), Image(5, 5, kRed));
    EXPECT_EQ(image().pixel(2, 2), kClear);
    EXPECT_EQ(image().pixel(6, 6), kClear);
    EXPECT_EQ(image().pixel(7, 6), kRed);
    EXPECT_EQ(undoSteps(), steps + 1);

    // A left click on the selection shows message 26; a click without a drag, message 23.
    Drag(grid(), Cell(10, 10), Cell(12, 12));
    // Earlier prompts are dropped so that the list holds only what these clicks raise; each is
    // recorded as title and text joined by '|'.
    e.prompts.asked.clear();
    // (11, 11) lies inside the 10..12 selection just made, and (20, 20) lies outside it.
    QTest::mouseClick(grid(), Qt::LeftButton, Qt::NoModifier, Cell(11, 11));
    QTRY_COMPARE(e.prompts.asked, QStringList{QStringLiteral("Glyphwright|") + e->message(26)});
    QTest::mouseClick(grid(), Qt::LeftButton, Qt::NoModifier, Cell(20, 20));
    QTRY_COMPARE(e.prompts.asked.size(), 2);
    EXPECT_EQ(e.prompts.asked[1], QStringLiteral("Glyphwright|") + e->message(23));
    EXPECT_EQ(e->session().tools().tool(), Tool::Region);

    // The menu's Cancel Select starts selection mode again.
    Drag(grid(), Cell(10, 10), Cell(12, 12));
    // Cancel hides the frame but keeps the crawl running, ready for a new drag.
    e->findChild<QAction*>(QStringLiteral("mnuPopCancel"))->trigger();
    EXPECT_FALSE(selection().frameVisible());
    EXPECT_TRUE(selection().crawling());
}

TEST_F(SelectionGui, ThePastedPictureFollowsTheMouseInWholeCellsAndDrops) {
    fillImage(kRed);
    QGuiApplication::clipboard()->setImage(DesktopImage(2, 2, qRgb(0, 0, 255), QPoint(1, 1)));
    EXPECT_TRUE(button("Paste")->isEnabled());
    key(Qt::Key_V, Qt::ControlModifier);
    // Ctrl+V sets the picture afloat at pixel (0, 0) and switches to the Region tool; the image
    // keeps its pixels until the picture lands.
    ASSERT_TRUE(selection().floating());
    EXPECT_EQ(e->session().tools().tool(), Tool::Region);
    EXPECT_TRUE(e->session().tools().selection().floatingActive());
    EXPECT_EQ(shown(Cell(0, 0)), qRgb(0, 0, 255)) << "floating at the top left";
    EXPECT_EQ(shown(Cell(1, 1)), qRgb(255, 0, 0)) << "its transparent pixel shows the image";
    EXPECT_EQ(image().pixel(0, 0), kRed) << "not in the image yet";
    EXPECT_TRUE(item("MnuEditOpts_9")->isEnabled());

    SendMove(grid(), Cell(1, 1), Qt::NoButton);
    EXPECT_EQ(grid()->cursor().shape(), Qt::OpenHandCursor);

    const std::size_t steps = undoSteps();
    // Grabbed at cell (1, 1) and moved to (4, 3), the picture moves by (3, 2) whole cells, so its
    // pixel (0, 0) shows at (3, 2) and its hole at (4, 3).
    QTest::mousePress(grid(), Qt::LeftButton, Qt::NoModifier, Cell(1, 1));
    SendMove(grid(), Cell(4, 3), Qt::LeftButton);
    EXPECT_EQ(shown(Cell(3, 2)), qRgb(0, 0, 255)) << "three cells right, two down";
    EXPECT_EQ(shown(Cell(0, 0)), qRgb(255, 0, 0));
    QTest::mouseRelease(grid(), Qt::LeftButton, Qt::NoModifier, Cell(4, 3));
    // Release lands the picture in one undo step; blue covers (3, 2), (4, 2) and (3, 3), and the
    // hole leaves (4, 3) red.
    EXPECT_EQ(undoSteps(), steps + 1);
    EXPECT_EQ(image().pixel(3, 2), kBlue);
    EXPECT_EQ(image().pixel(4, 2), kBlue);
    EXPECT_EQ(image().pixel(4, 3), kRed) << "the transparent pasted pixel left the image alone";
    EXPECT_EQ(image().pixel(0, 0), kRed);
    EXPECT_FALSE(selection().floating());
    EXPECT_FALSE(e->session().tools().selection().floatingActive());
    EXPECT_NE(grid()->cursor().shape(), Qt::OpenHandCursor);

    // Dragged partly off the grid, only the part inside the image is kept.
    QGuiApplication::clipboard()->setImage(DesktopImage(3, 3, qRgb(0, 0, 255)));
    key(Qt::Key_V, Qt::ControlModifier);
    // The 3 x 3 picture is grabbed at cell (0, 0) and moved by (30, 31), so it would cover x
    // 30..32 and y 31..33. Only (30, 31) and (31, 31) lie inside the 32 x 32 image.
    Drag(grid(), Cell(0, 0), Cell(30, 31));
    EXPECT_EQ(image().pixel(30, 31), kBlue);
    EXPECT_EQ(image().pixel(31, 31), kBlue);
    EXPECT_EQ(image().pixel(29, 31), kRed);
    EXPECT_EQ(image().pixel(30, 30), kRed);

    // A click without moving drops it where it floats: at pixel (0, 0).
    key(Qt::Key_V, Qt::ControlModifier);
    // The click lands the 3 x 3 picture at (0, 0), covering 0..2 both ways. (3, 3) is blue only
    // from the first drop, and (3, 0) stays red.
    QTest::mouseClick(grid(), Qt::LeftButton, Qt::NoModifier, Cell(1, 1));
    EXPECT_EQ(image().pixel(0, 0), kBlue);
    EXPECT_EQ(image().pixel(2, 2), kBlue);
    EXPECT_EQ(image().pixel(3, 3), kBlue) << "left there by the first drop";
    EXPECT_EQ(image().pixel(3, 0), kRed);
}

TEST_F(SelectionGui, AnotherToolTakesTheFloatingPictureOffTheGridAtOnce) {
    QGuiApplication::clipboard()->setImage(DesktopImage(3, 3, qRgb(0, 0, 255)));
    key(Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(shown(Cell(1, 1)), qRgb(0, 0, 255));
    // The eraser drops the floating picture without landing it: the grid shows the empty cell
    // color again, the image is unchanged and the crawl timer stops.
    key(Qt::Key_E);  // the eraser
    EXPECT_EQ(shown(Cell(1, 1)), qRgb(197, 197, 197));
    EXPECT_FALSE(selection().floating());
    EXPECT_EQ(image(), Image(32, 32, kClear));
    EXPECT_FALSE(frameTimer()->isActive());
}

TEST_F(SelectionGui, APictureTooLargeToReadIsRefusedWithAMessage) {
    QGuiApplication::clipboard()->setImage(DesktopImage(16385, 1, qRgb(255, 0, 0)));
    e.prompts.asked.clear();
    item("MnuEditOpts_5")->trigger();
    EXPECT_FALSE(selection().floating());
    EXPECT_FALSE(e->document().modified());
    ASSERT_EQ(e.prompts.warnings.size(), 1) << e.prompts.asked.join(QLatin1Char('\n')).toStdString();
    const gw::language::IniFile english = LanguageIni(QStringLiteral("English"));
    // The expected warning comes from the English language file: title from MSGX 14 and text from
    // Texts PasteTooLarge, joined by '|'.
    EXPECT_EQ(e.prompts.warnings[0].toStdString(),
              english.value("MSGX", "14", "") + "|" + english.value("Texts", "PasteTooLarge", ""));

    // A picture that can be read pastes without a word.
    QGuiApplication::clipboard()->setImage(DesktopImage(4, 4, qRgb(255, 0, 0)));
    item("MnuEditOpts_5")->trigger();
    EXPECT_TRUE(selection().floating());
    EXPECT_EQ(e.prompts.warnings.size(), 1);
}

TEST_F(SelectionGui, PasteWithAnEmptyClipboardChangesNothing) {
    const std::size_t steps = undoSteps();
    // The Paste item follows the clipboard, which SetUp emptied. The context menu's Paste is
    // triggered anyway, and nothing must change: no tool switch, no undo step, no modification.
    EXPECT_FALSE(item("MnuEditOpts_5")->isEnabled());
    e->findChild<QAction*>(QStringLiteral("mnuPopPaste"))->trigger();  // offered even so
    EXPECT_FALSE(selection().floating());
    EXPECT_FALSE(selection().frameVisible());
    EXPECT_EQ(e->session().tools().tool(), Tool::Pencil);
    EXPECT_FALSE(e->document().modified());
    EXPECT_EQ(undoSteps(), steps);
}

TEST_F(SelectionGui, SelectAllCopiesTheWholeImageAndBothCancelsEndTheSelection) {
    // One clear and one blue pixel in opposite corners check that Copy keeps each pixel, the clear
    // one coming back through the clipboard's real transparency.
    Image picture(32, 32, kRed);
    picture.setPixel(0, 0, kClear);
    picture.setPixel(31, 31, kBlue);
    e.document().image() = picture;
    e->refreshGrid();
    key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(e->session().tools().tool(), Tool::Region);
    ASSERT_TRUE(selection().hasSelection());
    EXPECT_EQ(selection().finished()->selected, (gw::core::IntRect{0, 0, 32, 32}));
    button("Copy")->click();
    EXPECT_EQ(clipboardPicture(), picture) << "the transparent pixel comes back as transparent";

    key(Qt::Key_A, Qt::ControlModifier);
    // Shift+Escape ends the selection but keeps the tool and its crawl.
    key(Qt::Key_Escape, Qt::ShiftModifier);
    EXPECT_FALSE(selection().frameVisible());
    EXPECT_EQ(e->session().tools().tool(), Tool::Region) << "the tool stays";
    EXPECT_TRUE(frameTimer()->isActive());

    key(Qt::Key_A, Qt::ControlModifier);
    // Alt+Backspace also ends it and turns off MnuEditOpts_9; neither cancel touches the pixels.
    key(Qt::Key_Backspace, Qt::AltModifier);
    EXPECT_FALSE(selection().frameVisible());
    EXPECT_FALSE(item("MnuEditOpts_9")->isEnabled());
    EXPECT_EQ(image(), picture);

    // Clear Clipboard (Shift+Del) leaves nothing to paste.
    key(Qt::Key_Delete, Qt::ShiftModifier);
    // Shift+Delete empties the clipboard, so Paste turns off and the desktop clipboard reports no
    // picture.
    EXPECT_FALSE(button("Paste")->isEnabled());
    EXPECT_FALSE(gw::platform::DesktopClipboard().hasPicture());
}

TEST_F(SelectionGui, FiltersWorkOnTheSelectionAndTheShiftsAndFlipsClearIt) {
    Image picture(32, 32, gw::core::Rgb(10, 20, 31));
    e.document().image() = picture;
    e->refreshGrid();
    key(Qt::Key_I);
    Drag(grid(), Cell(2, 2), Cell(5, 4));
    // Gray turns each selected pixel into (20, 20, 20), which equals the integer mean (10 + 20 +
    // 31) / 3 = 20. The pixels (6, 4) and (5, 5), just outside, keep their color.
    key(Qt::Key_Y);  // Gray
    EXPECT_EQ(image().pixel(2, 2), gw::core::Rgb(20, 20, 20));
    EXPECT_EQ(image().pixel(5, 4), gw::core::Rgb(20, 20, 20));
    EXPECT_EQ(image().pixel(6, 4), gw::core::Rgb(10, 20, 31));
    EXPECT_EQ(image().pixel(5, 5), gw::core::Rgb(10, 20, 31));
    EXPECT_TRUE(selection().frameVisible()) << "the frame stays for the next filter";
    // Inverse then turns 20 into 255 - 20 = 235 on the same region.
    key(Qt::Key_S);  // Inverse, on the same region
    EXPECT_EQ(image().pixel(2, 2), gw::core::Rgb(235, 235, 235));
    EXPECT_EQ(image().pixel(6, 4), gw::core::Rgb(10, 20, 31));

    const Image filtered = image();
    // Ctrl+Right moves the whole image one pixel right, not just the region, and ends the
    // selection.
    key(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_FALSE(selection().frameVisible());
    EXPECT_EQ(image().pixel(3, 2), filtered.pixel(2, 2)) << "the whole image moved";

    Drag(grid(), Cell(2, 2), Cell(5, 4));
    item("mnuHorz")->trigger();
    EXPECT_FALSE(selection().frameVisible());
    EXPECT_EQ(e->session().tools().tool(), Tool::Region);
}

TEST_F(SelectionGui, APastedPictureLargerThanTheIconIsFittedInTheImportWindow) {
    fillImage(kRed);
    QGuiApplication::clipboard()->setImage(DesktopImage(100, 50, qRgb(0, 160, 0)));
    // The lambda is handed the import window; it double-clicks the picture, chooses OptRatio and
    // confirms with Return.
    OnNextModal([](QDialog* dialog) {
        auto* window = qobject_cast<ImportWindow*>(dialog);
        ASSERT_NE(window, nullptr);
        QTest::mouseDClick(window->pictureView(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        window->findChild<QRadioButton*>(QStringLiteral("OptRatio"))->click();
        QTest::keyClick(window, Qt::Key_Return);
    });
    key(Qt::Key_V, Qt::ControlModifier);
    ASSERT_TRUE(selection().floating());
    // Kept in ratio, 100 x 50 scales to 32 x 16, inside a 32 x 32 floating picture whose lower
    // rows are transparent.
    EXPECT_EQ(selection().floating()->width(), 32);
    EXPECT_EQ(selection().floating()->height(), 32);
    QTest::mouseClick(grid(), Qt::LeftButton, Qt::NoModifier, Cell(0, 0));
    EXPECT_EQ(image().pixel(31, 15), gw::core::Rgb(0, 160, 0));
    EXPECT_EQ(image().pixel(0, 16), kRed) << "below the 32 x 16 picture the preview is transparent";

    // Cancel there leaves no floating picture and the image as it was.
    const Image before = image();
    bool windowShown = false;
    // Rejecting the dialog must leave no floating picture, no frame and the image as before.
    OnNextModal([&windowShown](QDialog* dialog) {
        windowShown = true;
        dialog->reject();
    });
    key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(windowShown);
    EXPECT_FALSE(selection().floating());
    EXPECT_FALSE(selection().frameVisible());
    EXPECT_EQ(image(), before);
}

TEST_F(SelectionGui, OnAnImageWithAlphaADragInsideTheSelectionMovesItAndEnterLandsIt) {
    constexpr gw::core::Color kHole = gw::core::kClearPixel;
    fillImage(kHole);
    e.document().image().fillRect(2, 2, 5, 4, kRed);
    e.document().resetFamily(gw::core::FamilyKind::Icon, gw::core::StoredForm::Bits32);
    e->refreshGrid();
    key(Qt::Key_I);
    // The selected region runs from (2, 2) to (5, 4), 4 x 3 pixels, all red, on holes elsewhere.
    Drag(grid(), Cell(2, 2), Cell(5, 4));
    ASSERT_TRUE(selection().hasSelection());
    const std::size_t steps = undoSteps();

    // Grabbed one cell inside the selection's corner, dropped with that offset kept.
    Drag(grid(), Cell(3, 3), Cell(10, 12));
    ASSERT_TRUE(selection().lifted());
    EXPECT_EQ(selection().floatingCell(), (gw::core::CellPos{9, 11}));
    EXPECT_EQ(image().pixel(3, 3), kHole) << "the hole";
    EXPECT_EQ(image().pixel(10, 12), kHole) << "not landed yet";
    EXPECT_EQ(shown(Cell(10, 12)), qRgb(255, 0, 0)) << "the floating picture shows";
    // Posted events run first, so a message raised by the drag would be recorded before the check.
    QCoreApplication::processEvents();
    EXPECT_TRUE(e.prompts.asked.isEmpty()) << "no message on a drag inside the selection";

    // Return lands the picture, and the lift and the landing together add one undo step.
    key(Qt::Key_Return);
    EXPECT_FALSE(selection().floating());
    EXPECT_EQ(undoSteps(), steps + 1);
    // Every pixel is checked: red only in the 4 x 3 block from (9, 11) to (12, 13), and holes
    // everywhere else, the old place included.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const bool moved = x >= 9 && x <= 12 && y >= 11 && y <= 13;
            ASSERT_EQ(image().pixel(x, y), moved ? kRed : kHole) << x << "," << y;
        }
    const QPoint hole = Cell(3, 3);
    EXPECT_EQ(shown(hole), gw::platform::ToQRgb(gw::core::kCheckerLight))
        << "the hole shows its cell's checkerboard square";
}

}  // namespace
