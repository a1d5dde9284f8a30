// The animated-cursor writer: its lists and their edits, Create in its order
// with messages 30 and 31, the file it writes, the settings it keeps, and the
// try-out that holds the pointer until a click.
#include <QComboBox>
#include <QFile>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QProcess>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QTest>
#include <QTreeView>
#include <QWheelEvent>
#include <algorithm>
#include <filesystem>

#include "ani_dialog_fixture.h"
#include "platform/skin.h"
#include "anicursor/ani_layout.h"
#include "anicursor/ani_reader.h"
#include "app/AniWriterDialog.h"
#include "app/CursorFileBrowser.h"
#include "app/PointerTryOut.h"

namespace {

// Each test gets a shown writer for 32x32 icons whose browser shows the cursors folder: a.cur and
// C.CUR hold the dot, b.cur the cross, and not-a-cursor.png three bytes that are no cursor.
class AniWriter : public AniDialogTest {
protected:
    void SetUp() override {
        AniDialogTest::SetUp();
        cursors_ = folder(QStringLiteral("cursors"));
        put(QStringLiteral("cursors/b.cur"), Cross());
        put(QStringLiteral("cursors/a.cur"), Dot());
        // An upper-case name and extension, to show the list takes .CUR as well and sorts without
        // regard to case.
        put(QStringLiteral("cursors/C.CUR"), Dot());
        put(QStringLiteral("cursors/not-a-cursor.png"), {1, 2, 3});
        dialog_ = std::make_unique<AniWriterDialog>(side_.context(), QSize(32, 32));
        dialog_->show();
        ASSERT_TRUE(dialog_->browser()->setFolder(cursors_));
    }
    void TearDown() override {
        dialog_.reset();
        AniDialogTest::TearDown();
    }

    QStringList frameTexts() const {
        QStringList out;
        for (int i = 0; i < dialog_->frameList()->count(); ++i) out << dialog_->frameList()->item(i)->text();
        return out;
    }
    QPushButton* button(const char* name) const { return dialog_->findChild<QPushButton*>(QLatin1String(name)); }
    // Each name is selected and added in turn, so a repeated name gives repeated frames; the frame
    // is taken from the folder the browser shows at that moment.
    void addFrames(const QStringList& names) {
        for (const QString& name : names) {
            dialog_->browser()->selectFile(name);
            dialog_->addFile();
        }
    }

