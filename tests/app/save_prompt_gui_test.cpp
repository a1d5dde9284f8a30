// Every way of dropping the image asks first, and a save that does not happen
// (Cancel in the question or in Save As, or a failed write) keeps the image.
#include <gtest/gtest.h>

#include <QAction>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>
#include <functional>

#include "fake_prompts.h"
#include "iconfile/write_icon.h"
#include "platform/native_path.h"
#include "tools/text_picture.h"

using gw::platform::Answer;
using gw::platform::FileChoice;

namespace {

using gw::testing::kRed;

void WriteIcon(const QString& path, int size) {
    // An 8-bit square icon of the given size. The ASSERT inside a void helper returns only from
    // this helper.
    const auto bytes = gw::iconfile::WriteIconFile(gw::core::Image(size, size, kRed), 0xC5C5C5, 8).value();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
}

// Finds the action by its object name and triggers it as the menu would.
void Trigger(Editor& e, const char* action) { e->findChild<QAction*>(QLatin1String(action))->trigger(); }

// A drag that enters the window (which makes it the drop target) and drops there.
void DropOnWindow(Editor& e, const QString& path) {
    // Both events share this mime data, which has to outlive both sendEvent calls.
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(path)});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(e.form.get(), &enter);
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(e.form.get(), &drop);
}

// A route that drops the image, and what it leaves when it goes through.
struct Route {
    const char* name;
    // `run` performs the route, and `wentOn` tells whether the editor carried it through instead
    // of keeping the old image.
    std::function<void(Editor&, const QString& icon)> run;
    std::function<bool(Editor&)> wentOn;
};

// A new image is 32 x 32 (see the New route), so a width of 16 together with no unsaved change
// means other.ico was opened.
bool ShowsTheOpenedIcon(Editor& e) { return e->document().geometry().iconWidth == 16 && !e->document().modified(); }

const std::vector<Route>& Routes() {
    // Built once and shared by every test, so a route must not hold state of its own.
    static const std::vector<Route> kRoutes = {
        {"close", [](Editor& e, const QString&) { e->close(); }, [](Editor& e) { return !e->isVisible(); }},
        {"New", [](Editor& e, const QString&) { Trigger(e, "mnuNew"); },
         [](Editor& e) { return e.document().image() == gw::core::Image(32, 32, 0xC5C5C5) && !e->document().modified(); }},
        {"Open",
         [](Editor& e, const QString& icon) {
             // Appending rather than replacing means a Save As run before it takes the choice the
             // test queued first.
             e.prompts.files.push_back(FileChoice{icon, 1});  // the Open dialog's answer, after any Save As
             Trigger(e, "mnuOpen");
         },
         ShowsTheOpenedIcon},
        {"recent file",
         [](Editor& e, const QString& icon) {
             // Adding the icon makes it the first recent entry, which is the one mnuRecentFiles_0
             // opens.
             e->recentFiles().add(icon);
             Trigger(e, "mnuRecentFiles_0");
         },
         ShowsTheOpenedIcon},
        {"drop", [](Editor& e, const QString& icon) { DropOnWindow(e, icon); }, ShowsTheOpenedIcon},
        {"later start",
         [](Editor& e, const QString& icon) {
             // The folder is everything before the last '/'. It goes as UTF-8 with a relative file
             // name, as a second launch would pass its working folder and arguments.
             const QString folder = icon.left(icon.lastIndexOf(QLatin1Char('/')));
             e->receiveLaterStart(folder.toUtf8(), {QByteArray("other.ico")});
         },
         ShowsTheOpenedIcon},
    };
    return kRoutes;
}

// An editor with one unsaved stroke, and an icon to open in a folder of its own.
struct PromptTest : ::testing::Test {
    QTemporaryDir dir;
    Editor e;
    gw::core::Image drawn;
    // Initialised after `dir`, whose path it needs.
    QString icon = dir.filePath(QStringLiteral("other.ico"));

    PromptTest() {
        WriteIcon(icon, 16);
        // One red stroke, finished, leaves the document modified. `drawn` keeps it for expectKept.
        e.document().image().setPixel(1, 1, kRed);
        e->session().finishEdit();
        drawn = e->document().image();
    }
    // The editor is as it was before the route: same image, still unsaved, still open.
    void expectKept(const char* route) {
        EXPECT_EQ(e->document().image(), drawn) << route;
        EXPECT_TRUE(e->document().modified()) << route;
        EXPECT_TRUE(e->isVisible()) << route;
        EXPECT_TRUE(e->windowTitle().endsWith(QStringLiteral("* - Glyphwright"))) << route;
    }
};

}  // namespace

TEST_F(PromptTest, TheUnsavedImageShowsInTheTitle) {
    // The untitled image's name, message 10, followed by the unsaved mark.
    EXPECT_EQ(e->windowTitle(), e->message(10) + QStringLiteral("* - Glyphwright"));
}

