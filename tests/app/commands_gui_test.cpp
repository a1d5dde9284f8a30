// Keys, tool buttons, palette and effects on the real window.
#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QGroupBox>
#include <QLineEdit>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "app/GridView.h"
#include "fake_prompts.h"

using gw::tools::Tool;

namespace {
// Clicks the key on the grid widget rather than on the window, so each keystroke takes the route a
// real key press takes while the drawing grid has focus; mods defaults to no modifier.
void Key(MainWindow* w, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(w->canvas().grid(), key, mods);
}
}  // namespace

TEST(CommandsGui, KeysSelectToolsWithExactModifiers) {
    Editor e;
    // Focus goes to the grid first, so the key clicks below reach the window's shortcuts from the
    // widget a user would be typing into.
    e->canvas().grid()->setFocus();
    struct Case { Qt::Key key; Qt::KeyboardModifiers mods; Tool expected; };
    // The cases run in order on one editor, so each expected tool is what is left after every
    // earlier key. The Ctrl+P and Ctrl+Shift+P rows expect Picker only because Shift+P has just
    // chosen it. The last row returns to Pencil, so the state is the same as at start.
    const Case cases[] = {
        {Qt::Key_E, Qt::NoModifier, Tool::Eraser},
        {Qt::Key_P, Qt::ShiftModifier, Tool::Picker},
        {Qt::Key_P, Qt::ControlModifier, Tool::Picker},  // Ctrl+P does nothing: the picker stays
        {Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier, Tool::Picker},
        {Qt::Key_C, Qt::ShiftModifier, Tool::FilledEllipse},
        {Qt::Key_I, Qt::NoModifier, Tool::Region},
        {Qt::Key_P, Qt::NoModifier, Tool::Pencil},
    };
    for (const auto& c : cases) {
        Key(e.form.get(), c.key, c.mods);
        // On failure the key prints as its enum number.
        EXPECT_EQ(e->session().tools().tool(), c.expected) << c.key;
    }
}

TEST(CommandsGui, ToolButtonsSelectAndMarkTheirTool) {
    Editor e;
    // The "FilledRect" button selects FilledRectangle. The frameBW group box is hidden for that
    // filled shape and shown again for Ellipse.
    e->commandTable().button(QStringLiteral("FilledRect"))->click();
    EXPECT_EQ(e->session().tools().tool(), gw::tools::Tool::FilledRectangle);
    EXPECT_FALSE(e->findChild<QGroupBox*>(QStringLiteral("frameBW"))->isVisibleTo(e.form.get()));
    e->commandTable().button(QStringLiteral("Ellipse"))->click();
    EXPECT_EQ(e->session().tools().tool(), gw::tools::Tool::Ellipse);
    EXPECT_TRUE(e->findChild<QGroupBox*>(QStringLiteral("frameBW"))->isVisibleTo(e.form.get()));
    // The dynamic property activeTool is true only on the button of the selected tool, so the
    // Pencil button must have lost it.
    EXPECT_TRUE(e->commandTable().button(QStringLiteral("Ellipse"))->property("activeTool").toBool());
    EXPECT_FALSE(e->commandTable().button(QStringLiteral("Pencil"))->property("activeTool").toBool());
}

TEST(CommandsGui, ToolBarButtonsRunTheirMenuCommands) {
    Editor e;
    // A black, modified image with a snapshot, so New has unsaved work to ask about.
    e.document().image().fill(0);
    e->session().pushUndo();
    e->session().markModified();
    // New asks first; Cancel keeps the image.
    e.prompts.answers = {gw::platform::Answer::Cancel};
    e->commandTable().button(QStringLiteral("New"))->click();
    // Cancel leaves the black fill in place.
    EXPECT_EQ(e->document().image().pixel(0, 0), 0u);
    e.prompts.answers = {gw::platform::Answer::No};
    e->commandTable().button(QStringLiteral("New"))->click();
    // With No the image is replaced by a 32 x 32 image filled with 0xC5C5C5, and the prompt log
    // holds one question for each click.
    EXPECT_EQ(e->document().image(), gw::core::Image(32, 32, 0xC5C5C5));
    EXPECT_EQ(e.prompts.asked.size(), 2);
    // A button whose menu item is disabled does nothing.
    e->commandTable().button(QStringLiteral("Undo"))->setEnabled(true);
    e->commandTable().button(QStringLiteral("Undo"))->click();
    EXPECT_EQ(e->document().history().undoCount(), 1u);
}

