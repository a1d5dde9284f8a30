// The main window's dialogs driven through its commands: New, Icon Size,
// the depth dialog of Save As, the cursor hot spot, the text tool, recent files.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include "app/HotSpotViews.h"
#include "app/GridView.h"
#include "fake_prompts.h"
#include "gw/project_info.h"
#include "iconfile/decode.h"

using gw::platform::Answer;
using gw::platform::FileChoice;

namespace {
// Presses the dialog's cmdOK button.
void ClickOk(QDialog* d) { d->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click(); }
}  // namespace

TEST(DialogsGui, NewKeepsTheSizeAndClearsToTheTransparentColour) {
    Editor e;
    // A 48 x 48 black image, snapshotted and marked modified, so New must ask first and must keep
    // the size.
    e.document().resizeTo(48, 48);
    e.document().image().fill(0);
    e->session().pushUndo();
    e->session().markModified();
    e.prompts.answers = {Answer::Cancel};
    e->findChild<QAction*>(QStringLiteral("mnuNew"))->trigger();
    EXPECT_EQ(e->document().image().pixel(0, 0), 0u);  // cancelled: nothing changed
    // The cancelled New leaves the history as it was.
    EXPECT_TRUE(e->document().history().canUndo());
    e.prompts.answers = {Answer::No};
    e->findChild<QAction*>(QStringLiteral("mnuNew"))->trigger();
    EXPECT_EQ(e->document().image(), gw::core::Image(48, 48, 0xC5C5C5));
    // After No, New leaves a fresh image with no undo step and not marked modified. The title
    // shows message 10.
    EXPECT_FALSE(e->document().history().canUndo());
    EXPECT_FALSE(e->document().modified());
    EXPECT_EQ(e->windowTitle(), e->message(10) + QStringLiteral(" - Glyphwright"));
}

TEST(DialogsGui, IconSizeRescalesMarksModifiedAndUndoes) {
    Editor e;
    e.document().image().setPixel(31, 31, 0xFF);
    // The callback handed to OnNextModal works the Icon Size dialog that the menu trigger opens:
    // optSize_0 then OK.
    OnNextModal([](QDialog* d) {
        d->findChild<QRadioButton*>(QStringLiteral("optSize_0"))->setChecked(true);
        ClickOk(d);
    });
    e->findChild<QAction*>(QStringLiteral("mnuSize"))->trigger();
    // optSize_0 gives 16 x 16. The marked pixel at (31, 31) of the 32 x 32 image ends at (15, 15),
    // so the image is scaled and not cropped.
    EXPECT_EQ(e->document().geometry().iconWidth, 16);
    EXPECT_EQ(e->document().image().pixel(15, 15), 0xFFu);
    EXPECT_TRUE(e->document().modified());
    // One undo takes the size back to 32.
    e->session().undo();
    EXPECT_EQ(e->document().geometry().iconWidth, 32);
    // A bad custom size is refused with its message and the dialog stays.
    OnNextModal([&e](QDialog* d) {
        d->findChild<QRadioButton*>(QStringLiteral("optSize_5"))->setChecked(true);
        // A width of 6 with Custom (optSize_5) is refused. The dialog stays open, and the last
        // prompt ends with message 37.
        d->findChild<QLineEdit*>(QStringLiteral("lblW"))->setText(QStringLiteral("6"));
        ClickOk(d);
        EXPECT_TRUE(d->isVisible());
        EXPECT_TRUE(e.prompts.asked.last().endsWith(e->message(37)));
        // The second OK, with 60 x 10, is accepted. The cell height for that size is 32.
        d->findChild<QLineEdit*>(QStringLiteral("lblW"))->setText(QStringLiteral("60"));
        d->findChild<QLineEdit*>(QStringLiteral("lblH"))->setText(QStringLiteral("10"));
        ClickOk(d);
    });
    e->findChild<QAction*>(QStringLiteral("mnuSize"))->trigger();
    EXPECT_EQ(e->document().geometry().iconWidth, 60);
    EXPECT_EQ(e->document().geometry().cellHeight, 32);
}

