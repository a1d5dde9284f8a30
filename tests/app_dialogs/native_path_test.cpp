// File names between Qt strings and the bytes on disk.
#include <gtest/gtest.h>

#include <QFileInfo>

#include "platform/native_path.h"

using gw::platform::BytesFromPath;
using gw::platform::IsValidUtf8;
using gw::platform::PathFromBytes;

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
