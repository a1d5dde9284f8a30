// Taking the icon of a file on the real window: File > Extract, a dropped
// program, a program named on the command line and the recent files; and
// metafiles, which take the open route instead. The program is one of the
// Windows programs built from our own resource script (tests/peicon).
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMimeData>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUrl>

#include "app/GridView.h"
#include "app/RealView.h"
#include "app/ImportWindow.h"
#include "app/StatusReadouts.h"
#include "core/atomic_replace.h"
#include "fake_prompts.h"
#include "iconfile/decode.h"
#include "iconfile/wmf_writer.h"
#include "tools/text_picture.h"

using gw::core::Color;
using gw::core::Image;
using gw::platform::Answer;
using gw::platform::FileChoice;

namespace {

using gw::testing::kBlue;

// A copy of a 64-bit test program, named setup.exe, in `dir`.
QString CopyProgram(const QTemporaryDir& dir) {
    const QString built = QString::fromLocal8Bit(qgetenv("GW_PE_PROGRAMS")) + QStringLiteral("/prog64.exe");
    const QString program = dir.filePath(QStringLiteral("setup.exe"));
    EXPECT_TRUE(QFile::copy(built, program)) << built.toStdString();
    return program;
}

// The program's first icon group holds a 32 x 32 image of 32 bits: the one
// taken. Its colours, as make_programs.py draws them (seed 3); the corners are
// transparent, row 30 has alpha 127 (transparent), row 31 alpha 128 (kept).
Color AppIconColour(int x, int y) {
    return gw::core::Rgb((x * 255 / 31 + 3) & 255, (y * 255 / 31) & 255, ((x ^ y) * 16 + 9) & 255);
}

void ExpectProgramIcon(MainWindow& form, Color transparent) {
    FinishBackgroundWork();  // the program is read off the GUI thread
    const auto& doc = form.document();
    ASSERT_EQ(doc.geometry().iconWidth, 32);
    ASSERT_EQ(doc.geometry().iconHeight, 32);
    EXPECT_EQ(doc.geometry().cellWidth, 10);
    EXPECT_EQ(doc.image().pixel(0, 0), transparent);
    EXPECT_EQ(doc.image().pixel(31, 0), transparent);
    EXPECT_EQ(doc.image().pixel(16, 10), AppIconColour(16, 10));
    EXPECT_EQ(doc.image().pixel(5, 30), transparent);
    EXPECT_EQ(doc.image().pixel(5, 31), AppIconColour(5, 31));
    EXPECT_EQ(form.canvas().real()->size(), QSize(32, 32));
    EXPECT_EQ(form.statusReadouts().sizeReadout()->text(), QStringLiteral("Width 32, height 32"));
    EXPECT_EQ(form.session().tools().tool(), gw::tools::Tool::Pencil);
    EXPECT_FALSE(doc.modified());
    EXPECT_FALSE(form.commandTable().button(QStringLiteral("Undo"))->isEnabled());
}

// What an extraction leaves as the current file.
void ExpectCurrentFile(MainWindow& form, const QString& program) {
    const QString iconPath = QFileInfo(program).path() + QStringLiteral("/setup.ico");
    EXPECT_EQ(form.fileCommands().currentPath(), iconPath);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("setup.ico - Glyphwright"));
    EXPECT_EQ(FirstRecentFile(program.toStdString()), program.toStdString());
    EXPECT_EQ(form.commandTable().action(QStringLiteral("mnuRecentFiles_0"))->text(), QStringLiteral("&1 ") + program);
}

// An unsaved blue pixel, one step on top of the start.
void EditOnePixel(MainWindow& form) {
    gw::tools::EditSessionTestAccess::DocumentOf(form.session()).image().setPixel(0, 0, kBlue);
    form.session().finishEdit();
}

// A file dragged onto `target` and dropped there (Qt hands the drop to the
// widget that accepted the drag).
void DropOn(QWidget* target, const QString& path) {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
}

struct ExtractTest : ::testing::Test {
    QTemporaryDir dir;
    QString program = CopyProgram(dir);
    Editor e;
    QAction* extractItem() { return e->commandTable().action(QStringLiteral("mnuExtract")); }
};

}  // namespace