TEST(DialogsGui, IconSizeReopensWithTheCurrentCustomSize) {
    Editor e;
    // Reads the two custom-size boxes as "WxH" so a single comparison covers both.
    const auto boxes = [](QDialog* d) {
        return d->findChild<QLineEdit*>(QStringLiteral("lblW"))->text() + QLatin1Char('x') +
               d->findChild<QLineEdit*>(QStringLiteral("lblH"))->text();
    };
    OnNextModal([](QDialog* d) {
        d->findChild<QRadioButton*>(QStringLiteral("optSize_5"))->click();
        d->findChild<QLineEdit*>(QStringLiteral("lblW"))->setText(QStringLiteral("64"));
        d->findChild<QLineEdit*>(QStringLiteral("lblH"))->setText(QStringLiteral("16"));
        ClickOk(d);
    });
    e->findChild<QAction*>(QStringLiteral("mnuSize"))->trigger();
    // The custom size must be in place before the reopening is tested.
    ASSERT_EQ(QSize(e->document().geometry().iconWidth, e->document().geometry().iconHeight), QSize(64, 16));
    // Reopened with Custom still selected: the boxes show 64 x 16, and OK keeps it.
    QString shown;
    OnNextModal([&](QDialog* d) {
        shown = boxes(d);
        ClickOk(d);
    });
    e->findChild<QAction*>(QStringLiteral("mnuSize"))->trigger();
    EXPECT_EQ(shown, QStringLiteral("64x16"));
    EXPECT_EQ(QSize(e->document().geometry().iconWidth, e->document().geometry().iconHeight), QSize(64, 16));
    // The current size is what shows, also after an undo took the size back.
    e->session().undo();
    e->session().undo();
    ASSERT_EQ(e->document().geometry().iconWidth, 32);
    OnNextModal([&](QDialog* d) {
        shown = boxes(d);
        d->findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click();
    });
    e->findChild<QAction*>(QStringLiteral("mnuSize"))->trigger();
    // Cancel leaves the size alone; the boxes had shown the current 32 x 32 and not the last
    // custom 64 x 16.
    EXPECT_EQ(shown, QStringLiteral("32x32"));
}

TEST(DialogsGui, SaveAsAtEachDepthKeepsTheDepthForSave) {
    QTemporaryDir dir;
    // Each depth gets its own editor, so the depth chosen in one round cannot carry over into the
    // next.
    for (const char* option : {"opt1Bit", "opt4Bit", "opt8Bit", "opt24Bit"}) {
        Editor e;
        e.document().image().setPixel(5, 5, gw::core::Rgb(200, 30, 30));
        const QString path = dir.filePath(QLatin1String(option) + QStringLiteral(".ico"));
        // The fake file dialog returns this path with filter index 1, and the queued callback
        // picks the depth radio button.
        e.prompts.files = {FileChoice{path, 1}};
        OnNextModal([option](QDialog* d) {
            d->findChild<QRadioButton*>(QLatin1String(option))->setChecked(true);
            ClickOk(d);
        });
        e->fileCommands().saveAs();
        const auto decoded = gw::iconfile::DecodePictureFile(path.toStdString());
        ASSERT_TRUE(decoded.ok()) << option;
        // Takes the bit count from the option name: "opt24Bit" gives mid(3) = "24Bit", then
        // chopped(3) = "24", so 24.
        const int expected = QString(QLatin1String(option)).mid(3).chopped(3).toInt();
        EXPECT_EQ(e->session().saveDepth(), expected) << option;
        EXPECT_EQ(decoded->bitCount, expected) << option;
        // Saving does not change the image: the untouched corner keeps 0xC5C5C5.
        EXPECT_EQ(e->document().image().pixel(0, 0), 0xC5C5C5u) << option;
        // Save writes at the same depth again, without asking.
        e->fileCommands().save();
        EXPECT_FALSE(e->document().modified());
    }
}