// A plain arrow must not move the image; Ctrl+arrow shifts it by one pixel.
TEST(CommandsGui, CtrlArrowsShiftTheImageAndPlainArrowsDoNothing) {
    Editor e;
    e.document().image().setPixel(0, 0, 0xFF);
    Key(e.form.get(), Qt::Key_Right);
    EXPECT_EQ(e->document().image().pixel(0, 0), 0xFFu);
    Key(e.form.get(), Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(e->document().image().pixel(1, 0), 0xFFu);
    Key(e.form.get(), Qt::Key_Up, Qt::ControlModifier);
    // Shifting up wraps around: row 0 of the 32-row image goes to row 31, so the pixel moved right
    // to (1, 0) is now at (1, 31).
    EXPECT_EQ(e->document().image().pixel(1, 31), 0xFFu);
    EXPECT_TRUE(e->document().modified());
}

TEST(CommandsGui, EffectsAreOneUndoStepEachAndMarkTheImage) {
    Editor e;
    e.document().image().setPixel(0, 0, 0xFF);
    e->session().pushUndo();
    // The reference image that every effect must give back after one undo.
    const gw::core::Image start = e->document().image();
    // Each effect is paired with a name that labels its failures, and is called through a member
    // pointer on effectsCommands().
    const std::pair<const char*, void (EffectsCommands::*)()> commands[] = {
        {"flip h", &EffectsCommands::flipHorizontal}, {"flip v", &EffectsCommands::flipVertical},
        {"rotate +", &EffectsCommands::rotateLeft},   {"rotate -", &EffectsCommands::rotateRight},
        {"gray", &EffectsCommands::gray},             {"inverse", &EffectsCommands::inverse},
        {"blur", &EffectsCommands::blur},             {"sharpen", &EffectsCommands::sharpen},
        {"shift", &EffectsCommands::shiftLeft}};
    for (const auto& [name, command] : commands) {
        // Marking the document saved before each effect means the modified() check below can only
        // pass if the effect marked it.
        e->session().markSaved();
        const auto before = e->document().history().undoCount();
        (e->effectsCommands().*command)();
        // Exactly one new snapshot per effect.
        EXPECT_EQ(e->document().history().undoCount(), before + 1) << name;
        EXPECT_TRUE(e->document().modified()) << name;
        // One undo must restore the start image exactly, which proves the effect was a single
        // step.
        e->session().undo();
        EXPECT_EQ(e->document().image(), start) << name;
        // Pushing the restored image again brings the undo count back to where it was, so each
        // round starts from the same history.
        e->session().pushUndo();
    }
}

TEST(CommandsGui, RotatingANonSquareImageSwapsItsSizeInOneUndoStep) {
    Editor e;
    // The pushUndo and refreshGrid calls after the resize make 32 x 16 the undo base and the image
    // the grid shows, before the rotation.
    e.document().resizeTo(32, 16);
    e->session().pushUndo();
    e->refreshGrid();
    e->effectsCommands().rotateLeft();
    // The rotation swaps width and height, and the grid's cell width is recomputed (20 here).
    EXPECT_EQ(e->document().geometry().iconWidth, 16);
    EXPECT_EQ(e->document().geometry().iconHeight, 32);
    EXPECT_EQ(e->document().geometry().cellWidth, 20);
    // A single undo brings back both the 32 x 16 size and the image.
    e->session().undo();
    EXPECT_EQ(e->document().geometry().iconWidth, 32);
    EXPECT_EQ(e->document().geometry().iconHeight, 16);
}

TEST(CommandsGui, F7TurnsA28By20ImageIntoA20By28OneOnTheGridAndAtActualSize) {
    Editor e;
    e.document().resizeTo(28, 20);
    e.document().image().setPixel(27, 0, 0xFF);
    e->session().pushUndo();
    e->refreshGrid();
    // Shortcuts only fire in an active window, so the test waits for activation before pressing
    // F7.
    e->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(e.form.get()));
    Key(e.form.get(), Qt::Key_F7);
    EXPECT_EQ(e->document().image().width(), 20);
    // The rotation moves the top-right pixel (27, 0) of the 28 x 20 image to (0, 0) of the 20 x 28
    // one.
    EXPECT_EQ(e->document().image().pixel(0, 0), 0xFFu);
    // picReal is the actual-size view; it must take the new size 20 x 28.
    EXPECT_EQ(e->findChild<QWidget*>(QStringLiteral("picReal"))->size(), QSize(20, 28));
    // Cells of 16 x 11 grid units: the red pixel fills the top-left cell only.
    const QImage& grid = e->canvas().grid()->gridImage();
    // Maps cell (x, y) to its centre in the grid image, using cells 16 x 11 units wide and high
    // and a 321/320 scale. For example, (0, 0) gives (8 * 321 / 320, 5 * 321 / 320) = (8, 5); (1,
    // 0) gives x = 24 * 321 / 320 = 24; (0, 1) gives y = 16 * 321 / 320 = 16.
    const auto cellCentre = [](int x, int y) { return QPoint((x * 16 + 8) * 321 / 320, (y * 11 + 5) * 321 / 320); };
    EXPECT_EQ(grid.pixel(cellCentre(0, 0)), qRgb(255, 0, 0));
    EXPECT_NE(grid.pixel(cellCentre(1, 0)), qRgb(255, 0, 0));
    EXPECT_NE(grid.pixel(cellCentre(0, 1)), qRgb(255, 0, 0));
    // Undo restores the 28 x 20 actual-size view and the pixel at its old corner.
    e->session().undo();
    EXPECT_EQ(e->findChild<QWidget*>(QStringLiteral("picReal"))->size(), QSize(28, 20));
    EXPECT_EQ(e->document().image().pixel(27, 0), 0xFFu);
}