    QString cursors_;
    std::unique_ptr<AniWriterDialog> dialog_;
};

TEST_F(AniWriter, ShowsTheLanguageTextsAndTheCursorFilesOfTheFolder) {
    EXPECT_EQ(dialog_->windowTitle(), side_.text("frmAni", "frmAni"));
    // A doubled ampersand is how a Qt button text shows one literal ampersand.
    EXPECT_EQ(button("cmdCreate")->text(), QStringLiteral("Create ANI && Test"));
    EXPECT_TRUE(button("cmdCreate")->isDefault());
    EXPECT_EQ(dialog_->intervalBox()->text(), QStringLiteral("10"));
    // Sorted without regard to case: in plain byte order C.CUR would come before a.cur.
    EXPECT_EQ(dialog_->browser()->fileNames(), (QStringList{"a.cur", "b.cur", "C.CUR"}));
    // 32 pixels plus a one-pixel outline on each side gives 34.
    EXPECT_EQ(dialog_->previewBox()->size(), QSize(34, 34)) << "the icon size and its outline";
    EXPECT_GE(dialog_->browser()->driveList()->findData(QStringLiteral("/")), 0) << "the root volume is listed";
}

TEST_F(AniWriter, MoveButtonsSayWhatTheyDoAndTheIntervalShowsItsRate) {
    const struct {
        const char* name;
        const char* caption;
    } moves[] = {{"cmdAdd", "&Add"}, {"cmdAddAll", "Add a&ll"}, {"cmdDelete", "&Remove"}, {"cmdDeleteAll", "Remo&ve all"}};
    for (const auto& [name, caption] : moves) {
        EXPECT_EQ(button(name)->text(), QLatin1String(caption)) << name;
        // The tooltip is the caption with its mnemonic ampersand taken out, e.g. Add a&ll becomes
        // Add all.
        EXPECT_EQ(button(name)->toolTip(), QString(QLatin1String(caption)).remove('&')) << name;
        EXPECT_FALSE(button(name)->icon().isNull()) << name;
    }
    auto* rate = dialog_->findChild<QLabel*>(QStringLiteral("Label2"));
    // The interval in milliseconds is shown in sixtieths of a second: 100 ms is 100*60/1000 = 6,
    // 1000 ms is 60; 10 ms (0.6) and 2.5 ms (0.15) both show 1/60, while 0 and text that is no
    // number show only ms.
    const struct {
        const char* typed;
        const char* shown;
    } rates[] = {{"10", "ms = 1/60 s"}, {"100", "ms = 6/60 s"}, {"2.5", "ms = 1/60 s"}, {"1000", "ms = 60/60 s"},
                 {"0", "ms"}, {"abc", "ms"}};
    for (const auto& [typed, shown] : rates) {
        dialog_->intervalBox()->setText(QLatin1String(typed));
        EXPECT_EQ(rate->text(), QLatin1String(shown)) << typed;
    }
}

TEST_F(AniWriter, AddNeedsASelectedFileAndAddAllTakesTheListsOrder) {
    // Nothing is selected in the browser yet, so Add only warns.
    dialog_->addFile();
    EXPECT_EQ(side_.prompts.told, QStringList{"Glyphwright|" + side_.text("Texts", "AniChooseFile")});
    EXPECT_EQ(side_.prompts.icons, QStringList{"exclamation"});
    addFrames({"b.cur", "b.cur"});
    // Add all appends every file in the list's order after the two b.cur frames added one by one.
    dialog_->addAllFiles();
    EXPECT_EQ(frameTexts(), (QStringList{"b.cur", "b.cur", "a.cur", "b.cur", "C.CUR"}));
    // A double click on a file adds it too.
    QListWidget* files = dialog_->browser()->fileList();
    const QRect first = files->visualItemRect(files->item(0));
    // The single click makes a.cur current; the double click on it then adds it at the end.
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, first.center());
    QTest::mouseDClick(files->viewport(), Qt::LeftButton, {}, first.center());
    EXPECT_EQ(frameTexts().last(), QStringLiteral("a.cur"));
}

TEST_F(AniWriter, DeleteSelectsThePreviousFrameOrTheNewFirst) {
    // Each case refills the list with a.cur, b.cur, C.CUR, selects one row and deletes it:
    // removing row 0 selects the new first row, row 2 selects row 1 before it, row 1 selects row
    // 0.
    const struct {
        int selected;
        QStringList after;
        int selectedAfter;
    } cases[] = {{0, {"b.cur", "C.CUR"}, 0}, {2, {"a.cur", "b.cur"}, 1}, {1, {"a.cur", "C.CUR"}, 0}};
    for (const auto& c : cases) {
        dialog_->deleteAllFrames();
        dialog_->addAllFiles();
        dialog_->frameList()->setCurrentRow(c.selected);
        dialog_->deleteFrame();
        EXPECT_EQ(frameTexts(), c.after);
        EXPECT_EQ(dialog_->frameList()->currentRow(), c.selectedAfter);
    }
    dialog_->deleteAllFrames();
    addFrames({"a.cur"});
    dialog_->frameList()->setCurrentRow(0);
    // Deleting the only frame leaves no frame and no selection.
    dialog_->deleteFrame();
    EXPECT_TRUE(frameTexts().isEmpty());
    EXPECT_FALSE(dialog_->frames().selected().has_value());
    dialog_->deleteFrame();  // nothing selected: nothing happens
    EXPECT_TRUE(side_.prompts.told.isEmpty());
}