TEST(DialogsGui, CancellingTheDepthDialogSavesNothing) {
    QTemporaryDir dir;
    Editor e;
    e->session().markModified();
    e.prompts.files = {FileChoice{dir.filePath(QStringLiteral("x.ico")), 1}};
    // Rejecting the depth dialog must stop the save completely.
    OnNextModal([](QDialog* d) { d->reject(); });
    e->fileCommands().saveAs();
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("x.ico"))));
    EXPECT_TRUE(e->document().modified());
    // No file was written, the document is still modified, and the editor has no current path.
    EXPECT_EQ(e->fileCommands().currentPath(), QString());
}

TEST(DialogsGui, CursorRouteWithAHotSpotClick) {
    QTemporaryDir dir;
    Editor e;
    e.document().image().fill(0);
    const QString path = dir.filePath(QStringLiteral("arrow.cur"));
    // Filter index 3 picks the cursor format, and the No answer gives 1 bit, as checked by
    // saveDepth below.
    e.prompts.files = {FileChoice{path, 3}};
    e.prompts.answers = {Answer::No};  // 1 bit
    OnNextModal([](QDialog* d) {
        auto* icon = d->findChild<IconPickView*>(QStringLiteral("picIco"));
        // Clicks the centre of icon pixel (3, 7) in the hot spot view; the decoded cursor must
        // carry exactly that hot spot.
        QTest::mouseClick(icon, Qt::LeftButton, Qt::NoModifier, icon->centreOf(QPoint(3, 7)));
        ClickOk(d);
    });
    e->fileCommands().saveAs();
    const auto decoded = gw::iconfile::DecodePictureFile(path.toStdString());
    ASSERT_TRUE(decoded.ok());
    EXPECT_EQ(decoded->format, gw::iconfile::PictureFormat::Cursor);
    ASSERT_TRUE(decoded->hotSpot.has_value());
    EXPECT_EQ(decoded->hotSpot->x, 3);
    EXPECT_EQ(decoded->hotSpot->y, 7);
    EXPECT_EQ(e->fileCommands().currentPath(), path);
    // After a successful save the cursor file is the current file and the document is no longer
    // modified.
    EXPECT_FALSE(e->document().modified());
    EXPECT_EQ(e->session().saveDepth(), 1);
}

TEST(DialogsGui, TextIsDrawnWhereTheGridWasClickedAndUndoes) {
    Editor e;
    e->session().tools().select(gw::tools::Tool::Text);
    OnNextModal([](QDialog* d) {
        d->findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("Hi"));
        ClickOk(d);
    });
    // The point is the centre of cell (5, 5): 5 * 321 / 32 + 5 = 50 + 5 = 55 on both axes.
    QTest::mouseClick(e->canvas().grid(), Qt::LeftButton, Qt::NoModifier, QPoint(5 * 321 / 32 + 5, 5 * 321 / 32 + 5));
    // Waits up to 30 seconds, because the text dialog and drawing finish only after the click's
    // event handling returns. Two steps means the start image plus the text.
    QTRY_VERIFY_WITH_TIMEOUT(e->document().history().undoCount() == 2u, 30000);
    int red = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const auto c = e->document().image().pixel(x, y);
            // The text must use only the clear colour and the left colour, with no blended colours
            // at glyph edges.
            EXPECT_TRUE(c == 0xC5C5C5u || c == 0x0000FFu) << x << "," << y;  // no smoothing colours
            red += c == 0x0000FFu;
            if (c == 0x0000FFu) {
                // No text pixel lies left of x = 4 or above y = 3 near the clicked cell (5, 5).
                EXPECT_GE(x, 4);
                EXPECT_GE(y, 3);
            }
        }
    EXPECT_GT(red, 5);
    e->session().undo();
    // One undo removes the whole text.
    EXPECT_EQ(e->document().image(), gw::core::Image(32, 32, 0xC5C5C5));
}

