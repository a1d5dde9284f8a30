// The undo and redo lists survive every command that is cancelled before a
// new image takes the place of the edited one.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "fake_prompts.h"
#include "core/file_test_support.h"
#include "iconfile/write_bmp.h"
#include "iconfile/write_icon.h"
#include "tools/text_picture.h"

using gw::platform::Answer;
using gw::platform::FileChoice;

namespace {

using gw::testing::kRed;

// Looks up the action by its object name among the editor's children and fires it, so the command
// runs the same way a menu click would.
void Trigger(Editor& e, const char* action) { e->findChild<QAction*>(QLatin1String(action))->trigger(); }

// An editor with two strokes, the second undone: both lists hold something.
struct HistoryTest : ::testing::Test {
    // Holds the files that the cases open; QTemporaryDir removes it when the fixture is destroyed.
    QTemporaryDir dir;
    Editor e;
    QString file(const char* name) { return dir.filePath(QLatin1String(name)); }

    // Each finishEdit seals the pixel change before it as one history step, and the undo then
    // takes back the second stroke. The tests therefore start from undoCount 2 and redoCount 1.
    HistoryTest() {
        e.document().image().setPixel(1, 1, kRed);
        e->session().finishEdit();
        e.document().image().setPixel(2, 2, kRed);
        e->session().finishEdit();
        e->session().undo();
    }
};

}  // namespace

TEST_F(HistoryTest, CancelAnywhereKeepsTheHistory) {
    // Only eight bytes are written, and the case named "a file that does not open" expects the
    // editor to refuse this file.
    gw::core::test::WriteFile(file("broken.ico").toStdString(), {0, 0, 1, 0, 1, 0, 16, 16});
    // At 100 x 80 the bitmap is larger than an icon, so opening it brings up the import window for
    // the last Open case to cancel.
    gw::core::test::WriteFile(file("big.bmp").toStdString(), gw::iconfile::WriteBmpFile(gw::core::Image(100, 80, 0)));
    struct Case {
        const char* name;
        std::deque<Answer> answers;        // the save question's
        std::deque<FileChoice> files;      // the file dialogs' (an empty path cancels)
        const char* command;
        bool rejectDialog = false;         // the import window is cancelled
    };
    // Each case backs out at a different point: in the save question, in Save As, in the file
    // dialog, with a failed decode or in the import window.
    const std::vector<Case> cases = {
        {"Open: Cancel in the question", {Answer::Cancel}, {}, "mnuOpen"},
        {"Open: No, then the Open dialog cancelled", {Answer::No}, {FileChoice{}}, "mnuOpen"},
        {"Open: Yes, then Save As cancelled", {Answer::Yes}, {FileChoice{}}, "mnuOpen"},
        {"Open: a file that does not open", {Answer::No}, {FileChoice{file("broken.ico"), 1}}, "mnuOpen"},
        {"Open: the import window cancelled", {Answer::No}, {FileChoice{file("big.bmp"), 2}}, "mnuOpen", true},
        {"New: Cancel in the question", {Answer::Cancel}, {}, "mnuNew"},
        {"Extract: Cancel in the question", {Answer::Cancel}, {}, "mnuExtract"},
        {"Extract: No, then the file dialog cancelled", {Answer::No}, {FileChoice{}}, "mnuExtract"},
    };
    // The image as the fixture left it; every case must leave it exactly like this.
    const gw::core::Image edited = e->document().image();
    for (const Case& c : cases) {
        // Marked again on every round, so each command starts at the save question, whatever the
        // previous case did.
        e->session().markModified();
        // Assigning the whole queue drops any answers a previous case left unused.
        e.prompts.answers = c.answers;
        e.prompts.files = c.files;
        // The handler has to be registered before the trigger, because the modal window blocks
        // inside trigger() until it closes.
        if (c.rejectDialog) OnNextModal([](QDialog* d) { d->reject(); });
        Trigger(e, c.command);
        EXPECT_EQ(e->document().image(), edited) << c.name;
        EXPECT_EQ(e->document().history().undoCount(), 2u) << c.name;
        EXPECT_EQ(e->document().history().redoCount(), 1u) << c.name;
        // Undo stays enabled because the undo list still holds entries.
        EXPECT_TRUE(e->commandTable().button(QStringLiteral("Undo"))->isEnabled()) << c.name;
    }
}

TEST_F(HistoryTest, AnOpenedFileStartsAFreshHistory) {
    // WriteIconFile returns a result wrapper, and value() takes the bytes out of it.
    gw::core::test::WriteFile(file("a.ico").toStdString(), gw::iconfile::WriteIconFile(gw::core::Image(16, 16, kRed), 0xC5C5C5, 4).value());
    // No declines saving the fixture's strokes in case the save question comes up, so the open
    // goes ahead.
    e.prompts.answers = {Answer::No};
    e.prompts.files = {FileChoice{file("a.ico"), 1}};
    Trigger(e, "mnuOpen");
    EXPECT_EQ(e->document().geometry().iconWidth, 16);
    // A fresh history holds only the opened image: one entry, nothing to undo and no redo, so the
    // Undo button turns off.
    EXPECT_EQ(e->document().history().undoCount(), 1u);
    EXPECT_EQ(e->document().history().redoCount(), 0u);
    EXPECT_FALSE(e->commandTable().button(QStringLiteral("Undo"))->isEnabled());
}