TEST_F(AniWriter, ClicksOnAFileOrAFramePreviewIt) {
    dialog_->preview(QStringLiteral("a.cur"));
    const QImage dot = dialog_->previewBox()->pixmap().toImage();
    // Image pixel (0,0) of the dot lands at (1,1) of the box because of the outline; image pixel
    // (1,0) is transparent and shows the box's white at (2,1).
    EXPECT_EQ(dot.pixelColor(1, 1), QColor(Qt::black)) << "inside the one-pixel outline";
    EXPECT_EQ(dot.pixelColor(2, 1), QColor(Qt::white)) << "transparent over the white box";
    dialog_->preview(QStringLiteral("not-a-cursor.png"));
    EXPECT_EQ(dialog_->previewBox()->pixmap().toImage(), dot) << "an unreadable file leaves the preview";
    addFrames({"b.cur"});
    QListWidget* frames = dialog_->frameList();
    QTest::mouseClick(frames->viewport(), Qt::LeftButton, {}, frames->visualItemRect(frames->item(0)).center());
    // Row 0's frame is b.cur, the cross, whose image pixel (1,0) is set, so (2,1) turns black.
    EXPECT_EQ(dialog_->previewBox()->pixmap().toImage().pixelColor(2, 1), QColor(Qt::black)) << "the cross";
}

TEST_F(AniWriter, CreateRefusesABadIntervalThenAnEmptyListBeforeAskingForAName) {
    // The interval is checked before the list: abc with no frames still gives message 30, and only
    // a valid interval with an empty list gives 31.
    const struct {
        const char* interval;
        bool frames;
        int message;
        const char* icon;
    } cases[] = {{"0", true, 30, "stop"},
                 {"abc", false, 30, "stop"},
                 {"", true, 30, "stop"},
                 {"10", false, 31, "exclamation"}};
    for (const auto& c : cases) {
        side_.prompts.told.clear();
        side_.prompts.icons.clear();
        dialog_->deleteAllFrames();
        if (c.frames) addFrames({"a.cur"});
        dialog_->intervalBox()->setText(QLatin1String(c.interval));
        dialog_->create();
        EXPECT_EQ(side_.prompts.told, QStringList{"Glyphwright|" + side_.message(c.message)}) << c.interval;
        EXPECT_EQ(side_.prompts.icons, QStringList{QLatin1String(c.icon)}) << c.interval;
    }
    // No case got as far as the save dialog.
    EXPECT_EQ(side_.prompts.fileDialogs, 0);
}

TEST_F(AniWriter, CreateReadsEachFrameFromItsFolderAndTriesTheFileOut) {
    addFrames({"a.cur"});
    // Another folder with a file of the same name: the frame added before
    // stays the first folder's, the one added now is this folder's. One is of
    // odd length (a trailing byte), so a pad byte follows it.
    const QString other = folder(QStringLiteral("other"));
    gw::iconfile::Bytes oddDot = Dot();
    oddDot.push_back('Z');
    put(QStringLiteral("other/a.cur"), Cross());
    put(QStringLiteral("other/b.cur"), oddDot);
    ASSERT_TRUE(dialog_->browser()->setFolder(other));
    addFrames({"b.cur"});
    ASSERT_TRUE(dialog_->browser()->setFolder(cursors_));
    addFrames({"a.cur"});
    // The browser ends on other, whose a.cur is the cross, yet the written file expects the dot
    // for the first and third frames.
    ASSERT_TRUE(dialog_->browser()->setFolder(other));
    // The text after the number is accepted; 25 ms is 1.5 sixtieths, written as a rate of 2, as
    // BuildAniFile(spans, 2) below expects.
    dialog_->intervalBox()->setText(QStringLiteral("25 ms"));
    const QString target = path(QStringLiteral("saved/My Ani"));
    folder(QStringLiteral("saved"));
    // The answer has no extension; the file is found below as My Ani.ani.
    side_.prompts.files.push_back({target, 1});
    dialog_->create();

    EXPECT_TRUE(side_.prompts.told.isEmpty()) << side_.prompts.told.join('\n').toStdString();
    EXPECT_EQ(side_.prompts.lastName, QStringLiteral("My Ani"));
    EXPECT_EQ(side_.prompts.lastFolder, QString()) << "no folder remembered yet";
    const std::vector<gw::iconfile::Bytes> frames = {Dot(), oddDot, Dot()};
    const std::vector<gw::iconfile::ByteSpan> spans(frames.begin(), frames.end());
    EXPECT_EQ(get(QStringLiteral("saved/My Ani.ani")), gw::anicursor::BuildAniFile(spans, 2).value());
    // The same file by a checker that knows only the layout.
    QProcess check;
    // The script gets the written file, the rate and the three frame files in order, and compares
    // them by the layout alone.
    check.start(QStringLiteral("/usr/bin/python3"),
                {QString::fromLocal8Bit(std::getenv("GW_SOURCE_DIR")) + "/tests/anicursor/ani_independent_check.py",
                 QStringLiteral("layout"), path(QStringLiteral("saved/My Ani.ani")), QStringLiteral("2"),
                 cursors_ + "/a.cur", other + "/b.cur", cursors_ + "/a.cur"});
    ASSERT_TRUE(check.waitForFinished(10000));
    EXPECT_EQ(check.exitCode(), 0) << check.readAllStandardError().toStdString();
    // The folder of the saved file is kept, with a trailing slash.
    EXPECT_EQ(AppSettings().table().aniWriterFolder(), (path(QStringLiteral("saved")) + '/').toStdString());
    EXPECT_TRUE(dialog_->tryOut()->running());

    // The next Create starts in the remembered folder.
    dialog_->tryOut()->end();
    // The answer queue is empty now, so this save dialog is cancelled after recording its start
    // folder.
    dialog_->create();
    EXPECT_EQ(side_.prompts.lastFolder, path(QStringLiteral("saved")) + '/');
}