TEST(DialogsGui, ATextCancelledOrEmptyLeavesTheImageUnmarkedAndAddsNoUndoStep) {
    const struct {
        const char* how;
        // How the text dialog is closed; each entry is run in its own editor.
        std::function<void(QDialog*)> end;
    } endings[] = {
        {"Cancel", [](QDialog* d) { d->findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click(); }},
        {"OK without a text", [](QDialog* d) {
             d->findChild<QLineEdit*>(QStringLiteral("Text1"))->clear();
             ClickOk(d);
         }},
    };
    for (const auto& [how, end] : endings) {
        Editor e;
        e->session().tools().select(gw::tools::Tool::Text);
        bool shown = false;
        // A structured binding cannot be captured directly before C++20, so end is copied into an
        // init-capture.
        OnNextModal([&shown, end = end](QDialog* d) {
            shown = true;
            end(d);
        });
        // The centre of cell (5, 5), the same point as the test above.
        QTest::mouseClick(e->canvas().grid(), Qt::LeftButton, Qt::NoModifier, QPoint(55, 55));
        // Waits until the dialog has actually been shown, so the checks below do not pass merely
        // because it has not appeared yet.
        QTRY_VERIFY_WITH_TIMEOUT(shown, 30000);
        EXPECT_FALSE(e->document().modified()) << how;
        // Neither ending adds a step to the single start snapshot, and the title gets no '*'
        // modified mark.
        EXPECT_EQ(e->document().history().undoCount(), 1u) << how;
        EXPECT_FALSE(e->windowTitle().contains(QLatin1Char('*'))) << how;
        EXPECT_EQ(e->document().image(), gw::core::Image(32, 32, 0xC5C5C5)) << how;
    }
}

TEST(DialogsGui, HelpWithoutABrowserSaysWhereTheGuideIs) {
    // The offscreen desktop has no browser: it opens no document.
    Editor e;
    // The content help item is triggered through the command table's action.
    e->commandTable().action(QStringLiteral("mnuHelpContent"))->trigger();
    ASSERT_EQ(e.prompts.warnings.size(), 1);
    // The warning text is title and message joined by '|', and it ends with the help path inside
    // closing quotes followed by a full stop.
    EXPECT_TRUE(e.prompts.warnings[0].startsWith(QStringLiteral("Glyphwright|The user guide could not be opened")));
    EXPECT_TRUE(e.prompts.warnings[0].endsWith(gw::platform::HelpPath() + QStringLiteral("”.")))
        << e.prompts.warnings[0].toStdString();
}

TEST(DialogsGui, HelpOpensTheGuideOfTheChosenLanguage) {
    // The offscreen desktop opens nothing, so the warning names the guide asked for.
    struct Case { const char* language; const char* guide; };
    for (const Case& c : {Case{"English", "gwed.html"}, Case{"German", "gwed-de.html"}}) {
        // The second argument sets the interface language for this editor.
        Editor e(QString(), QString::fromLatin1(c.language));
        e->commandTable().action(QStringLiteral("mnuHelpContent"))->trigger();
        ASSERT_EQ(e.prompts.warnings.size(), 1) << c.language;
        const QString guide = gw::platform::DataDir() + QLatin1Char('/') + QLatin1String(c.guide);
        // The path ends the text, before the language's closing quote and full stop.
        EXPECT_TRUE(e.prompts.warnings[0].chopped(2).endsWith(guide)) << e.prompts.warnings[0].toStdString();
    }
}

TEST(DialogsGui, RecentFilesShiftAndSurviveARestart) {
    QTemporaryDir dir;
    {
        Editor e;
        for (int i = 0; i < 7; ++i) e->recentFiles().add(dir.filePath(QStringLiteral("f%1.ico").arg(i)));
    }
    Editor again;
    // Seven files were added, but the checks read only six slots, newest first: slot i holds file
    // 6 - i, so slot 0 is f6 and slot 5 is f1.
    for (int i = 0; i < 6; ++i) {
        auto* action = again->findChild<QAction*>(QStringLiteral("mnuRecentFiles_%1").arg(i));
        EXPECT_TRUE(action->isVisible());
        EXPECT_EQ(action->data().toString(), dir.filePath(QStringLiteral("f%1.ico").arg(6 - i)));
        // The entry's number is its mnemonic.
        EXPECT_EQ(action->text(), QStringLiteral("&%1 ").arg(i + 1) + action->data().toString());
    }
}

