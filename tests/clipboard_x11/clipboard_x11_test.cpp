// The clipboard between this program and another one (xclip) on a real X
// server: what Copy offers, what Paste takes, and the round trip through the
// other program.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <memory>

#include "platform/clipboard_image.h"

namespace {

// Passed to every picture() and setPicture() call; pixels equal to it are the ones the tests
// expect to be transparent.
constexpr gw::core::Color kT = gw::core::kDefaultTransparent;

// A red 3x2 with corners (0,0) and (2,1) transparent and one green pixel; (2,0) is 197,197,196,
// one blue step from the 197,197,197 that the opaque BMP shows for transparent pixels, so the PNG
// check at (2,0) tells a real colour from that grey.
gw::core::Image Sample() {
    gw::core::Image img(3, 2, gw::core::Rgb(200, 10, 10));
    img.setPixel(0, 0, kT);
    img.setPixel(2, 1, kT);
    img.setPixel(1, 1, gw::core::Rgb(10, 200, 10));
    img.setPixel(2, 0, gw::core::Rgb(197, 197, 196));
    return img;
}

// Lets events run (the X server asks us for the clipboard) until `done`.
bool Wait(const std::function<bool()>& done, int ms = 5000) {
    // Each round runs a fresh nested event loop that a 10 ms single shot quits, so Qt can answer
    // the X server between checks; returns false once more than ms milliseconds (5000 by default)
    // pass without done() holding.
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > ms) return false;
        QEventLoop loop;
        QTimer::singleShot(10, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

// Runs xclip to the end while this program keeps serving the clipboard.
QByteArray XclipOut(const QString& target) {
    // waitForFinished would block the event loop that has to answer xclip's request, so Wait polls
    // the state instead; on a timeout xclip is killed and an empty array comes back, which
    // QImage::fromData turns into a null image that the size checks reject.
    QProcess xclip;
    xclip.start(QStringLiteral("xclip"), {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-t"),
                                          target, QStringLiteral("-o")});
    if (!Wait([&] { return xclip.state() == QProcess::NotRunning; })) {
        xclip.kill();
        xclip.waitForFinished();
        return {};
    }
    return xclip.readAllStandardOutput();
}

// xclip owning the clipboard with one target until it is stopped.
struct XclipOwner {
    QProcess process;
    XclipOwner(const QString& target, const QString& file) {
        // With -quiet, xclip stays in the foreground and keeps the clipboard until the destructor
        // kills it; waitForStarted does not wait for xclip to take ownership, which is why the
        // tests poll with pasteGives.
        process.start(QStringLiteral("xclip"), {QStringLiteral("-quiet"), QStringLiteral("-selection"),
                                                QStringLiteral("clipboard"), QStringLiteral("-t"), target,
                                                QStringLiteral("-i"), file});
        process.waitForStarted();
    }
    ~XclipOwner() {
        process.kill();
        process.waitForFinished();
    }
};

struct ClipboardX11 : ::testing::Test {
    // A fresh folder and clipboard for each test; the clipboard needs the QApplication made in
    // main.
    QTemporaryDir dir;
    gw::platform::DesktopClipboard clipboard;

    QString write(const QString& name, const QByteArray& bytes) {
        QFile f(dir.filePath(name));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return f.fileName();
    }
    // Waits until the clipboard holds `expected`.
    bool pasteGives(const gw::core::Image& expected) {
        // Polled rather than read once, because xclip claims the clipboard some time after it
        // starts.
        return Wait([&] { return clipboard.picture(kT) == expected; });
    }
};

TEST_F(ClipboardX11, CopyOffersPngWithAlphaAndAnOpaqueImage) {
    ASSERT_TRUE(clipboard.setPicture(Sample(), kT));
    const QByteArray targets = XclipOut(QStringLiteral("TARGETS"));
    EXPECT_TRUE(targets.contains("image/png")) << targets.toStdString();
    EXPECT_TRUE(targets.contains("image/bmp")) << targets.toStdString();

    // Converted to ARGB32 so qAlpha and whole-pixel comparisons see the alpha, whatever format the
    // PNG decodes to.
    const QImage png = QImage::fromData(XclipOut(QStringLiteral("image/png")), "PNG").convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(png.size(), QSize(3, 2));
    EXPECT_EQ(qAlpha(png.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(png.pixel(2, 1)), 0);
    EXPECT_EQ(png.pixel(1, 0), qRgba(200, 10, 10, 255));
    EXPECT_EQ(png.pixel(2, 0), qRgba(197, 197, 196, 255));

    const QImage bmp = QImage::fromData(XclipOut(QStringLiteral("image/bmp")), "BMP");
    ASSERT_EQ(bmp.size(), QSize(3, 2));
    EXPECT_EQ(bmp.pixel(0, 0), qRgb(197, 197, 197)) << "the opaque form shows the transparent colour";
}

TEST_F(ClipboardX11, CopyThroughAnotherProgramAndBackKeepsPixelsAndTransparency) {
    ASSERT_TRUE(clipboard.setPicture(Sample(), kT));
    // clear() gives up this program's ownership, so the later paste has to come from xclip, which
    // is fed the PNG this program offered.
    const QString file = write(QStringLiteral("copied.png"), XclipOut(QStringLiteral("image/png")));
    clipboard.clear();
    XclipOwner other(QStringLiteral("image/png"), file);
    EXPECT_TRUE(pasteGives(Sample()));
    EXPECT_TRUE(clipboard.hasPicture());
}

TEST_F(ClipboardX11, PasteTakesPngAlphaAsWhenOpening) {
    QImage row(4, 1, QImage::Format_ARGB32);
    // 127 and 128 sit on either side of the cut: the expected image makes alphas 0 and 127
    // transparent and 128 and 255 opaque red.
    const int alphas[] = {0, 127, 128, 255};
    for (int x = 0; x < 4; ++x) row.setPixel(x, 0, qRgba(200, 10, 10, alphas[x]));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    row.save(&buffer, "PNG");
    XclipOwner other(QStringLiteral("image/png"), write(QStringLiteral("alpha.png"), png));
    gw::core::Image expected(4, 1, gw::core::Rgb(200, 10, 10));
    expected.setPixel(0, 0, kT);
    expected.setPixel(1, 0, kT);
    EXPECT_TRUE(pasteGives(expected));
}

TEST_F(ClipboardX11, PasteTakesPlainImagesAndCopiedFiles) {
    QImage plain(2, 2, QImage::Format_RGB32);
    plain.fill(qRgb(1, 2, 3));
    const QString bmp = dir.filePath(QStringLiteral("plain.bmp"));
    ASSERT_TRUE(plain.save(bmp));
    {
        // The scope ends this xclip before the next one takes the clipboard.
        XclipOwner other(QStringLiteral("image/bmp"), bmp);
        EXPECT_TRUE(pasteGives(gw::core::Image(2, 2, gw::core::Rgb(1, 2, 3))));
    }
    // A file manager offers the copied file's name only.
    QImage other(3, 1, QImage::Format_RGB32);
    other.fill(qRgb(4, 5, 6));
    const QString png = dir.filePath(QStringLiteral("copied file.png"));
    ASSERT_TRUE(other.save(png));
    // A text/uri-list entry ends in CRLF; toEncoded escapes the space in the name, so Paste has to
    // decode the file URL before it can open the PNG.
    const QString list = write(QStringLiteral("list"), QUrl::fromLocalFile(png).toEncoded() + "\r\n");
    XclipOwner fileManager(QStringLiteral("text/uri-list"), list);
    EXPECT_TRUE(pasteGives(gw::core::Image(3, 1, gw::core::Rgb(4, 5, 6))));
    EXPECT_TRUE(clipboard.hasPicture());
}

}  // namespace

int main(int argc, char** argv) {
    // Made before any test runs, so every fixture's clipboard finds a running application.
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
