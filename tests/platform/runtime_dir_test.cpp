// The per-user run-time folder: never a folder another user could own or read.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QTemporaryDir>

#include "platform/runtime_dir.h"

using gw::platform::CheckedRuntimeDir;

namespace {

// Sets an environment variable for the length of a scope.
struct ScopedEnv {
    // Records the old value and whether it was set before changing it, so the destructor can tell
    // an unset variable from an empty one. A null value unsets the variable; an empty non-null one
    // sets it empty.
    ScopedEnv(const char* name, const QByteArray& value) : savedName(name), oldValue(qgetenv(name)), wasSet(qEnvironmentVariableIsSet(name)) {
        if (value.isNull()) qunsetenv(name); else qputenv(name, value);
    }
    ~ScopedEnv() { if (wasSet) qputenv(savedName, oldValue); else qunsetenv(savedName); }
    const char* savedName;
    QByteArray oldValue;
    bool wasSet;
};

// Uses lstat rather than stat, so a link reports its own mode and not its target's. Only the
// permission bits are kept, and 0 comes back when the path is missing.
mode_t ModeOf(const QString& dir) {
    struct stat st {};
    return ::lstat(QFile::encodeName(dir).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

}  // namespace

// The folder is made owner-only first, so it passes as private and is returned as it stands.
TEST(RuntimeDir, UsesTheSessionFolderWhenItIsPrivate) {
    QTemporaryDir runtime;
    ::chmod(QFile::encodeName(runtime.path()).constData(), 0700);
    ScopedEnv env("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    EXPECT_EQ(CheckedRuntimeDir(), runtime.path());
}

TEST(RuntimeDir, FallsBackToAPrivateFolderOfTheUsersOwn) {
    QTemporaryDir home;
    ScopedEnv cache("XDG_CACHE_HOME", QFile::encodeName(home.path() + QStringLiteral("/cache")));
    QTemporaryDir shared;
    ::chmod(QFile::encodeName(shared.path()).constData(), 0777);
    // These are the three ways the session folder is unusable: unset (a null array), a path that
    // does not exist, and a folder anyone may write to. In each case the result must fall back
    // under XDG_CACHE_HOME with mode 0700.
    const QByteArray cases[] = {QByteArray(), QByteArray("/nonexistent/run"), QFile::encodeName(shared.path())};
    for (const QByteArray& value : cases) {
        ScopedEnv env("XDG_RUNTIME_DIR", value);
        QString why;
        const QString dir = CheckedRuntimeDir(&why);
        ASSERT_FALSE(dir.isEmpty()) << value.constData() << ": " << why.toStdString();
        EXPECT_TRUE(dir.startsWith(home.path())) << dir.toStdString();
        EXPECT_EQ(ModeOf(dir), 0700u);
    }
}

TEST(RuntimeDir, RefusesAFallbackFolderThatIsALinkOrNotOurs) {
    QTemporaryDir home;
    const QString cacheDir = home.path() + QStringLiteral("/cache");
    QDir().mkpath(cacheDir);
    ScopedEnv cache("XDG_CACHE_HOME", QFile::encodeName(cacheDir));
    ScopedEnv env("XDG_RUNTIME_DIR", QByteArray());
    QTemporaryDir elsewhere;
    const QString fallback = cacheDir + QStringLiteral("/glyphwright-runtime");
    ASSERT_TRUE(QFile::link(elsewhere.path(), fallback));
    QString why;
    EXPECT_TRUE(CheckedRuntimeDir(&why).isEmpty());
    EXPECT_FALSE(why.isEmpty());
    QFile::remove(fallback);
    // Changing a folder's owner needs root, so the case of a fallback owned by a different user
    // and group runs only then.
    if (::geteuid() == 0) {
        ASSERT_TRUE(QDir().mkdir(fallback));
        ASSERT_EQ(::chown(QFile::encodeName(fallback).constData(), 65534, 65534), 0);
        EXPECT_TRUE(CheckedRuntimeDir(&why).isEmpty());
        EXPECT_TRUE(why.contains(QLatin1String("another user"))) << why.toStdString();
    }
}
