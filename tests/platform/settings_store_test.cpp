/*
 * Checks the QSettings-backed store. It covers where the file lies, that values written by one
 * instance are read by a new one, and that removal reaches the file while the writer is still
 * alive. It also checks that a hand-edited comma is not split, and that the settings and
 * recent-file helpers work through the store.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/qsettings_store.h"
#include "settings/app_settings.h"
#include "settings/recent_files.h"

using gw::platform::QSettingsStore;

TEST(QSettingsStore, LivesInTheUsersConfigFolder) {
    QSettingsStore store;
    const QString config = QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME"));
    EXPECT_EQ(QFileInfo(store.fileName()).absoluteFilePath(),
              QDir(config).absoluteFilePath(QStringLiteral("Glyphwright/Glyphwright.ini")));
}

TEST(QSettingsStore, RoundTripThroughTheFile) {
    const std::pair<const char*, const char*> values[] = {
        {"plain", "English"},
        {"empty", ""},
        {"comma", "/home/u/a, b.ico"},
        {"accents", "/home/jürgen/Bilder/größe.ico"},
        {"equals", "a=b;c"},
        {"blanks", "  both ends  "},
        {"not-utf8", "/home/u/lat\xe9 \xff\xfe.ico"},  // a file name of odd bytes, kept as bytes
    };
    {
        // The writing store lives only in this block, so it is gone before the second instance
        // reads the file.
        QSettingsStore store;
        for (const auto& [key, value] : values) store.set("RoundTrip", key, value);
    }
    QSettingsStore again;  // a new instance reads what the first one wrote
    for (const auto& [key, value] : values) {
        const auto got = again.get("RoundTrip", key);
        ASSERT_TRUE(got.has_value()) << key;
        EXPECT_EQ(*got, value) << key;
    }
    EXPECT_FALSE(again.get("RoundTrip", "missing").has_value());
    EXPECT_FALSE(again.get("NoSuchSection", "plain").has_value());
    EXPECT_TRUE(again.healthy());
}

TEST(QSettingsStore, RemoveIsWrittenAtOnce) {
    QSettingsStore store;
    store.set("Removal", "k", "v");
    store.remove("Removal", "k");
    // The first store is still alive here, so a fresh instance sees the removal only if it was
    // written through at once. The raw file must not even keep an empty section header.
    EXPECT_FALSE(QSettingsStore().get("Removal", "k").has_value());
    QFile file(store.fileName());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains("Removal"));
}

TEST(QSettingsStore, HandEditedListReadsAsOneString) {
    const QString path = QDir::temp().filePath(QStringLiteral("gw_hand_edited.ini"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // An unquoted comma, which QSettings' INI reader would otherwise turn into a list of two
    // strings.
    file.write("[RecentFiles]\n0=/tmp/x, y.ico\n");
    file.close();
    QSettingsStore store(path);
    EXPECT_EQ(store.get("RecentFiles", "0").value_or("?"), "/tmp/x, y.ico");
    QFile::remove(path);
}

TEST(QSettingsStore, CarriesTheSettingsAndRecentFiles) {
    QSettingsStore store;
    gw::settings::Settings settings(store);
    settings.setLanguage("German");
    EXPECT_EQ(QSettingsStore().get("ComDiaSettings", "Lang").value_or(""), "German");

    // Seven files are added, newest last. The menu lists newest first, so index 0 is file7 and
    // index 5, the sixth, is file2.
    for (int i = 1; i <= 7; ++i) gw::settings::AddRecentFile(store, "/tmp/file" + std::to_string(i) + ".ico");
    QSettingsStore reread;
    const auto menu = gw::settings::LoadRecentFiles(reread);
    EXPECT_EQ(menu[0].caption, "/tmp/file7.ico");
    EXPECT_EQ(menu[5].caption, "/tmp/file2.ico");
}
