// File names between Qt strings and the bytes on disk.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <fstream>

#include "platform/native_path.h"

using gw::platform::BytesFromPath;
using gw::platform::IsValidUtf8;
using gw::platform::LocalFileOf;
using gw::platform::PathFromBytes;
using gw::platform::PathFromQtName;
using gw::platform::QtFolderFor;

TEST(NativePath, EveryNameSurvivesTheRoundTrip) {
    const std::string names[] = {
        "/home/u/plain.ico",
        "/home/jürgen/größe.ico",           // valid UTF-8 stays ordinary text
        "/tmp/lat\xe9.ico",                  // Latin-1 byte
        "/tmp/\xff\xfe\x80.ico",             // bytes that never start a sequence
        "/tmp/cut\xe2\x82.ico",              // a sequence cut short
        "/tmp/\xed\xa0\x80surrogate.ico",    // an encoded surrogate is not valid UTF-8
        "/tmp/\xc0\xafoverlong.ico",         // an overlong slash
        "/tmp/emoji\xf0\x9f\x98\x80.ico",    // four-byte sequence
        "",
    };
    for (const std::string& name : names) {
        const QString shown = PathFromBytes(name);
        EXPECT_EQ(BytesFromPath(shown), name) << name;
        EXPECT_EQ(IsValidUtf8(name), shown == QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())))
            << name;
    }
}

TEST(NativePath, ValidNamesAreOrdinaryStringsAndOddBytesStayVisible) {
    EXPECT_EQ(PathFromBytes("/home/jürgen/a.ico"), QStringLiteral("/home/jürgen/a.ico"));
    const QString odd = PathFromBytes("/tmp/lat\xe9.ico");
    EXPECT_EQ(odd.size(), 13);
    EXPECT_EQ(QFileInfo(odd).suffix(), QStringLiteral("ico"));  // name handling still works on the string
    EXPECT_EQ(odd.at(8).unicode(), 0xDCE9);
    // A stray surrogate that no name produced is written as U+FFFD.
    EXPECT_EQ(BytesFromPath(QString(QChar(0xD800))), "\xef\xbf\xbd");
}

TEST(NativePath, ADroppedUrlKeepsTheBytesOfItsName) {
    const QUrl url = QUrl::fromEncoded("file:///tmp/a%20b/lat%E9.ico");
    EXPECT_EQ(BytesFromPath(LocalFileOf(url)), "/tmp/a b/lat\xe9.ico");
    EXPECT_EQ(LocalFileOf(QUrl::fromLocalFile(QStringLiteral("/tmp/größe.ico"))),
              QStringLiteral("/tmp/größe.ico"));
    EXPECT_EQ(LocalFileOf(QUrl(QStringLiteral("https://example.org/x.ico"))), QString());
}

TEST(NativePath, AFileDialogsNameFindsTheStoredBytes) {
    QTemporaryDir tmp;
    const std::string dir = QFile::encodeName(tmp.path()).toStdString();
    const std::string name = dir + "/lat\xe9.ico";
    ASSERT_TRUE(std::ofstream(name).good());
    // (QTemporaryDir cannot remove a name that is not UTF-8.)
    const struct RemoveLater {
        std::string name;
        ~RemoveLater() { std::remove(name.c_str()); }
    } removeLater{name};
    // Qt's dialogs show the odd byte as U+FFFD; the stored name is found again.
    const QString shown = tmp.path() + QStringLiteral("/lat\uFFFD.ico");
    EXPECT_EQ(BytesFromPath(PathFromQtName(shown)), dir + "/lat\xe9.ico");
    const QString typed = tmp.path() + QStringLiteral("/new.ico");
    EXPECT_EQ(PathFromQtName(typed), typed);
    EXPECT_EQ(QtFolderFor(PathFromBytes(dir + "/lat\xe9/sub")), tmp.path());
    // Two names Qt shows alike: neither is guessed.
    const std::string twin = dir + "/lat\xe8.ico";
    ASSERT_TRUE(std::ofstream(twin).good());
    const RemoveLater removeTwin{twin};
    EXPECT_EQ(PathFromQtName(shown), shown);
}
