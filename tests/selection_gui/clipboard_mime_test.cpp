/*
 * Checks the conversion between pictures and clipboard mime data in both directions.
 * PictureMimeData offers a PNG that keeps real alpha, together with an opaque image.
 * PictureFromMimeData reads PNG bytes, image data, local file URLs and GNOME copied-file lists,
 * and maps alpha onto the transparent value it is given. MimeDataHasPicture reports whether any of
 * these sources is present, and DesktopClipboard runs the same round trip through the application
 * clipboard. Pictures over the decode limits, and data that does not decode, give nothing.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>
#include <memory>

#include "platform/clipboard_image.h"
#include "tools/text_picture.h"

namespace {

using gw::platform::MimeDataHasPicture;
using gw::platform::PictureFromMimeData;
using gw::platform::PictureMimeData;

using gw::testing::kClear;
// These equal AlphaRow's colour and a green, so a pasted pixel with alpha 128 or more can be
// compared with an opaque core colour.
constexpr gw::core::Color kDarkRed = gw::core::Rgb(200, 10, 10);
constexpr gw::core::Color kDarkGreen = gw::core::Rgb(10, 200, 10);

// Four pixels: transparent, red, green, the transparent colour's neighbour.
gw::core::Image Sample() {
    // Pixel (1,1) is one blue step away from the (197, 197, 197) that the transparent colour shows
    // as in the opaque image, so only exact matches may turn transparent.
    gw::core::Image img(2, 2);
    img.setPixel(0, 0, kClear);
    img.setPixel(1, 0, kDarkRed);
    img.setPixel(0, 1, kDarkGreen);
    img.setPixel(1, 1, gw::core::Rgb(197, 197, 196));
    return img;
}

// Encodes to in-memory bytes through QBuffer, to imitate the image/png data another program would
// put on the clipboard.
QByteArray Png(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A row of four red pixels with alpha 0, 127, 128 and 255.
QImage AlphaRow() {
    // Format_ARGB32 is not premultiplied, so setPixel stores the red unchanged whatever the alpha.
    // The four alphas sit on both sides of the 128 threshold.
    QImage image(4, 1, QImage::Format_ARGB32);
    const int alphas[] = {0, 127, 128, 255};
    for (int x = 0; x < 4; ++x) image.setPixel(x, 0, qRgba(200, 10, 10, alphas[x]));
    return image;
}

// The PNG is decoded and converted to ARGB32 so that pixel() returns plain RGBA values that can be
// compared directly.
TEST(ClipboardMime, CopyOffersPngWithRealAlphaAndAnOpaqueImage) {
    std::unique_ptr<QMimeData> data(PictureMimeData(Sample(), kClear));
    ASSERT_TRUE(data);
    ASSERT_TRUE(data->hasFormat(QStringLiteral("image/png")));
    const QImage png = QImage::fromData(data->data(QStringLiteral("image/png")), "PNG").convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(png.size(), QSize(2, 2));
    EXPECT_EQ(qAlpha(png.pixel(0, 0)), 0);
    EXPECT_EQ(png.pixel(1, 0), qRgba(200, 10, 10, 255));
    EXPECT_EQ(png.pixel(0, 1), qRgba(10, 200, 10, 255));
    EXPECT_EQ(png.pixel(1, 1), qRgba(197, 197, 196, 255)) << "a neighbour of the transparent colour stays opaque";

    ASSERT_TRUE(data->hasImage());
    // The opaque image has no alpha channel, so the transparent pixel is painted as (197, 197,
    // 197).
    const QImage opaque = qvariant_cast<QImage>(data->imageData());
    EXPECT_FALSE(opaque.hasAlphaChannel());
    EXPECT_EQ(opaque.pixel(0, 0), qRgb(197, 197, 197));
    EXPECT_EQ(opaque.pixel(1, 0), qRgb(200, 10, 10));

    EXPECT_TRUE(MimeDataHasPicture(*data));
    EXPECT_EQ(PictureFromMimeData(*data, kClear), Sample()) << "copy and paste give the same pixels";
    // Pasted with another transparent colour, the holes take that one.
    const auto other = PictureFromMimeData(*data, gw::core::Rgb(1, 2, 3));
    ASSERT_TRUE(other);
    EXPECT_EQ(other->pixel(0, 0), gw::core::Rgb(1, 2, 3));
}

// Both sources must give the same result. Alpha 0 and 127 become kClear, while 128 and 255 keep
// (200, 10, 10) exactly, with no blending towards a background.
TEST(ClipboardMime, AlphaBelow128IsTransparentTheRestKeepsItsColour) {
    QMimeData png;
    png.setData(QStringLiteral("image/png"), Png(AlphaRow()));
    QMimeData image;
    image.setImageData(AlphaRow());
    for (const QMimeData* data : {&png, &image}) {
        const auto picture = PictureFromMimeData(*data, kClear);
        ASSERT_TRUE(picture);
        ASSERT_EQ(picture->width(), 4);
        EXPECT_EQ(picture->pixel(0, 0), kClear);
        EXPECT_EQ(picture->pixel(1, 0), kClear);
        EXPECT_EQ(picture->pixel(2, 0), kDarkRed) << "unblended";
        EXPECT_EQ(picture->pixel(3, 0), kDarkRed);
    }
}

// Into an image with alpha (a transparent value that is itself clear) every
// pixel keeps its alpha: copy and paste give the same pixels, and other
// programs' PNG and images bring their alpha along.
TEST(ClipboardMime, ImagesWithAlphaKeepItBothWays) {
    using gw::core::Rgba;
    // Alphas of 1 and 128 would be split by the threshold rule. With kClearPixel as the
    // transparent value, each alpha must come back exactly.
    gw::core::Image picture(4, 1);
    picture.setPixel(0, 0, gw::core::kClearPixel);
    picture.setPixel(1, 0, Rgba(200, 10, 10, 1));
    picture.setPixel(2, 0, Rgba(10, 200, 10, 128));
    picture.setPixel(3, 0, Rgba(10, 10, 200, 255));
    std::unique_ptr<QMimeData> data(PictureMimeData(picture, gw::core::kClearPixel));
    ASSERT_TRUE(data);
    const QImage png = QImage::fromData(data->data(QStringLiteral("image/png")), "PNG").convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(png.pixel(0, 0), qRgba(0, 0, 0, 0));
    EXPECT_EQ(png.pixel(1, 0), qRgba(200, 10, 10, 1));
    EXPECT_EQ(png.pixel(2, 0), qRgba(10, 200, 10, 128));
    EXPECT_EQ(png.pixel(3, 0), qRgba(10, 10, 200, 255));
    EXPECT_EQ(PictureFromMimeData(*data, gw::core::kClearPixel), picture);

    QMimeData otherPng;
    otherPng.setData(QStringLiteral("image/png"), Png(AlphaRow()));
    QMimeData otherImage;
    otherImage.setImageData(AlphaRow());
    // Here alpha 0 becomes kClearPixel and 127 stays partly transparent instead of being cleared.
    // Alpha 255 equals kDarkRed, so Rgb colours are fully opaque.
    for (const QMimeData* other : {&otherPng, &otherImage}) {
        const auto pasted = PictureFromMimeData(*other, gw::core::kClearPixel);
        ASSERT_TRUE(pasted);
        EXPECT_EQ(pasted->pixel(0, 0), gw::core::kClearPixel) << "alpha 0 takes the transparent value";
        EXPECT_EQ(pasted->pixel(1, 0), Rgba(200, 10, 10, 127));
        EXPECT_EQ(pasted->pixel(2, 0), Rgba(200, 10, 10, 128));
        EXPECT_EQ(pasted->pixel(3, 0), kDarkRed);
    }
}

// An RGB32 image has no alpha, so all three pixels keep (1, 2, 3).
TEST(ClipboardMime, PlainImagesAndCopiedFiles) {
    QImage plain(3, 1, QImage::Format_RGB32);
    plain.fill(qRgb(1, 2, 3));
    QMimeData image;
    image.setImageData(plain);
    EXPECT_EQ(PictureFromMimeData(image, kClear), gw::core::Image(3, 1, gw::core::Rgb(1, 2, 3)));

    // A copied file is read from disk, and the same alpha threshold applies: alpha 127 is cleared
    // and alpha 128 is kept.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("copied.png"));
    ASSERT_TRUE(AlphaRow().save(file));
    QMimeData uris;
    uris.setUrls({QUrl::fromLocalFile(file)});
    EXPECT_TRUE(MimeDataHasPicture(uris));
    const auto fromFile = PictureFromMimeData(uris, kClear);
    ASSERT_TRUE(fromFile);
    EXPECT_EQ(fromFile->pixel(1, 0), kClear);
    EXPECT_EQ(fromFile->pixel(2, 0), kDarkRed);

    // The GNOME list holds a "copy" line followed by the file URL, and it must give the same
    // picture as the plain URL.
    QMimeData gnome;
    gnome.setData(QStringLiteral("x-special/gnome-copied-files"), "copy\n" + QUrl::fromLocalFile(file).toEncoded());
    EXPECT_TRUE(MimeDataHasPicture(gnome));
    EXPECT_EQ(PictureFromMimeData(gnome, kClear), fromFile);

    QMimeData text;
    text.setText(QStringLiteral("hello"));
    EXPECT_FALSE(MimeDataHasPicture(text));
    EXPECT_FALSE(PictureFromMimeData(text, kClear));
    // A URL to a file that is not a picture is neither reported nor read.
    QMimeData notPicture;
    notPicture.setUrls({QUrl::fromLocalFile(dir.filePath(QStringLiteral("notes.txt")))});
    EXPECT_FALSE(MimeDataHasPicture(notPicture));
    EXPECT_FALSE(PictureFromMimeData(notPicture, kClear));
}

// With limits {8, 8, 64}, a 9 x 2 picture is refused whether it arrives as PNG or as image data.
TEST(ClipboardMime, PicturesBeyondTheLimitsAreRefused) {
    const gw::iconfile::DecodeLimits small{8, 8, 64};
    QImage big(9, 2, QImage::Format_RGB32);
    big.fill(Qt::red);
    QMimeData png;
    png.setData(QStringLiteral("image/png"), Png(big));
    QMimeData image;
    image.setImageData(big);
    EXPECT_FALSE(PictureFromMimeData(png, kClear, small));
    EXPECT_FALSE(PictureFromMimeData(image, kClear, small));
    QMimeData broken;
    // Bytes under image/png that do not decode give no picture.
    broken.setData(QStringLiteral("image/png"), QByteArray("\x89PNG\r\n\x1a\n garbage", 18));
    EXPECT_FALSE(PictureFromMimeData(broken, kClear));
}

// Setting an empty image fails and leaves the earlier picture in place. clear() then empties the
// clipboard, so picture() gives nothing.
TEST(DesktopClipboard, TheApplicationClipboardRoundTrip) {
    gw::platform::DesktopClipboard clipboard;
    ASSERT_TRUE(clipboard.setPicture(Sample(), kClear));
    EXPECT_TRUE(clipboard.hasPicture());
    EXPECT_EQ(clipboard.picture(kClear), Sample());
    EXPECT_FALSE(clipboard.setPicture(gw::core::Image(), kClear)) << "nothing to put";
    EXPECT_TRUE(clipboard.hasPicture()) << "and the clipboard is left as it was";
    ASSERT_TRUE(clipboard.clear());
    EXPECT_FALSE(clipboard.hasPicture());
    EXPECT_FALSE(clipboard.picture(kClear));
}

}  // namespace