TEST_F(AniWriter, AFrameMissingFromItsFolderIsReportedAndNothingIsWritten) {
    addFrames({"a.cur", "C.CUR"});
    put(QStringLiteral("out.ani"), {9, 9, 9});
    // C.CUR is taken away from the folder it was added from, while other, which the browser then
    // shows, has a file of that name.
    ASSERT_TRUE(QFile::remove(cursors_ + "/C.CUR"));
    const QString other = folder(QStringLiteral("other"));
    put(QStringLiteral("other/C.CUR"), Dot());
    ASSERT_TRUE(dialog_->browser()->setFolder(other));
    side_.prompts.files.push_back({path(QStringLiteral("out.ani")), 1});
    dialog_->create();
    ASSERT_EQ(side_.prompts.told.size(), 1);
    // The message names the frame's own folder, so the frame was not looked up in the folder
    // shown.
    EXPECT_TRUE(side_.prompts.told[0].startsWith("Glyphwright|" + cursors_ + "/C.CUR: cannot open"))
        << side_.prompts.told[0].toStdString();
    EXPECT_EQ(get(QStringLiteral("out.ani")), (gw::iconfile::Bytes{9, 9, 9})) << "the old file stays";
    EXPECT_FALSE(dialog_->tryOut()->running());
}

TEST_F(AniWriter, FramesOfDifferentSizesOrHotSpotsAreWrittenWithAWarning) {
    const QString wide = folder(QStringLiteral("wide"));
    // Eight pixels wide against the four of the others.
    put(QStringLiteral("wide/wide.cur"), Cursor({"#.......", ".#......", "..#.....", "...#...."}, 0, 0));
    const struct {
        const char* what;
        std::vector<std::pair<QString, QString>> frames;  // folder, name
        bool warned;
    } cases[] = {
        {"same size and hot spot", {{cursors_, "a.cur"}, {cursors_, "C.CUR"}}, false},
        {"hot spots differ", {{cursors_, "a.cur"}, {cursors_, "b.cur"}}, true},
        {"sizes differ", {{cursors_, "a.cur"}, {wide, "wide.cur"}}, true},
    };
    for (const auto& c : cases) {
        dialog_->deleteAllFrames();
        for (const auto& [from, name] : c.frames) {
            ASSERT_TRUE(dialog_->browser()->setFolder(from)) << c.what;
            addFrames({name});
        }
        // Guards against a frame that failed to add, which would make the case test something
        // else.
        ASSERT_EQ(dialog_->frames().size(), c.frames.size()) << c.what;
        side_.prompts.told.clear();
        // Every Create takes one scripted answer, so each case queues its own.
        side_.prompts.files.push_back({path(QStringLiteral("out.ani")), 1});
        dialog_->create();
        const QStringList expected = c.warned ? QStringList{"Glyphwright|" + side_.text("Texts", "AniFramesDiffer")}
                                              : QStringList{};
        EXPECT_EQ(side_.prompts.told, expected) << c.what;
        EXPECT_TRUE(dialog_->tryOut()->running()) << c.what << ": written and tried out all the same";
        // Ended so the next case starts without a try-out.
        dialog_->tryOut()->end();
    }
}

