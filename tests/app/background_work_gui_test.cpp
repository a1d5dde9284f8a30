// Blocking work off the GUI thread: an extraction reading a large program and
// the association waiting on the desktop's tool run on another thread while
// the window takes events, with the busy pointer; their results arrive on the
// GUI thread, and a second request meanwhile waits or is refused. The slow
// work is a fake that holds until the test lets it go.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <atomic>

#include "app/ExtractCommand.h"
#include "app/HelpCommands.h"
#include "fake_prompts.h"

using gw::platform::Answer;

namespace {

// Work that runs until `go` is set, and what it saw.
struct HeldWork {
    std::atomic<bool> go{false};
    std::atomic<int> runs{0};
    std::atomic<bool> offGuiThread{true};
    QThread* gui = QThread::currentThread();

    void hold() {
        if (QThread::currentThread() == gui) offGuiThread = false;
        ++runs;
        while (!go) QThread::msleep(1);
    }
};

// Lets held work go when the test ends, however it ends: the part waits for its work.
struct LetGo {
    HeldWork& work;
    ~LetGo() { work.go = true; }
};

// The event loop turns while the work is held: a queued call gets through.
bool WindowTakesEvents() {
    bool ran = false;
    QTimer::singleShot(0, [&] { ran = true; });
    return QTest::qWaitFor([&] { return ran; }, 30000);
}

bool BusyPointerShown() {
    return QApplication::overrideCursor() != nullptr && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
}

gw::iconfile::Picture RedIcon() {
    gw::iconfile::Picture p;
    p.image = gw::core::Image(32, 32, gw::core::Rgb(255, 0, 0));
    p.mask.assign(32 * 32, 0);
    return p;
}

}  // namespace

TEST(BackgroundWork, ExtractReadsTheFileOffTheGuiThread) {
    Editor e;
    QTemporaryDir dir;
    HeldWork reading;
    ExtractCommand::IconSources sources{[&](const QString&) -> std::optional<gw::iconfile::Picture> {
                                            reading.hold();
                                            return RedIcon();
                                        },
                                        [](const QString&) { return gw::iconfile::Picture(); }};
    ExtractCommand extract(e->session(), e.prompts, e->commandTable(), {}, e.form.get(), sources);
    LetGo letGo{reading};
    const gw::core::Image before = e->document().image();

    extract.extractFile(dir.filePath(QStringLiteral("first.exe")));
    EXPECT_TRUE(extract.busy());
    EXPECT_TRUE(BusyPointerShown());
    EXPECT_TRUE(WindowTakesEvents());
    EXPECT_EQ(e->document().image(), before) << "the icon is taken only once it has been read";
    // Asked twice more meanwhile: the last request waits for the first.
    extract.extractFile(dir.filePath(QStringLiteral("second.exe")));
    extract.extractFile(dir.filePath(QStringLiteral("third.exe")));
    // The first read has started on its thread; the others wait behind it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return reading.runs == 1; }, 30000));
    EXPECT_TRUE(extract.busy());

    reading.go = true;
    ASSERT_TRUE(QTest::qWaitFor([&] { return reading.runs == 2 && !extract.busy(); }, 30000));
    EXPECT_TRUE(reading.offGuiThread);
    EXPECT_EQ(reading.runs, 2);
    EXPECT_EQ(e->document().image().pixel(5, 5), gw::core::Rgb(255, 0, 0));
    EXPECT_EQ(e->fileCommands().currentPath(), dir.filePath(QStringLiteral("third.ico")));
    EXPECT_FALSE(BusyPointerShown());
}

TEST(BackgroundWork, AssociationWaitsOffTheGuiThreadAndReportsOnIt) {
    Editor e;
    LanguageTexts texts;
    texts.load(QStringLiteral("English"));
    HeldWork associating;
    HelpCommands help(e.prompts, texts, {}, e.form.get(),
                      [&](const std::filesystem::path&, const gw::settings::GetEnv& getenv)
                          -> gw::core::Status {
                          associating.hold();
                          const char* mark = getenv("GW_TEST_MARK");
                          return gw::core::MakeError(gw::core::ErrorKind::NoSpace, mark != nullptr ? mark : "", "full");
                      });
    LetGo letGo{associating};
    qputenv("GW_TEST_MARK", "/as/it/was");
    e.prompts.answers = {Answer::Yes};
    help.associateIcoFiles();
    qputenv("GW_TEST_MARK", "/changed/later");
    EXPECT_TRUE(help.busy());
    EXPECT_TRUE(BusyPointerShown());
    EXPECT_TRUE(WindowTakesEvents());
    // Asked again meanwhile: not even the question.
    help.associateIcoFiles();
    EXPECT_EQ(e.prompts.asked.size(), 1);

    associating.go = true;
    ASSERT_TRUE(QTest::qWaitFor([&] { return !help.busy(); }, 30000));
    qunsetenv("GW_TEST_MARK");
    EXPECT_TRUE(associating.offGuiThread);
    EXPECT_EQ(associating.runs, 1);
    ASSERT_EQ(e.prompts.asked.size(), 2);
    EXPECT_TRUE(e.prompts.asked[1].contains(QStringLiteral("/as/it/was"))) << e.prompts.asked[1].toStdString();
    EXPECT_FALSE(BusyPointerShown());
}