TEST(CommandsGui, PaletteBoxesSetTheButtonsColour) {
    Editor e;
    QWidget* box12 = e->findChild<QWidget*>(QStringLiteral("picColor_12"));
    // A right click sets only the right colour, so the left colour still has its starting value.
    QTest::mouseClick(box12, Qt::RightButton);
    EXPECT_EQ(e->palettePanel().rightColor(), 0x0000FFu);
    EXPECT_EQ(e->palettePanel().leftColor(), 0x0000FFu);  // the left colour starts red too
    QTest::mouseClick(e->findChild<QWidget*>(QStringLiteral("picColor_9")), Qt::LeftButton);
    EXPECT_EQ(e->palettePanel().leftColor(), 0xFF0000u);
    QTest::mouseClick(e->findChild<QWidget*>(QStringLiteral("picTransparent")), Qt::LeftButton);
    EXPECT_EQ(e->palettePanel().leftColor(), e->document().transparentColor());
    // A move with no button held over a palette box only updates the RGB read-out and does not
    // change either colour.
    QMouseEvent hover(QEvent::MouseMove, QPointF(3, 3), QPointF(3, 3), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(e->findChild<QWidget*>(QStringLiteral("picColor_7")), &hover);
    EXPECT_TRUE(e->findChild<QPlainTextEdit*>(QStringLiteral("lblRGB"))->toPlainText().startsWith(QStringLiteral("R=192\nG=192\nB=192")));
}

TEST(CommandsGui, MoreColorsAvoidsTheTransparentColourAndStopsTheEraser) {
    Editor e;
    // With the Eraser selected, choosing a colour must hand the user back the Pencil.
    e->session().tools().select(gw::tools::Tool::Eraser);
    // The fake colour dialog returns 197, 197, 197, which equals the 0xC5C5C5 fill. The chosen
    // colour comes back one step lower in each channel, 196.
    e.prompts.colors = {QColor(197, 197, 197)};
    QTest::mouseClick(e->findChild<QPushButton*>(QStringLiteral("cmdMore")), Qt::LeftButton);
    // A mouse click is a press and a release. The count of one shows that only one of them opens
    // the dialog.
    EXPECT_EQ(e.prompts.colorDialogs, 1);  // the press opens it once
    EXPECT_EQ(e->palettePanel().leftColor(), gw::core::Rgb(196, 196, 196));
    EXPECT_EQ(e->session().tools().tool(), gw::tools::Tool::Pencil);
    // Activated from the keyboard: the right colour.
    e.prompts.colors = {QColor(1, 2, 3)};
    // Index 0 sets the right colour, and the test at 192 shows index 1 sets the left colour.
    e->palettePanel().chooseMoreColor(0);
    EXPECT_EQ(e->palettePanel().rightColor(), gw::core::Rgb(1, 2, 3));
    // Cancel changes nothing.
    e->palettePanel().chooseMoreColor(0);
    EXPECT_EQ(e->palettePanel().rightColor(), gw::core::Rgb(1, 2, 3));
}

TEST(CommandsGui, ChangingTheTransparentColour) {
    Editor e;
    auto* label = e->findChild<QLabel*>(QStringLiteral("Label5"));
    const QString before = label->text();
    // No colour is queued, so the dialog is cancelled and the label keeps its text.
    e->palettePanel().changeTransparentColor();  // cancelled
    EXPECT_EQ(label->text(), before);
    e.prompts.colors = {QColor(0, 255, 0)};
    e->palettePanel().changeTransparentColor();
    EXPECT_EQ(e->document().transparentColor(), 0x00FF00u);
    // The label shows message 0 followed by the new colour as RGB components.
    EXPECT_EQ(label->text(), e->message(0) + QStringLiteral(" - RGB (0, 255, 0)"));
    // Changing the transparent colour recolours no pixels.
    EXPECT_EQ(e->document().image().pixel(0, 0), 0xC5C5C5u);  // pixels untouched
    e.prompts.colors = {QColor(0, 255, 0)};
    // Green is now the transparent colour, so choosing it for the left colour does not give green:
    // the expected left colour is 196, 196, 196.
    e->palettePanel().chooseMoreColor(1);
    EXPECT_EQ(e->palettePanel().leftColor(), gw::core::Rgb(196, 196, 196));
}

TEST(CommandsGui, PasteFollowsTheClipboardAndTheBackgroundEmptiesTheReadOuts) {
    Editor e;
    // Putting any image on the system clipboard must enable both the Paste button and the
    // MnuEditOpts_8 menu item.
    QGuiApplication::clipboard()->setImage(QImage(4, 4, QImage::Format_RGB32));
    EXPECT_TRUE(e->commandTable().button(QStringLiteral("Paste"))->isEnabled());
    EXPECT_TRUE(e->findChild<QAction*>(QStringLiteral("MnuEditOpts_8"))->isEnabled());
    // Clearing the clipboard disables Paste again.
    e->editCommands().clearClipboard();  // Clear Clipboard
    EXPECT_FALSE(e->commandTable().button(QStringLiteral("Paste"))->isEnabled());
    auto* position = e->findChild<QLineEdit*>(QStringLiteral("lblMsePos"));
    // The field is given text first, so an empty result shows that the move cleared it.
    position->setText(QStringLiteral("x"));
    QMouseEvent move(QEvent::MouseMove, QPointF(1, 1), QPointF(1, 1), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // The move goes to the central widget, outside the grid.
    QApplication::sendEvent(e->centralWidget(), &move);
    EXPECT_TRUE(position->text().isEmpty());
}

TEST(CommandsGui, TheDesktopsKeysWorkBesideTheDesigns) {
    Editor e;
    e->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(e.form.get()));
    const auto& history = e->document().history();
    // Pixel (0, 0) is set to 0 and then snapshotted, so Ctrl+Z goes back to the start image and
    // redo must give 0 again.
    e.document().image().setPixel(0, 0, 0);
    e->session().pushUndo();
    // Redo: the design's Ctrl+Y and the desktop's Ctrl+Shift+Z; Undo stays Ctrl+Z.
    for (const Qt::KeyboardModifiers redo : {Qt::KeyboardModifiers(Qt::ControlModifier), Qt::ControlModifier | Qt::ShiftModifier}) {
        // The Ctrl+Shift combination redoes with Z; Ctrl alone redoes with Y.
        const Qt::Key redoKey = redo & Qt::ShiftModifier ? Qt::Key_Z : Qt::Key_Y;
        Key(e.form.get(), Qt::Key_Z, Qt::ControlModifier);
        // Each round first undoes with Ctrl+Z, so there is always a step to redo.
        ASSERT_TRUE(history.canRedo());
        Key(e.form.get(), redoKey, redo);
        EXPECT_FALSE(history.canRedo()) << "redo with " << (redo & Qt::ShiftModifier ? "Ctrl+Shift+Z" : "Ctrl+Y");
        EXPECT_EQ(e->document().image().pixel(0, 0), 0u);
    }
    // Save As: the design's Ctrl+U and the desktop's Ctrl+Shift+S (the file dialog is cancelled).
    for (const auto& [key, mods] : {std::pair{Qt::Key_U, Qt::KeyboardModifiers(Qt::ControlModifier)},
                                    std::pair{Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier}}) {
        // Resetting the recorded filter index to 0 makes a nonzero value proof that this key
        // opened the save dialog.
        e.prompts.lastFilterIndex = 0;
        Key(e.form.get(), key, mods);
        EXPECT_NE(e.prompts.lastFilterIndex, 0) << "no save dialog for key " << key;
    }
}

TEST(CommandsGui, NoKeyRunsTwoCommands) {
    // Qt runs neither of two items that share a key.
    Editor e;
    // Maps each shortcut to the first action that claimed it. A second action with the same key
    // fails the test and names both.
    QHash<QKeySequence, QString> owner;
    for (QAction* action : e->findChildren<QAction*>()) {
        for (const QKeySequence& key : action->shortcuts()) {
            EXPECT_FALSE(owner.contains(key)) << key.toString().toStdString() << ": "
                                              << action->objectName().toStdString() << " and "
                                              << owner.value(key).toStdString();
            owner.insert(key, action->objectName());
        }
    }
    // The lower bound makes sure the scan really found the window's actions and did not pass on an
    // empty list.
    EXPECT_GT(owner.size(), 20);
}