TEST_F(ExtractTest, FileMenuExtractStartsAFreshIconFromTheProgram) {
    ASSERT_NE(extractItem(), nullptr);
    EXPECT_TRUE(extractItem()->isEnabled());
    EXPECT_EQ(extractItem()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E));
    const Color transparent = gw::core::Rgb(10, 200, 30);
    e->session().setTransparentColor(transparent);
    EditOnePixel(*e.form);
    e.prompts.answers = {Answer::No};
    e.prompts.files = {FileChoice{program, 1}};
    extractItem()->trigger();

    EXPECT_EQ(e.prompts.asked.size(), 1) << "the save question only";
    ExpectProgramIcon(*e.form, transparent);
    ExpectCurrentFile(*e.form, program);
    EXPECT_EQ(e->document().history().undoCount(), 1u) << "the extracted icon is the only snapshot";
    EXPECT_FALSE(e->commandTable().action(QStringLiteral("MnuEditOpts_0"))->isEnabled());
    EXPECT_EQ(AppSettings().store().get("ComDiaSettings", "cdExtractDirSetting"), (dir.path() + "/").toStdString());
    EXPECT_EQ(AppSettings().store().get("ComDiaSettings", "cdExtractIndexSetting"), "1");

    // The next Extract starts in that folder.
    extractItem()->trigger();
    EXPECT_EQ(e.prompts.lastFolder, dir.path() + "/");
    EXPECT_EQ(e.prompts.lastFilterIndex, 1);
}

TEST_F(ExtractTest, CancellingExtractChangesNothing) {
    EditOnePixel(*e.form);
    const Image before = e->document().image();
    const auto steps = e->document().history().undoCount();
    const auto folder = AppSettings().store().get("ComDiaSettings", "cdExtractDirSetting");
    const auto check = [&](const char* what) {
        EXPECT_TRUE(e->document().modified()) << what;
        EXPECT_EQ(e->document().image(), before) << what;
        EXPECT_EQ(e->document().history().undoCount(), steps) << what;
        EXPECT_TRUE(e->commandTable().button(QStringLiteral("Undo"))->isEnabled()) << what;
        EXPECT_EQ(e->fileCommands().currentPath(), QString()) << what;
        EXPECT_EQ(AppSettings().store().get("ComDiaSettings", "cdExtractDirSetting"), folder) << what;
    };
    // Cancel in the save question: no file dialog.
    e.prompts.answers = {Answer::Cancel};
    e.prompts.files = {FileChoice{program, 1}};
    extractItem()->trigger();
    EXPECT_EQ(e.prompts.files.size(), 1u);
    check("save question cancelled");
    // Cancel in the file dialog, after No in the save question.
    e.prompts.files.clear();
    e.prompts.answers = {Answer::No};
    extractItem()->trigger();
    check("file dialog cancelled");
}

TEST(ExtractDrop, ADroppedProgramAsksBeforeItReplacesUnsavedWork) {
    QTemporaryDir dir;
    const QString program = CopyProgram(dir);
    const QString saved = dir.filePath(QStringLiteral("work.ico"));
    struct Case {
        Answer answer;
        bool onGrid;  // dropped on the grid, else on the window
        bool extracted;
    };
    for (const Case& c : {Case{Answer::Cancel, true, false}, Case{Answer::No, true, true},
                          Case{Answer::Yes, false, true}}) {
        const int answer = static_cast<int>(c.answer);
        Editor e;
        EditOnePixel(*e.form);
        const Image before = e->document().image();
        const auto steps = e->document().history().undoCount();
        e.prompts.answers = {c.answer};
        if (c.answer == Answer::Yes) {
            e.prompts.files = {FileChoice{saved, 1}};
            OnNextModal([](QDialog* depth) { depth->accept(); });
        }
        DropOn(c.onGrid ? static_cast<QWidget*>(e->canvas().grid()) : e.form.get(), program);

        ASSERT_EQ(e.prompts.asked.size(), 1) << answer;
        EXPECT_TRUE(e.prompts.asked[0].contains(e->message(24))) << answer;
        if (!c.extracted) {
            EXPECT_TRUE(e->document().modified()) << answer;
            EXPECT_EQ(e->document().image(), before) << answer;
            EXPECT_EQ(e->document().history().undoCount(), steps) << answer;
            EXPECT_EQ(e->fileCommands().currentPath(), QString()) << answer;
            continue;
        }
        ExpectProgramIcon(*e.form, gw::core::kDefaultTransparent);
        ExpectCurrentFile(*e.form, program);
        // On top of the history: Undo brings the edited image back.
        EXPECT_EQ(e->document().history().undoCount(), steps + 1) << answer;
        EXPECT_TRUE(e->commandTable().action(QStringLiteral("MnuEditOpts_0"))->isEnabled()) << answer;
        if (c.answer == Answer::Yes) {
            const auto written = gw::iconfile::DecodePictureFile(saved.toStdString());
            ASSERT_TRUE(written.ok());
            EXPECT_EQ(written->image.pixel(0, 0), kBlue);
            EXPECT_EQ(AppSettings().store().get("RecentFiles", "1"), saved.toStdString());
        }
        e->editCommands().undo();
        EXPECT_EQ(e->document().image(), before) << answer;
    }
}