TEST_F(PromptTest, CancelKeepsTheImageOnEveryRoute) {
    for (const Route& route : Routes()) {
        e.prompts.answers = {Answer::Cancel};
        e.prompts.asked.clear();
        route.run(e, icon);
        ASSERT_EQ(e.prompts.asked.size(), 1) << route.name;
        const bool closing = std::string_view(route.name) == "close";
        // Closing asks with messages 5 and 4 and every other route with 25 and 24, each shown as
        // title|text.
        EXPECT_EQ(e.prompts.asked[0], closing ? e->message(5) + QLatin1Char('|') + e->message(4)
                                              : e->message(25) + QLatin1Char('|') + e->message(24))
            << route.name;
        expectKept(route.name);
        // The Open route queues a file choice that Cancel leaves unused, so it is cleared before
        // the next route.
        e.prompts.files.clear();
    }
}

TEST_F(PromptTest, YesThenCancelInSaveAsKeepsTheImageOnEveryRoute) {
    for (const Route& route : Routes()) {
        e.prompts.answers = {Answer::Yes};
        // A default FileChoice stands for a cancelled Save As dialog.
        e.prompts.files = {FileChoice{}};  // Save As is cancelled
        route.run(e, icon);
        expectKept(route.name);
        // Save As offered the untitled name, which shows the question's Yes led to it.
        EXPECT_EQ(e.prompts.lastName, e->message(10)) << route.name << ": Save As was shown";
        e.prompts.lastName.clear();
    }
}

TEST_F(PromptTest, YesThenAFailedSaveKeepsTheImageOnEveryRoute) {
    for (const Route& route : Routes()) {
        e.prompts.answers = {Answer::Yes};
        e.prompts.asked.clear();
        // A folder that does not exist makes the write fail.
        e.prompts.files = {FileChoice{dir.filePath(QStringLiteral("no/such/folder/x.bmp")), 2}};
        route.run(e, icon);
        expectKept(route.name);
        // Two messages: the question, then the warning about the failed write.
        ASSERT_EQ(e.prompts.asked.size(), 2) << route.name;
        EXPECT_EQ(e.prompts.warnings.size(), 1) << "a warning: " << e.prompts.asked[1].toStdString();
        e.prompts.warnings.clear();
        EXPECT_TRUE(e.prompts.asked[1].contains(QStringLiteral("x.bmp"))) << "the error names the file";
        // The save did not create the missing folders.
        EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("no")))) << route.name;
    }
}

TEST(SavePrompt, YesAndASavedImageGoesOnOnEveryRoute) {
    for (const Route& route : Routes()) {
        // Each route gets a fresh folder and editor, since going on closes the window or replaces
        // the image.
        QTemporaryDir dir;
        const QString icon = dir.filePath(QStringLiteral("other.ico"));
        WriteIcon(icon, 16);
        Editor e;
        e.document().image().setPixel(1, 1, kRed);
        e->session().finishEdit();
        e.prompts.answers = {Answer::Yes};
        e.prompts.files = {FileChoice{dir.filePath(QStringLiteral("saved.bmp")), 2}};
        route.run(e, icon);
        EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("saved.bmp")))) << route.name;
        EXPECT_TRUE(route.wentOn(e)) << route.name;
    }
}

TEST(SavePrompt, NoDropsTheImageOnEveryRoute) {
    for (const Route& route : Routes()) {
        QTemporaryDir dir;
        const QString icon = dir.filePath(QStringLiteral("other.ico"));
        WriteIcon(icon, 16);
        Editor e;
        e.document().image().setPixel(1, 1, kRed);
        e->session().finishEdit();
        e.prompts.answers = {Answer::No};
        route.run(e, icon);
        EXPECT_TRUE(route.wentOn(e)) << route.name;
        // No drops the image after the one question, with nothing saved.
        EXPECT_EQ(e.prompts.asked.size(), 1) << route.name;
    }
}

TEST(SavePrompt, AnUnchangedImageGoesOnWithoutAQuestion) {
    QTemporaryDir dir;
    const QString icon = dir.filePath(QStringLiteral("other.ico"));
    WriteIcon(icon, 16);
    for (const Route& route : Routes()) {
        // A new editor has no unsaved change, so no route asks.
        Editor e;
        route.run(e, icon);
        EXPECT_TRUE(route.wentOn(e)) << route.name;
        EXPECT_TRUE(e.prompts.asked.isEmpty()) << route.name;
    }
}

TEST(SavePrompt, ADroppedProgramAsksBeforeItsIconIsTaken) {
    Editor e;
    e.document().image().setPixel(1, 1, kRed);
    e->session().finishEdit();
    e.prompts.answers = {Answer::Cancel};
    e->fileCommands().drop(QStringLiteral("/usr/bin/tool.exe"));
    // Cancel stops the icon from being taken, while No goes on to the extraction.
    EXPECT_EQ(e->fileCommands().lastExtractRequest(), QString());
    e.prompts.answers = {Answer::No};
    e->fileCommands().drop(QStringLiteral("/usr/bin/tool.exe"));
    EXPECT_EQ(e->fileCommands().lastExtractRequest(), QStringLiteral("/usr/bin/tool.exe"));
}
