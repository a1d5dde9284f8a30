/*
 * Drives undo and redo through the Edit menu actions and the command table's buttons. It checks
 * that the document, the grid image, the real-size view and the enabled states follow each step.
 * Each test edits or resizes the document, records an undo point with pushUndo or finishEdit, and
 * refreshes the grid before undoing. The last test ties undo and redo to saving: each marks a
 * saved image unsaved, puts the star back in the title and makes closing ask again.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QTemporaryDir>
#include <QToolButton>

#include "app/GridView.h"
#include "app/RealView.h"
#include "fake_prompts.h"

TEST(UndoGui, EditMenuUndoesAndRedoes) {
    Editor e;
    auto* undo = e->findChild<QAction*>(QStringLiteral("MnuEditOpts_0"));
    auto* redo = e->findChild<QAction*>(QStringLiteral("MnuEditOpts_1"));
    // The whole image is copied before the edit, so after undo it can be compared in full rather
    // than by one pixel.
    const gw::core::Image start = e->document().image();
    // Nothing here records the edit, so pushUndo is called to make it undoable and refreshGrid to
    // show it on the grid.
    e.document().image().setPixel(0, 0, 0x0000FF);
    e->session().pushUndo();
    e->refreshGrid();
    EXPECT_TRUE(undo->isEnabled());
    EXPECT_TRUE(e->commandTable().button(QStringLiteral("Undo"))->isEnabled());

    undo->trigger();
    EXPECT_EQ(e->document().image(), start);
    // Pixel (5, 5) of the grid image lies inside the cell for image pixel (0, 0); after redo the
    // stored 0x0000FF shows there as qRgb(255, 0, 0).
    EXPECT_EQ(e->canvas().grid()->gridImage().pixel(5, 5), qRgb(197, 197, 197));
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_TRUE(redo->isEnabled());
    EXPECT_TRUE(e->commandTable().button(QStringLiteral("Redo"))->isEnabled());

    redo->trigger();
    EXPECT_EQ(e->document().image().pixel(0, 0), 0x0000FFu);
    EXPECT_EQ(e->canvas().grid()->gridImage().pixel(5, 5), qRgb(255, 0, 0));
    EXPECT_FALSE(redo->isEnabled());
}

TEST(UndoGui, UndoAcrossASizeChangeRestoresTheGrid) {
    Editor e;
    e.document().resizeTo(16, 16);
    e->session().pushUndo();
    e->refreshGrid();
    e->commandTable().button(QStringLiteral("Undo"))->click();
    // Undo brings back the 32-pixel image with its cell width of 10, and the real-size view
    // follows the size in both directions.
    EXPECT_EQ(e->document().geometry().iconWidth, 32);
    EXPECT_EQ(e->document().geometry().cellWidth, 10);
    EXPECT_EQ(e->canvas().real()->size(), QSize(32, 32));
    e->commandTable().button(QStringLiteral("Redo"))->click();
    EXPECT_EQ(e->canvas().real()->size(), QSize(16, 16));
}

TEST(UndoGui, UndoAndRedoMarkTheImageUnsavedAndTheTitleShowsIt) {
    QTemporaryDir dir;
    Editor e;
    e.document().image().setPixel(0, 0, 0x0000FF);
    e->session().finishEdit();
    EXPECT_EQ(e->windowTitle(), e->message(10) + QStringLiteral("* - Glyphwright"));
    // The fake prompts hand Save As this file with filter index 2, so the title then shows its
    // name without a star.
    e.prompts.files = {gw::platform::FileChoice{dir.filePath(QStringLiteral("u.bmp")), 2}};
    e->fileCommands().saveAs();
    ASSERT_FALSE(e->document().modified());
    EXPECT_EQ(e->windowTitle(), QStringLiteral("u.bmp - Glyphwright"));
    for (const char* item : {"MnuEditOpts_0", "MnuEditOpts_1"}) {  // Undo, then Redo
        e->findChild<QAction*>(QLatin1String(item))->trigger();
        EXPECT_TRUE(e->document().modified()) << item;
        EXPECT_EQ(e->windowTitle(), QStringLiteral("u.bmp* - Glyphwright")) << item;
        // Quit asks again.
        e.prompts.answers = {gw::platform::Answer::Cancel};
        // With Cancel queued as the answer to the save question, close refuses, which shows that
        // the question was asked.
        EXPECT_FALSE(e->close()) << item;
        // Saving clears the modified flag, so the next round of the loop starts again from a saved
        // image.
        e->fileCommands().save();
        ASSERT_FALSE(e->document().modified()) << item;
        EXPECT_EQ(e->windowTitle(), QStringLiteral("u.bmp - Glyphwright")) << item;
    }
}
