/*
 * Round-trips a bitmap through the program's own BMP writer and the Qt-side reader. A 3x2 red
 * picture with one blue corner is written to a temporary file and read back, and its size and two
 * pixels are checked. A text file named .bmp and a missing path must each give a null QImage.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "iconfile/write_bmp.h"
#include "platform/qt_image.h"

namespace {

TEST(ReadBmpFile, ReadsTheProgramsOwnBitmapsAndRefusesTheRest) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    gw::core::Image picture(3, 2, gw::core::Rgb(255, 0, 0));
    picture.setPixel(2, 1, gw::core::Rgb(0, 0, 255));
    const auto bytes = gw::iconfile::WriteBmpFile(picture);
    QFile file(dir.filePath(QStringLiteral("flag.bmp")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    file.close();

    const QImage read = gw::platform::ReadBmpFile(file.fileName());
    ASSERT_EQ(read.size(), QSize(3, 2));
    EXPECT_EQ(read.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(read.pixel(2, 1), qRgb(0, 0, 255));

    QFile text(dir.filePath(QStringLiteral("text.bmp")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a bitmap");
    text.close();
    EXPECT_TRUE(gw::platform::ReadBmpFile(text.fileName()).isNull());
    EXPECT_TRUE(gw::platform::ReadBmpFile(dir.filePath(QStringLiteral("missing.bmp"))).isNull());
}

}  // namespace
