// Pictures larger than an icon opened in the real main window: the import
// window chooses the area with real mouse events, and the result is saved.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include "app/ImportViews.h"
#include "app/ImportWindow.h"
#include "fake_prompts.h"
#include "iconfile/decode.h"
#include "iconfile/write_bmp.h"
#include "tools/text_picture.h"

using gw::core::Image;

namespace {

using gw::testing::kClear;

// Column stripes five pixels wide, each its own colour, the same on every
// row: shrinking 320 columns to 64 averages five equal columns, so the
// expected icon is known without any resampler.
gw::core::Color StripeColor(int column) { return gw::core::Rgb(4 * column, 200 - 2 * column, 17); }

Image Stripes(int width, int height) {
    Image picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) picture.setPixel(x, y, StripeColor(x / 5));
    return picture;
}

// Runs `choose` on the import window once it is shown, then presses Enter.
void OnImportWindow(std::function<void(ImportWindow*)> choose) {
    OnNextModal([choose](QDialog* dialog) {
        auto* window = qobject_cast<ImportWindow*>(dialog);
        ASSERT_NE(window, nullptr) << "the import window";
        choose(window);
        QTest::keyClick(window, Qt::Key_Return);
    });
}

}  // namespace

TEST(ImportGui, APictureFromTheCommandLineIsImportedByDoubleClickAndSavedPixelForPixel) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("wide.bmp"));
    const auto bytes = gw::iconfile::WriteBmpFile(Stripes(320, 200));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    file.close();

    QString title, targetText;
    OnImportWindow([&](ImportWindow* window) {
        title = window->windowTitle();
        targetText = window->findChild<QLabel*>(QStringLiteral("Label1"))->text();
        QTest::mouseDClick(window->pictureView(), Qt::LeftButton, Qt::NoModifier, QPoint(160, 100));
    });
    Editor e(path);
    const auto ini = LanguageIni(QStringLiteral("English"));
    EXPECT_EQ(title.toStdString(), ini.value("MDIForm1", "MDIForm1", ""));
    EXPECT_TRUE(targetText.contains(QStringLiteral(" 64 × 64 "))) << targetText.toStdString();

    // A 320 x 200 bitmap opens as a 64 x 64 icon, the whole picture squeezed into it.
    const auto& doc = e->document();
    ASSERT_EQ(doc.geometry().iconWidth, 64);
    ASSERT_EQ(doc.geometry().iconHeight, 64);
    EXPECT_EQ(e->fileCommands().currentPath(), dir.filePath(QStringLiteral("wide.ico")));
    EXPECT_EQ(e->windowTitle(), QStringLiteral("wide.ico - Glyphwright"));
    EXPECT_FALSE(doc.modified());
    EXPECT_EQ(e->session().tools().tool(), gw::tools::Tool::Pencil);
    EXPECT_EQ(FirstRecentFile(path.toStdString()), path.toStdString());

    e->session().setSaveDepth(24);
    e->fileCommands().save();
    const auto saved = gw::iconfile::DecodePictureFile(dir.filePath(QStringLiteral("wide.ico")).toStdString());
    ASSERT_TRUE(saved.ok());
    const Image icon = gw::iconfile::ComposeOver(saved.value(), kClear);
    ASSERT_EQ(icon.width(), 64);
    ASSERT_EQ(icon.height(), 64);
    int wrong = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            if (icon.pixel(x, y) != StripeColor(x) && ++wrong <= 5)
                ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << std::hex << icon.pixel(x, y);
    EXPECT_EQ(wrong, 0);
}

TEST(ImportGui, ADroppedPngKeepsItsTransparencyAndTheRatioPreview) {
    // 100 x 80: the left half fully transparent, the right half one colour.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("half.png"));
    QImage png(100, 80, QImage::Format_ARGB32);
    png.fill(qRgba(30, 60, 90, 255));
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 50; ++x) png.setPixel(x, y, qRgba(255, 0, 0, 0));
    ASSERT_TRUE(png.save(path, "PNG"));

    Editor e;
    const std::size_t steps = e->document().history().undoCount();
    OnImportWindow([](ImportWindow* window) {
        // A drag from the far corner to beyond the near one takes the whole
        // picture; then the ratio preview.
        PictureView* view = window->pictureView();
        QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, QPoint(100, 80));
        for (const QPoint at : {QPoint(40, 30), QPoint(-3, -3)}) {
            QMouseEvent move(QEvent::MouseMove, at, view->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, {});
            QApplication::sendEvent(view, &move);
        }
        QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, QPoint(-3, -3));
        window->findChild<QRadioButton*>(QStringLiteral("OptRatio"))->click();
    });
    e->fileCommands().drop(path);
    const Image& image = e->document().image();
    ASSERT_EQ(image.width(), 64);
    ASSERT_EQ(image.height(), 64);
    // The ratio preview: 64 x 51 (80 x 64 / 100, rounded), the transparent colour below.
    EXPECT_EQ(image.pixel(63, 0), gw::core::Rgb(30, 60, 90));
    EXPECT_EQ(image.pixel(63, 50), gw::core::Rgb(30, 60, 90));
    EXPECT_EQ(image.pixel(63, 51), kClear);
    EXPECT_EQ(image.pixel(0, 0), kClear) << "transparent in the PNG";
    EXPECT_EQ(image.pixel(20, 30), kClear);
    EXPECT_EQ(e->fileCommands().currentPath(), dir.filePath(QStringLiteral("half.ico")));
    EXPECT_FALSE(e->document().modified());
    EXPECT_EQ(e->document().history().undoCount(), steps + 1) << "on top of the history, as every drop";
}
