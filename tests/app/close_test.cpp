/*
 * Tests closing the editor and the save-changes question. An unchanged image closes silently. A
 * modified one asks once with Yes, No or Cancel, and Yes closes only after Save As writes a file.
 * The menu's Exit command follows the same steps, and the temporary icon is removed whether or not
 * the window closes.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "fake_prompts.h"

using gw::platform::Answer;

namespace {
// Creates the temporary icon so the test can see that closing removes it.
void TouchTempIcon() {
    QFile f(gw::platform::TempIconPath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
}
}  // namespace

TEST(Close, UnchangedImageClosesWithoutAsking) {
    Editor e;
    EXPECT_TRUE(e->close());
    EXPECT_TRUE(e.prompts.asked.isEmpty());
}

TEST(Close, ThreeAnswers) {
    QTemporaryDir dir;
    const QString saved = dir.filePath(QStringLiteral("saved.bmp"));
    // Yes closes once the image is saved; Yes and Cancel in Save As is Cancel.
    struct Case { Answer answer; QString saveAs; bool closes; };
    // Yes with a chosen file saves and closes, and Yes with Save As cancelled stays open. No
    // closes without saving, and Cancel stays open.
    for (const Case& c : {Case{Answer::Yes, saved, true}, Case{Answer::Yes, {}, false}, Case{Answer::No, {}, true},
                          Case{Answer::Cancel, {}, false}}) {
        Editor e;
        e->session().markModified();
        TouchTempIcon();
        e.prompts.answers = {c.answer};
        if (!c.saveAs.isEmpty()) e.prompts.files = {gw::platform::FileChoice{c.saveAs, 2}};
        EXPECT_EQ(e->close(), c.closes);
        ASSERT_EQ(e.prompts.asked.size(), 1);
        // The question text and its title are joined by '|'.
        EXPECT_EQ(e.prompts.asked[0], e->message(5) + QLatin1Char('|') + e->message(4));
        // The temporary icon goes in every case.
        EXPECT_FALSE(QFile::exists(gw::platform::TempIconPath()));
        EXPECT_EQ(e->isVisible(), !c.closes);
        EXPECT_EQ(e->document().modified(), c.saveAs.isEmpty());  // cancelling keeps the image as it was
    }
}

TEST(Close, ExitCommandRunsTheSameSteps) {
    Editor e;
    e->session().markModified();
    e.prompts.answers = {Answer::Cancel};
    e->findChild<QAction*>(QStringLiteral("mnuExit"))->trigger();
    EXPECT_TRUE(e->isVisible());
    e.prompts.answers = {Answer::No};
    e->findChild<QAction*>(QStringLiteral("mnuExit"))->trigger();
    EXPECT_FALSE(e->isVisible());
}

TEST(AskSaveChanges, GoesOnUnlessCancelled) {
    Editor e;
    EXPECT_TRUE(e->fileCommands().askSaveChanges());
    EXPECT_TRUE(e.prompts.asked.isEmpty());
    e->session().markModified();
    // Yes goes on only once the image is saved.
    struct Case { Answer answer; bool goOn; };
    // Yes returns false here because no file is queued, so Save As is cancelled and the image
    // stays modified.
    for (const Case c : {Case{Answer::Yes, false}, Case{Answer::No, true}, Case{Answer::Cancel, false}}) {
        e.prompts.answers = {c.answer};
        EXPECT_EQ(e->fileCommands().askSaveChanges(), c.goOn);
        EXPECT_TRUE(e->document().modified());
    }
    // This question uses messages 25 and 24, not the 5 and 4 that closing uses.
    EXPECT_EQ(e.prompts.asked.last(), e->message(25) + QLatin1Char('|') + e->message(24));
}