TEST(ExtractCommandLine, AProgramNamedAtStartGivesItsIcon) {
    QTemporaryDir dir;
    const QString program = CopyProgram(dir);
    Editor e(QLatin1Char('"') + program + QLatin1Char('"'));
    EXPECT_TRUE(e.prompts.asked.isEmpty());
    ExpectProgramIcon(*e.form, gw::core::kDefaultTransparent);
    ExpectCurrentFile(*e.form, program);
    EXPECT_EQ(e->document().history().undoCount(), 2u) << "the start image, then the icon";
}

TEST_F(ExtractTest, ARecentProgramGivesItsIconAgain) {
    e.prompts.files = {FileChoice{program, 1}};
    extractItem()->trigger();
    FinishBackgroundWork();
    EditOnePixel(*e.form);
    e.prompts.answers = {Answer::No};
    e->commandTable().action(QStringLiteral("mnuRecentFiles_0"))->trigger();
    ASSERT_EQ(e.prompts.asked.size(), 1) << "the save question, and no error";
    ExpectProgramIcon(*e.form, gw::core::kDefaultTransparent);
    EXPECT_EQ(e->document().history().undoCount(), 3u);
}

TEST_F(ExtractTest, MetafilesAreOpenedNotExtracted) {
    gw::iconfile::test::WmfWriter clip;
    clip.windowOrg(0, 0).windowExt(16, 12).pen(5, 0, 0).brush(0, gw::core::Rgb(255, 0, 0)).select(0).select(1);
    clip.rectangle(2, 2, 14, 10);
    const QString small = dir.filePath(QStringLiteral("clip.wmf"));
    ASSERT_TRUE(gw::core::WriteFileAtomically(small.toStdString(), clip.plain()).ok());
    DropOn(e->canvas().grid(), small);
    EXPECT_EQ(e->fileCommands().lastExtractRequest(), QString());
    EXPECT_EQ(e->document().geometry().iconWidth, 16);
    EXPECT_EQ(e->document().geometry().iconHeight, 12);
    EXPECT_EQ(e->document().image().pixel(8, 6), gw::core::Rgb(255, 0, 0));
    EXPECT_EQ(e->document().image().pixel(0, 0), gw::core::kDefaultTransparent);
    EXPECT_EQ(e->fileCommands().currentPath(), dir.filePath(QStringLiteral("clip.ico")));

    // Two inches at 96 pixels an inch: larger than an icon, so the picture
    // import takes it; cancelled there, nothing changes.
    const QString large = dir.filePath(QStringLiteral("large.wmf"));
    ASSERT_TRUE(gw::core::WriteFileAtomically(large.toStdString(), clip.placeable(0, 0, 2000, 2000, 1000)).ok());
    QSize pictureSize;
    OnNextModal([&](QDialog* dialog) {
        if (auto* window = qobject_cast<ImportWindow*>(dialog))
            pictureSize = QSize(window->session().picture().width(), window->session().picture().height());
        dialog->reject();
    });
    EXPECT_FALSE(e->fileCommands().openFile(large));
    EXPECT_EQ(pictureSize, QSize(192, 192)) << "the import window shows the whole metafile";
    EXPECT_EQ(e.prompts.asked.size(), 0);
    EXPECT_EQ(e->document().geometry().iconWidth, 16);
}
