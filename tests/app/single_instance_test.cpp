#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include "platform/single_instance.h"

namespace {
QProcessEnvironment IsolatedEnvironment(const QString& runtime) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    return env;
}
}  // namespace

TEST(SingleInstance, LockIsExclusiveAndFreedWithItsHolder) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("x.lock"));
    {
        gw::platform::SingleInstance first(path);
        ASSERT_TRUE(first.acquire());
        gw::platform::SingleInstance second(path);
        EXPECT_FALSE(second.acquire());
    }
    gw::platform::SingleInstance third(path);
    EXPECT_TRUE(third.acquire());
}

TEST(SingleInstance, SecondStartEndsAndLeavesTheFirstRunning) {
    QTemporaryDir runtime;
    QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QString program = QStringLiteral(GW_BIN_DIR "/glyphwright");
    QProcess first;
    first.setProcessEnvironment(IsolatedEnvironment(runtime.path()));
    first.start(program, {});
    ASSERT_TRUE(first.waitForStarted());
    const QString lock = runtime.filePath(QStringLiteral("glyphwright.lock"));
    QElapsedTimer t;
    t.start();
    while (!QFile::exists(lock) && t.elapsed() < 10000) QThread::msleep(20);
    ASSERT_TRUE(QFile::exists(lock));

    for (const QStringList& args : {QStringList{}, QStringList{QStringLiteral("/tmp/none.ico")}}) {
        QProcess second;
        second.setProcessEnvironment(IsolatedEnvironment(runtime.path()));
        second.start(program, args);
        ASSERT_TRUE(second.waitForFinished(10000));
        EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(second.exitCode(), 0);
    }
    EXPECT_EQ(first.state(), QProcess::Running);
    first.terminate();
    first.waitForFinished(5000);
}