TEST(DialogsGui, AFileIsListedOnceByItsRealPath) {
    QTemporaryDir dir;
    // The canonical folder path, so the expected entry matches the resolved form of all three
    // names below.
    const QString real = QDir(dir.path()).canonicalPath() + QStringLiteral("/a.ico");
    QFile(real).open(QIODevice::WriteOnly);
    // A symbolic link and a path through x/.. both name the same file as real.
    ASSERT_TRUE(QFile::link(real, dir.filePath(QStringLiteral("link.ico"))));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("x")));
    Editor e;
    e->recentFiles().clear();  // the settings are shared by the tests of this program
    for (const QString& name : {real, dir.filePath(QStringLiteral("link.ico")), dir.filePath(QStringLiteral("x/../a.ico"))})
        e->recentFiles().add(name);
    // All three adds name one file, so the list holds it once, under its real path, and the second
    // slot stays hidden.
    EXPECT_EQ(e->findChild<QAction*>(QStringLiteral("mnuRecentFiles_0"))->data().toString(), real);
    EXPECT_FALSE(e->findChild<QAction*>(QStringLiteral("mnuRecentFiles_1"))->isVisible());

    // Clear empties the list, and has nothing more to do.
    auto* clearItem = e->findChild<QAction*>(QStringLiteral("mnuRecentClear"));
    ASSERT_TRUE(clearItem->isEnabled());
    clearItem->trigger();
    // After Clear, the Clear item disables itself. Slot 0 stays as a disabled placeholder with no
    // path in its data.
    EXPECT_FALSE(clearItem->isEnabled());
    EXPECT_FALSE(e->findChild<QAction*>(QStringLiteral("mnuRecentFiles_0"))->isEnabled()) << "the placeholder";
    EXPECT_TRUE(e->findChild<QAction*>(QStringLiteral("mnuRecentFiles_0"))->data().toString().isEmpty());
}

TEST(DialogsGui, AssociationSaysWhenItFailsAndNothingWhenItWorks) {
    // The caller's data home is saved so it can be put back right after the first association
    // starts.
    const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
    QTemporaryDir dir;
    QFile blocker(dir.filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Editor e;
    auto* associate = e->findChild<QAction*>(QStringLiteral("mnuAssoc"));
    // Below a file no folder can be made.
    qputenv("XDG_DATA_HOME", QFile::encodeName(blocker.fileName() + QStringLiteral("/share")));
    e.prompts.answers = {gw::platform::Answer::Yes};
    associate->trigger();
    qputenv("XDG_DATA_HOME", dataHome);  // the association took the environment when it started
    // The association runs in the background; this waits until it has finished and reported.
    FinishBackgroundWork();
    ASSERT_EQ(e.prompts.asked.size(), 2);
    // Two prompts: the Yes question, then an error headed by message 7 that names the folder it
    // could not make.
    EXPECT_TRUE(e.prompts.asked[1].startsWith(e->message(7) + QStringLiteral("|Cannot create the folder ")))
        << e.prompts.asked[1].toStdString();
    EXPECT_TRUE(e.prompts.asked[1].contains(blocker.fileName())) << e.prompts.asked[1].toStdString();

    e.prompts.asked.clear();
    e.prompts.answers = {gw::platform::Answer::Yes};
    associate->trigger();
    FinishBackgroundWork();
    // With the real data home restored, the second run asks its question and reports nothing more.
    EXPECT_EQ(e.prompts.asked.size(), 1) << "only the question";
    const QString entry = QStringLiteral("/applications/") + QString::fromUtf8(gw::project::kAppId.data()) +
                          QStringLiteral(".desktop");
    // The desktop entry, named after the application id, now exists under the restored data home.
    EXPECT_TRUE(QFile::exists(QFile::decodeName(dataHome) + entry));
}
