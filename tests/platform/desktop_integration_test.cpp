/*
 * Tests of the editor's place on the desktop: the application icon's sizes and a 16-pixel
 * rendering, the data folder found beside the program, the palette switch read from
 * GLYPHWRIGHT_PALETTE, and the single-instance lock. The lock test forks a second process that
 * holds the lock and talks over two pipes so that each side waits for the other: the child reports
 * it holds the lock, the parent sees a second acquire fail, then the child exits without releasing
 * and the parent finds the lock free.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStyle>

#include "platform/app_icon.h"
#include "platform/data_paths.h"
#include "platform/palette_switch.h"
#include "platform/single_instance.h"

#include <QProxyStyle>
#include <QTemporaryDir>
#include <sys/wait.h>
#include <unistd.h>

namespace {

TEST(ApplicationIcon, HasTheWindowSizesFromTheSharedIconFolder) {
    const QIcon icon = gw::platform::ApplicationIcon();
    const QList<QSize> sizes = icon.availableSizes();
    for (int s : {16, 32, 48, 64}) EXPECT_TRUE(sizes.contains(QSize(s, s))) << s;
    // Drawn at its own size, a rendering is that file, not a scaled copy.
    const QImage small = icon.pixmap(QSize(16, 16)).toImage();
    ASSERT_EQ(small.size(), QSize(16, 16));
    // (5, 8) lies inside the sheet drawn in the 16-pixel file.
    EXPECT_GT(qAlpha(small.pixel(5, 8)), 0) << "the sheet is opaque";
    EXPECT_EQ(qAlpha(small.pixel(15, 15)), 0) << "the corner is transparent";
}

TEST(DataFolder, IsFoundBesideTheProgram) {
    const auto dir = gw::platform::FindDataDir();
    // Asserted because the lines below dereference the optional.
    ASSERT_TRUE(dir);
    EXPECT_TRUE(QFileInfo::exists(*dir + QStringLiteral("/Languages/English.ini")));
    EXPECT_EQ(gw::platform::DataDir(), *dir);
    // Canonical paths compare equal despite links or relative parts in GW_DATA_DIR.
    EXPECT_EQ(QDir(*dir).canonicalPath(), QDir(QString::fromLocal8Bit(qgetenv("GW_DATA_DIR"))).canonicalPath());
    EXPECT_TRUE(gw::platform::MissingDataMessage().contains(*dir));
}

TEST(PaletteSwitch, DarkOnlyWhenAsked) {
    const QPalette before = QApplication::palette();
    const QString style = QApplication::style()->name();
    // Cleared first so a value from the outer environment cannot change the "not asked" case.
    qunsetenv("GLYPHWRIGHT_PALETTE");
    gw::platform::ApplyPaletteSwitch();
    EXPECT_EQ(QApplication::palette(), before);
    qputenv("GLYPHWRIGHT_PALETTE", "dark");
    gw::platform::ApplyPaletteSwitch();
    // Cleared straight after the switch so later tests see no request for dark.
    qunsetenv("GLYPHWRIGHT_PALETTE");
    const QPalette dark = QApplication::palette();
    EXPECT_LT(dark.color(QPalette::Window).lightness(), 80);
    EXPECT_GT(dark.color(QPalette::WindowText).lightness(), 200);
    // Fusion, under the editor's own proxy.
    auto* proxy = qobject_cast<QProxyStyle*>(QApplication::style());
    ASSERT_NE(proxy, nullptr);
    EXPECT_EQ(proxy->baseStyle()->name(), QStringLiteral("fusion"));
    QApplication::setPalette(before);
}

TEST(SingleInstance, ALockDiesWithItsHolder) {
    QTemporaryDir dir;
    const QString path = dir.path();
    // One pipe per direction: the child writes on toParent, the parent on toChild.
    int toParent[2], toChild[2];
    ASSERT_EQ(::pipe(toParent), 0);
    ASSERT_EQ(::pipe(toChild), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Another editor: takes the lock, says so, waits, then dies without cleaning up.
        gw::platform::SingleInstance held(path);
        const char ok = held.acquire() ? 'y' : 'n';
        (void)!::write(toParent[1], &ok, 1);
        // This blocking read keeps the child, and its lock, alive until the parent has checked.
        char go;
        (void)!::read(toChild[0], &go, 1);
        ::_exit(0);
    }
    char ok = 0;
    // Blocks until the child has tried the lock.
    ASSERT_EQ(::read(toParent[0], &ok, 1), 1);
    ASSERT_EQ(ok, 'y');
    EXPECT_FALSE(gw::platform::SingleInstance(path).acquire()) << "held by the other process";
    (void)!::write(toChild[1], "x", 1);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(gw::platform::SingleInstance(path).acquire()) << "the holder is gone, its lock with it";
    for (int fd : {toParent[0], toParent[1], toChild[0], toChild[1]}) ::close(fd);
}

TEST(SingleInstance, NoPlaceForTheLockDoesNotStopTheEditor) {
    gw::platform::SingleInstance nowhere(QStringLiteral("/nonexistent/folder"));
    // A lock folder that cannot exist gives Unguarded instead of stopping start-up.
    EXPECT_EQ(nowhere.start({}), gw::platform::SingleInstance::Outcome::Unguarded);
}

}  // namespace
