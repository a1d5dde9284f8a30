/*
 * Tests the guard that lets one editor run per run-time folder, where the socket named
 * glyphwright.socket lives. A later start sends its working folder and arguments to the running
 * editor and ends. The first tests drive SingleInstance in this process: acquire() tests the lock
 * alone, and start() gives the whole outcome. The message codec is tested on its own. The rest
 * launch the built program with the offscreen platform and private XDG folders, and watch the
 * running editor's settings file for the files it was asked to open.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <filesystem>
#include <fstream>
#include <future>
#include <optional>
#include <thread>

#include "iconfile/write_icon.h"
#include "platform/instance_message.h"
#include "platform/qsettings_store.h"
#include "platform/single_instance.h"

using gw::platform::SingleInstance;

namespace {

// How long a test waits for another editor process; generous, because a busy
// machine can hold one back for seconds, and every wait ends as soon as it can.
constexpr int kPatienceMs = 30000;

// Pointing XDG_RUNTIME_DIR at a test's own folder keeps its editors and their socket apart from
// any other; offscreen lets them start without a display.
QProcessEnvironment IsolatedEnvironment(const QString& runtime) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    return env;
}

struct PrivateDir : QTemporaryDir {
    // Mode 0700 gives the temporary folder the owner-only access a run-time folder has.
    PrivateDir() { ::chmod(QFile::encodeName(path()).constData(), 0700); }
};

void AgeFile(const QString& path, int seconds) {
    // Sets both access and modification time `seconds` back from now; a failure of utime is not
    // checked.
    const time_t then = time(nullptr) - seconds;
    const utimbuf times{then, then};
    ::utime(QFile::encodeName(path).constData(), &times);
}

}  // namespace

TEST(SingleInstance, LockIsExclusiveAndFreedWithItsHolder) {
    PrivateDir dir;
    {
        SingleInstance first(dir.path());
        ASSERT_TRUE(first.acquire());
        SingleInstance second(dir.path());
        EXPECT_FALSE(second.acquire());
    }
    SingleInstance third(dir.path());
    EXPECT_TRUE(third.acquire());
}

TEST(SingleInstance, WhatTheLockFileHoldsDoesNotMatter) {
    // Left by a crash, by an older version or by anything else: the lock is
    // the kernel's, so the file is taken at once, whatever its age.
    const std::pair<const char*, QByteArray> cases[] = {
        {"empty", ""},
        {"garbage", "\x01\xff no pid here"},
        {"a live process id", QByteArray::number(::getppid()) + "\nGlyphwright\nhost\n"},
    };
    for (const auto& [what, content] : cases) {
        PrivateDir dir;
        SingleInstance instance(dir.path());
        {
            // The content is written before acquire(), as a file left behind would be; none of the
            // three cases may cause a wait.
            QFile f(instance.lockPath());
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        QSignalSpy waits(&instance, &SingleInstance::waitingForLockFolder);
        EXPECT_TRUE(instance.acquire()) << what << ": " << instance.message().toStdString();
        EXPECT_EQ(waits.count(), 0) << what;
    }
}

TEST(SingleInstance, AFolderAtTheLockPathIsRemovedOnceItIsOldAndEmpty) {
    {
        PrivateDir dir;
        SingleInstance instance(dir.path());
        QDir().mkdir(instance.lockPath());
        AgeFile(instance.lockPath(), 60);
        QSignalSpy waits(&instance, &SingleInstance::waitingForLockFolder);
        EXPECT_TRUE(instance.acquire()) << instance.message().toStdString();
        EXPECT_EQ(waits.count(), 0);
    }
    {
        PrivateDir dir;
        SingleInstance instance(dir.path());
        QDir().mkdir(instance.lockPath());
        AgeFile(instance.lockPath(), 1);
        QSignalSpy waits(&instance, &SingleInstance::waitingForLockFolder);
        EXPECT_TRUE(instance.acquire()) << instance.message().toStdString();
        EXPECT_GT(waits.count(), 0) << "removed while another start could still be at work";
    }
    {
        PrivateDir dir;
        SingleInstance instance(dir.path());
        QDir().mkpath(instance.lockPath() + QStringLiteral("/kept"));
        AgeFile(instance.lockPath(), 60);
        EXPECT_EQ(instance.start({}), SingleInstance::Outcome::Failed);
        EXPECT_TRUE(instance.message().contains(QLatin1String("cannot be removed"))) << instance.message().toStdString();
        EXPECT_TRUE(QFileInfo::exists(instance.lockPath() + QStringLiteral("/kept")));
    }
}

TEST(SingleInstance, ALockPathThatIsASymbolicLinkIsNotFollowed) {
    PrivateDir dir;
    SingleInstance instance(dir.path());
    const QString target = dir.filePath(QStringLiteral("elsewhere"));
    // The link points at a name that does not exist yet, so the test can tell whether start()
    // created it.
    ASSERT_TRUE(QFile::link(target, instance.lockPath()));
    EXPECT_EQ(instance.start({}), SingleInstance::Outcome::Failed);
    EXPECT_TRUE(instance.message().contains(QLatin1String("symbolic link"))) << instance.message().toStdString();
    EXPECT_FALSE(QFileInfo::exists(target)) << "the link's target was created";
}

TEST(SingleInstance, NoPrivateFolderLetsTheEditorRunUnguarded) {
    SingleInstance nowhere{QString()};
    EXPECT_EQ(nowhere.start({}), SingleInstance::Outcome::Unguarded);
    EXPECT_FALSE(nowhere.message().isEmpty());
}

TEST(SingleInstance, ALaterStartHandsItsRequestToTheRunningEditor) {
    PrivateDir dir;
    SingleInstance first(dir.path());
    ASSERT_EQ(first.start({}), SingleInstance::Outcome::First);
    QSignalSpy received(&first, &SingleInstance::requestReceived);
    const QList<QByteArray> arguments{"/open", "/tmp/lat\xe9 b.ico"};  // bytes kept as they are
    // The later start runs on another thread so that this one keeps processing events for `first`
    // with qWait every 10 ms, until the answer comes or kPatienceMs passes.
    auto later = std::async(std::launch::async, [&] {
        SingleInstance second(dir.path());
        return std::make_pair(second.start(arguments), second.message());
    });
    QElapsedTimer t;
    t.start();
    while (later.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready && t.elapsed() < kPatienceMs)
        QTest::qWait(10);
    ASSERT_EQ(later.wait_for(std::chrono::milliseconds(0)), std::future_status::ready);
    const auto [outcome, message] = later.get();
    EXPECT_EQ(outcome, SingleInstance::Outcome::HandedOver) << message.toStdString();
    // One request arrives, holding the later start's working folder as UTF-8 and its arguments
    // unchanged.
    ASSERT_EQ(received.count(), 1);
    EXPECT_EQ(received[0][0].toByteArray(), QDir::currentPath().toUtf8());
    EXPECT_EQ(received[0][1].value<QList<QByteArray>>(), arguments);
}

TEST(SingleInstance, ARunningEditorThatDoesNotAnswerIsReported) {
    PrivateDir dir;
    SingleInstance first(dir.path());
    ASSERT_TRUE(first.acquire());  // holds the lock but never listens
    SingleInstance second(dir.path());
    // Without a listener the later start fails, with a message saying the editor does not answer.
    EXPECT_EQ(second.start({}), SingleInstance::Outcome::Failed);
    EXPECT_TRUE(second.message().contains(QLatin1String("does not answer")));
}

TEST(InstanceMessage, DecodesWhatItEncodesAndRefusesTheRest) {
    using gw::platform::DecodeInstanceMessage;
    using gw::platform::ParseState;
    const QList<QByteArray> fields{"/home/u", "", QByteArray("\0\xff", 2)};
    const QByteArray whole = gw::platform::EncodeInstanceMessage(fields);
    QList<QByteArray> parsed;
    EXPECT_EQ(DecodeInstanceMessage(whole, parsed), ParseState::Complete);
    EXPECT_EQ(parsed, fields);
    // Every cut short of the whole gives NeedMore, the empty prefix included. One extra byte, a
    // foreign header and the bytes of `huge` give Invalid.
    for (qsizetype cut = 0; cut < whole.size(); ++cut)
        EXPECT_EQ(DecodeInstanceMessage(whole.left(cut), parsed), ParseState::NeedMore) << cut;
    EXPECT_EQ(DecodeInstanceMessage(whole + "x", parsed), ParseState::Invalid);
    EXPECT_EQ(DecodeInstanceMessage(QByteArray("HTTP/1.1"), parsed), ParseState::Invalid);
    QByteArray huge("GWR1\x01\x00\x00\x00\xff\xff\xff\x7f", 12);
    EXPECT_EQ(DecodeInstanceMessage(huge, parsed), ParseState::Invalid);
}

TEST(SingleInstance, SecondStartEndsAndLeavesTheFirstRunning) {
    PrivateDir runtime;
    const QString program = QStringLiteral(GW_BIN_DIR "/glyphwright");
    QProcess first;
    first.setProcessEnvironment(IsolatedEnvironment(runtime.path()));
    first.start(program, {});
    ASSERT_TRUE(first.waitForStarted());
    // The socket's appearance in the run-time folder is taken as the sign that the editor accepts
    // later starts.
    const QString socket = runtime.filePath(QStringLiteral("glyphwright.socket"));
    QElapsedTimer t;
    t.start();
    while (!QFile::exists(socket) && t.elapsed() < kPatienceMs) QThread::msleep(20);
    ASSERT_TRUE(QFile::exists(socket));

    // Two later starts, one without arguments and one with a file name; each must end normally
    // with code 0 and say on standard error that an editor is already running.
    for (const QStringList& args : {QStringList{}, QStringList{QStringLiteral("/tmp/none.ico")}}) {
        QProcess second;
        second.setProcessEnvironment(IsolatedEnvironment(runtime.path()));
        second.start(program, args);
        ASSERT_TRUE(second.waitForFinished(kPatienceMs));
        EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(second.exitCode(), 0);
        EXPECT_TRUE(second.readAllStandardError().contains("already running"));
    }
    EXPECT_EQ(first.state(), QProcess::Running);
    first.terminate();
    first.waitForFinished(5000);
}

namespace {

// A running editor of its own: private run-time and settings folders.
struct RunningEditor {
    PrivateDir runtime;
    // Used as XDG_CONFIG_HOME, so the editor's settings file is Glyphwright/Glyphwright.ini inside
    // it.
    QTemporaryDir config;
    QProcess process;
    QString program = QStringLiteral(GW_BIN_DIR "/glyphwright");

    QProcessEnvironment environment() const {
        QProcessEnvironment env = IsolatedEnvironment(runtime.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
        return env;
    }
    // Returns false when the program fails to start or its socket does not appear within
    // kPatienceMs.
    bool start() {
        process.setProcessEnvironment(environment());
        process.start(program, {});
        if (!process.waitForStarted()) return false;
        const QString socket = runtime.filePath(QStringLiteral("glyphwright.socket"));
        QElapsedTimer t;
        t.start();
        while (!QFile::exists(socket) && t.elapsed() < kPatienceMs) QThread::msleep(20);
        return QFile::exists(socket);
    }
    // A later start in `folder` with `arguments` given as a shell would, bytes and all.
    int startAgain(const QString& folder, const QByteArray& shellArguments) {
        QProcess second;
        second.setProcessEnvironment(environment());
        second.setWorkingDirectory(folder);
        // sh runs `exec "$0"` followed by the argument text, with $0 set to the program, so the
        // shell splits and expands the arguments. A byte that is not UTF-8 can then be produced by
        // the shell itself, as printf does below.
        second.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("exec \"$0\" ") + QString::fromLatin1(shellArguments), program});
        if (!second.waitForFinished(kPatienceMs)) return -1;
        return second.exitCode();
    }
    // The newest recent file the running editor has written to its settings, once it has.
    std::optional<std::string> recentFile(const std::optional<std::string>& before) const {
        // Polls every 50 ms and returns once RecentFiles/0 differs from `before`, else the last
        // value read after kPatienceMs. Passing the previous value waits for the next file.
        const QString ini = config.filePath(QStringLiteral("Glyphwright/Glyphwright.ini"));
        QElapsedTimer t;
        t.start();
        std::optional<std::string> now;
        do {
            now = gw::platform::QSettingsStore(ini).get("RecentFiles", "0");
            if (now != before) return now;
            QThread::msleep(50);
        } while (t.elapsed() < kPatienceMs);
        return now;
    }
    ~RunningEditor() {
        // Stops the editor whatever the test's result.
        process.terminate();
        process.waitForFinished(5000);
    }
};

}  // namespace

TEST(SingleInstance, ALaterStartsFileOpensInTheRunningEditor) {
    RunningEditor editor;
    ASSERT_TRUE(editor.start());
    QTemporaryDir work;
    const std::string folder = QFile::encodeName(work.path()).toStdString();
    // QTemporaryDir cannot remove a name that is not UTF-8.
    const struct RemoveByBytes {
        std::string path;
        ~RemoveByBytes() {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    } cleanup{folder};
    // One icon, written once into memory, is saved under both names.
    const auto icon = gw::iconfile::WriteIconFile(gw::core::Image(16, 16, 0xFF), 0xC5C5C5, 8).value();
    for (const std::string name : {"hand.ico", "lat\xe9.ico"}) {
        std::ofstream(folder + "/" + name, std::ios::binary)
            .write(reinterpret_cast<const char*>(icon.data()), static_cast<std::streamsize>(icon.size()));
    }
    // A relative name is taken from the later start's folder, by the same rules as at start-up.
    EXPECT_EQ(editor.startAgain(work.path(), "/open hand.ico"), 0);
    // The recent entry is absolute: the later start's folder joined with the relative name.
    EXPECT_EQ(editor.recentFile(std::nullopt), folder + "/hand.ico");
    // A name that is not UTF-8 keeps its bytes all the way.
    EXPECT_EQ(editor.startAgain(work.path(), "\"$(printf 'lat\\351.ico')\""), 0);
    EXPECT_EQ(editor.recentFile(folder + "/hand.ico"), folder + "/lat\xe9.ico");
    EXPECT_EQ(editor.process.state(), QProcess::Running);
}

TEST(SingleInstance, ALaterStartSaysSoInTheChosenLanguage) {
    RunningEditor editor;
    // The language is stored before the editor starts; the later start shares the same settings
    // folder through environment().
    gw::platform::QSettingsStore(editor.config.filePath(QStringLiteral("Glyphwright/Glyphwright.ini")))
        .set("ComDiaSettings", "Lang", "German");
    ASSERT_TRUE(editor.start());
    QProcess second;
    second.setProcessEnvironment(editor.environment());
    second.start(editor.program, {});
    ASSERT_TRUE(second.waitForFinished(kPatienceMs));
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(QString::fromUtf8(second.readAllStandardError()),
              QStringLiteral("glyphwright: Glyphwright läuft bereits; die Anfrage ging an sein Fenster.\n"));
}

TEST(SingleInstance, ALaterStartWithoutAFileOpensNothing) {
    RunningEditor editor;
    ASSERT_TRUE(editor.start());
    QTemporaryDir work;
    const auto icon = gw::iconfile::WriteIconFile(gw::core::Image(16, 16, 0xFF), 0xC5C5C5, 8).value();
    std::ofstream(QFile::encodeName(work.filePath(QStringLiteral("hand.ico"))).toStdString(), std::ios::binary)
        .write(reinterpret_cast<const char*>(icon.data()), static_cast<std::streamsize>(icon.size()));
    // The window is raised, nothing is opened.
    EXPECT_EQ(editor.startAgain(work.path(), {}), 0);
    // The editor takes later starts in turn: once the next one's file is on the
    // recent list, the empty request has been handled, and it added nothing.
    EXPECT_EQ(editor.startAgain(work.path(), "/open hand.ico"), 0);
    // Once hand.ico is the newest entry, the earlier empty request has been handled. No
    // RecentFiles/1 shows that the empty request opened nothing before it.
    ASSERT_EQ(editor.recentFile(std::nullopt), QFile::encodeName(work.filePath(QStringLiteral("hand.ico"))).toStdString());
    EXPECT_EQ(gw::platform::QSettingsStore(editor.config.filePath(QStringLiteral("Glyphwright/Glyphwright.ini")))
                  .get("RecentFiles", "1"),
              std::nullopt);
    EXPECT_EQ(editor.process.state(), QProcess::Running);
}