TEST_F(AniWriter, TheTryOutHoldsThePointerUntilAClickThatDoesNothingElse) {
    addFrames({"a.cur", "b.cur"});
    // A 1 ms interval, shown as one sixtieth, keeps the wait for the second frame short.
    dialog_->intervalBox()->setText(QStringLiteral("1"));
    side_.prompts.files.push_back({path(QStringLiteral("t.ani")), 1});
    dialog_->create();
    PointerTryOut* tryOut = dialog_->tryOut();
    ASSERT_TRUE(tryOut->running());
    EXPECT_EQ(QWidget::mouseGrabber(), dialog_.get());
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    // The first frame, the dot, has hot spot (0,0).
    EXPECT_EQ(QGuiApplication::overrideCursor()->hotSpot(), QPoint(0, 0));
    // The animation runs from the timer: the second frame (hot spot 1,1) comes.
    QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::overrideCursor()->hotSpot(), QPoint(1, 1), 2000);

    // The first click, even on Exit, only ends the try-out. The click comes
    // through the window, as the desktop delivers it, so the grab decides.
    QPushButton* exit = button("cmdExit");
    const QPoint onExit = exit->mapTo(dialog_.get(), exit->rect().center());
    QTest::mouseClick(dialog_->windowHandle(), Qt::LeftButton, {}, onExit);
    EXPECT_FALSE(tryOut->running());
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(dialog_->isVisible());
    // The grab is gone, so the same click now reaches Exit and closes the dialog.
    QTest::mouseClick(dialog_->windowHandle(), Qt::LeftButton, {}, onExit);
    EXPECT_FALSE(dialog_->isVisible());
}

TEST_F(AniWriter, EscapeAlsoEndsTheTryOutAndTheDialogStays) {
    addFrames({"a.cur"});
    side_.prompts.files.push_back({path(QStringLiteral("t.ani")), 1});
    dialog_->create();
    ASSERT_TRUE(dialog_->tryOut()->running());
    // Escape ends the try-out and is not passed on to close the dialog.
    QTest::keyClick(dialog_.get(), Qt::Key_Escape);
    EXPECT_FALSE(dialog_->tryOut()->running());
    EXPECT_TRUE(dialog_->isVisible());
}

