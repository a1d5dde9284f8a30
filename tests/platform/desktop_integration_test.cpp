#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStyle>

#include "platform/app_icon.h"
#include "platform/data_paths.h"
#include "platform/palette_switch.h"

namespace {

TEST(ApplicationIcon, HasTheWindowSizesFromTheSharedIconFolder) {
    const QIcon icon = gw::platform::ApplicationIcon();
    const QList<QSize> sizes = icon.availableSizes();
    for (int s : {16, 32, 48, 64}) EXPECT_TRUE(sizes.contains(QSize(s, s))) << s;
    // Drawn at its own size, a rendering is that file, not a scaled copy.
    const QImage small = icon.pixmap(QSize(16, 16)).toImage();
    ASSERT_EQ(small.size(), QSize(16, 16));
    EXPECT_GT(qAlpha(small.pixel(5, 8)), 0) << "the sheet is opaque";
    EXPECT_EQ(qAlpha(small.pixel(15, 15)), 0) << "the corner is transparent";
}

TEST(DataFolder, IsFoundBesideTheProgram) {
    const auto dir = gw::platform::FindDataDir();
    ASSERT_TRUE(dir);
    EXPECT_TRUE(QFileInfo::exists(*dir + QStringLiteral("/Languages/English.ini")));
    EXPECT_EQ(gw::platform::DataDir(), *dir);
    EXPECT_EQ(QDir(*dir).canonicalPath(), QDir(QString::fromLocal8Bit(qgetenv("GW_DATA_DIR"))).canonicalPath());
    EXPECT_TRUE(gw::platform::MissingDataMessage().contains(*dir));
}

TEST(PaletteSwitch, DarkOnlyWhenAsked) {
    const QPalette before = QApplication::palette();
    const QString style = QApplication::style()->name();
    qunsetenv("GLYPHWRIGHT_PALETTE");
    gw::platform::ApplyPaletteSwitch();
    EXPECT_EQ(QApplication::palette(), before);
    qputenv("GLYPHWRIGHT_PALETTE", "dark");
    gw::platform::ApplyPaletteSwitch();
    qunsetenv("GLYPHWRIGHT_PALETTE");
    const QPalette dark = QApplication::palette();
    EXPECT_LT(dark.color(QPalette::Window).lightness(), 80);
    EXPECT_GT(dark.color(QPalette::WindowText).lightness(), 200);
    EXPECT_EQ(QApplication::style()->name(), QStringLiteral("fusion"));
    QApplication::setPalette(before);
}

}  // namespace