TEST_F(AniWriter, TheFolderListKeepsTheFolderShownInViewWhileItFillsInUntilTouched) {
    // Many folders before the one shown: the background reading and sorting
    // of the list moves its row until everything is in.
    for (int i = 0; i < 80; ++i) folder(QStringLiteral("f%1").arg(i, 2, 10, QLatin1Char('0')));
    // f00 to f79, zero-padded by arg(i, 2, 10, '0'), all sort before zz; the canonical path is
    // used because the check below compares it with the folder the browser reports.
    const QString shown = QDir(folder(QStringLiteral("zz/inner"))).canonicalPath();
    QTreeView* tree = dialog_->browser()->folderTree();
    // The tree shows a sort proxy over a QFileSystemModel; the loading signal comes from the
    // source model.
    auto* files = qobject_cast<QFileSystemModel*>(qobject_cast<QSortFilterProxyModel*>(tree->model())->sourceModel());
    ASSERT_NE(files, nullptr);
    QSignalSpy loaded(files, &QFileSystemModel::directoryLoaded);
    const auto inView = [&] {
        const QRect row = tree->visualRect(tree->currentIndex());
        // In view means the current row's centre lies inside the viewport.
        return row.isValid() && tree->viewport()->rect().contains(row.center());
    };
    const auto settle = [] { QTest::qWait(100); };  // the model sorts after it has read

    ASSERT_TRUE(dialog_->browser()->setFolder(shown));
    const QString parent = QDir(dir_.path()).canonicalPath();
    // Waits until the model has read the parent folder, the one holding the many f folders.
    QTRY_VERIFY_WITH_TIMEOUT(std::any_of(loaded.begin(), loaded.end(),
                                         [&](const QList<QVariant>& args) { return args.at(0).toString() == parent; }),
                             5000);
    settle();
    EXPECT_TRUE(inView());
    EXPECT_EQ(dialog_->browser()->folder(), shown);

    // Once the user turns the wheel on it, the list stays where the user
    // puts it, also when a new folder comes in.
    QWheelEvent wheel(QPointF(10, 10), tree->viewport()->mapToGlobal(QPointF(10, 10)), {}, QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // An angle delta of 120 is one wheel notch; the wheel counts as the user's touch, after which
    // scrollToTop moves the row out of view.
    QApplication::sendEvent(tree->viewport(), &wheel);
    tree->scrollToTop();
    QSignalSpy inserted(tree->model(), &QAbstractItemModel::rowsInserted);
    folder(QStringLiteral("f99"));
    // A new folder inserts rows into the proxy; the list must not scroll back to the shown folder.
    QTRY_VERIFY_WITH_TIMEOUT(!inserted.isEmpty(), 5000);
    settle();
    EXPECT_FALSE(inView());
}

TEST_F(AniWriter, RemembersTheFolderListOnReleaseAndStartsThereNextTime) {
    const QString other = folder(QStringLiteral("other"));
    ASSERT_TRUE(dialog_->browser()->setFolder(other));
    QTreeView* tree = dialog_->browser()->folderTree();
    // A release on the folder list stores its folder and the drive.
    QTest::mouseRelease(tree->viewport(), Qt::LeftButton, {}, QPoint(2, 2));
    AppSettings settings;
    EXPECT_EQ(settings.table().aniFolderListDir(), QDir(other).canonicalPath().toStdString());
    EXPECT_EQ(settings.table().aniDrive(), dialog_->browser()->drive().toStdString());

    dialog_->hide();
    // A new dialog for 16x16 icons starts in the stored folder with no frames and an 18x18 preview
    // box.
    AniWriterDialog again(side_.context(), QSize(16, 16));
    again.show();
    EXPECT_EQ(again.browser()->folder(), QDir(other).canonicalPath());
    EXPECT_TRUE(again.frames().empty());
    EXPECT_EQ(again.previewBox()->size(), QSize(18, 18));

    // Stored places that do not exist: the new dialog falls back to the root volume and still
    // shows some folder.
    settings.table().setAniFolderListDir("/no/such/folder");
    settings.table().setAniDrive("/no/such/volume");
    AniWriterDialog stale(side_.context(), QSize(32, 32));
    stale.show();
    EXPECT_EQ(stale.browser()->drive(), QStringLiteral("/")) << "an unusable volume leaves the root volume";
    EXPECT_FALSE(stale.browser()->folder().isEmpty());
}

TEST_F(AniWriter, Screenshot) {
    const char* out = std::getenv("GW_SCREENSHOT_DIR");
    if (out == nullptr) GTEST_SKIP() << "GW_SCREENSHOT_DIR not set";
    side_.skin = gw::platform::LoadSkin(gw::platform::SkinPath());
    dialog_->hide();
    dialog_->show();
    // Shown again with the loaded skin; the folder is set again before the lists are filled for
    // the picture.
    ASSERT_TRUE(dialog_->browser()->setFolder(cursors_));
    dialog_->addAllFiles();
    dialog_->frameList()->setCurrentRow(1);
    dialog_->preview(QStringLiteral("b.cur"));
    // Sized to its contents before grabbing.
    dialog_->adjustSize();
    EXPECT_TRUE(dialog_->grab().save(QString::fromLocal8Bit(out) + QStringLiteral("/ani_writer.png")));
}

}  // namespace
