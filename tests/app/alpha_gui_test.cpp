// Colours with alpha on the real window: an icon of 32 bits opens with its
// alpha, the alpha fields and the clear swatch set what the mouse paints, the
// colour dialog offers the alpha, and Save writes every alpha back exactly.
// Images without alpha keep the opaque colours and fields they always had.
#include <gtest/gtest.h>

#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include "app/GridView.h"
#include "app/GridZoom.h"
#include "core/file_read.h"
#include "core/file_test_support.h"
#include "fake_prompts.h"
#include "iconfile/png_pixels.h"
#include "iconfile/read_icon_family.h"
#include "iconfile/tool_runner.h"
#include "iconfile/write_icon_family.h"
#include "tools/text_picture.h"

using gw::core::Color;
using gw::core::FamilyPixel;

namespace {

// The widget point at the centre of the cell of icon pixel (x, y) on a 32 x 32 grid.
QPoint AlphaCell(int x, int y) { return QPoint(x * 321 / 32 + 5, y * 321 / 32 + 5); }

constexpr FamilyPixel kHalfGreen = 0x8000FF00u;  // straight RGBA: alpha 128
constexpr FamilyPixel kShadow = 0x30000000u;     // black at alpha 48

struct AlphaGuiTest : ::testing::Test {
    QTemporaryDir dir;
    Editor e;
    GridView* grid() { return e->canvas().grid(); }
    QSpinBox* field(const char* name) { return e->findChild<QSpinBox*>(QLatin1String(name)); }
    QWidget* widget(const char* name) { return e->findChild<QWidget*>(QLatin1String(name)); }

    // A one-image 32 x 32 icon of `form`: clear, a half green pixel at (1, 1)
    // and a shadow pixel at (2, 1).
    QString writeIcon(const char* name, gw::core::StoredForm form) {
        gw::core::FamilyImage image = gw::core::EmptyFamilyImage(32, 32, form);
        image.pixels[32 + 1] = kHalfGreen;
        image.pixels[32 + 2] = kShadow;
        gw::core::IconFamily family;
        family.append(image);
        const QString path = dir.filePath(QLatin1String(name));
        gw::core::test::WriteFile(path.toStdString(), gw::iconfile::WriteIconFamily(family, gw::testing::kClear).value());
        return path;
    }
    gw::core::FamilyImage reread(const QString& path) {
        return gw::iconfile::ReadIconFamily(gw::core::ReadWholeFile(path.toStdString()).value()).value().image(0);
    }
};

}  // namespace

TEST_F(AlphaGuiTest, AnIconOf32BitsIsPaintedWithAlphaAndSavedWithEveryAlphaExact) {
    const QString path = writeIcon("soft.ico", gw::core::StoredForm::Bits32);
    ASSERT_TRUE(e->fileCommands().openFile(path));
    ASSERT_TRUE(e->document().paintsAlpha());
    EXPECT_EQ(e->document().image().pixel(1, 1), gw::core::EditorColorOf(kHalfGreen));
    EXPECT_TRUE(field("spnLeftAlpha")->isEnabled());

    field("spnLeftAlpha")->setValue(64);
    EXPECT_EQ(e->session().tools().settings().leftColor, gw::core::Rgba(255, 0, 0, 64));
    QTest::mouseClick(grid(), Qt::LeftButton, Qt::NoModifier, AlphaCell(5, 5));
    QTest::mousePress(widget("picClear"), Qt::RightButton, Qt::NoModifier, QPoint(3, 3));
    EXPECT_EQ(e->session().tools().settings().rightColor, gw::core::kClearPixel);
    QTest::mouseClick(grid(), Qt::RightButton, Qt::NoModifier, AlphaCell(1, 1));

    e.prompts.asked.clear();
    ASSERT_TRUE(e->fileCommands().save());
    const gw::core::FamilyImage saved = reread(path);
    EXPECT_EQ(saved.form, gw::core::StoredForm::Bits32);
    EXPECT_EQ(saved.at(5, 5), 0x400000FFu) << "red at alpha 64, not blended";
    EXPECT_EQ(saved.at(1, 1), 0u) << "cleared";
    EXPECT_EQ(saved.at(2, 1), kShadow) << "untouched soft pixels keep their alpha";
    EXPECT_EQ(saved.at(0, 0), 0u);
    EXPECT_EQ(e->document().image().pixel(2, 1), gw::core::EditorColorOf(kShadow)) << "read back with its alpha";
}

TEST_F(AlphaGuiTest, TheColourDialogOffersAlphaOnlyForImagesThatKeepIt) {
    QWidget* more = widget("cmdMore");
    e.prompts.colors.push_back(QColor(10, 20, 30, 100));
    QTest::mousePress(more, Qt::LeftButton);
    EXPECT_FALSE(e.prompts.lastColorWithAlpha);
    EXPECT_EQ(e->session().tools().settings().leftColor, gw::core::Rgb(10, 20, 30)) << "a new image is keyed";
    EXPECT_FALSE(field("spnLeftAlpha")->isEnabled());
    QTest::mousePress(widget("picClear"), Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    EXPECT_EQ(e->session().tools().settings().leftColor, gw::core::Rgb(10, 20, 30)) << "no clear colour for it";

    ASSERT_TRUE(e->fileCommands().openFile(writeIcon("soft.ico", gw::core::StoredForm::Png)));
    e.prompts.colors.push_back(QColor(10, 20, 30, 100));
    QTest::mousePress(more, Qt::LeftButton);
    EXPECT_TRUE(e.prompts.lastColorWithAlpha);
    EXPECT_EQ(e->session().tools().settings().leftColor, gw::core::Rgba(10, 20, 30, 100));
    EXPECT_EQ(field("spnLeftAlpha")->value(), 100);
}

namespace {

// Press, a move on the way and one at the end with the button held, release.
void DragOnGrid(QWidget* grid, QPoint from, QPoint to) {
    QTest::mousePress(grid, Qt::LeftButton, Qt::NoModifier, from);
    for (const QPoint at : {(from + to) / 2, to}) {
        QMouseEvent move(QEvent::MouseMove, at, grid->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(grid, &move);
    }
    QTest::mouseRelease(grid, Qt::LeftButton, Qt::NoModifier, to);
}

// A 256 x 256 picture with a soft shadow: clear above row 128, below it one
// colour at every alpha from 0 to 255.
FamilyPixel ShadowPixel(int x, int y) {
    return y < 128 ? 0u : (static_cast<FamilyPixel>((x + y) % 256) << 24) | 0x00204080u;
}

}  // namespace

TEST_F(AlphaGuiTest, A256PixelIconWithASoftShadowIsPaintedZoomedMovedAndSavedForEveryReader) {
    gw::core::FamilyImage image = gw::core::EmptyFamilyImage(256, 256, gw::core::StoredForm::Png);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) image.pixels[static_cast<std::size_t>(y * 256 + x)] = ShadowPixel(x, y);
    gw::core::IconFamily family;
    family.append(image);
    const QString path = dir.filePath(QStringLiteral("shadow.ico"));
    gw::core::test::WriteFile(path.toStdString(), gw::iconfile::WriteIconFamily(family, gw::testing::kClear).value());
    ASSERT_TRUE(e->fileCommands().openFile(path));
    ASSERT_EQ(e->document().image().width(), 256);
    ASSERT_TRUE(e->document().paintsAlpha());

    // At 2 screen pixels a cell: red at alpha 100 painted by a click.
    e->canvas().zoom()->setZoom(2);
    QCoreApplication::processEvents();
    const auto cellAt = [this](int x, int y) {
        const gw::core::IntRect r = grid()->gridGeometry().cellRect(x, y);
        return QPoint((r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2);
    };
    field("spnLeftAlpha")->setValue(100);
    QTest::mouseClick(grid(), Qt::LeftButton, Qt::NoModifier, cellAt(10, 10));

    // A 4 x 4 piece of the shadow selected and dragged ten cells right.
    QApplication::setActiveWindow(e.form.get());
    QTest::keyClick(grid(), Qt::Key_I);
    DragOnGrid(grid(), cellAt(130, 130), cellAt(133, 133));
    DragOnGrid(grid(), cellAt(131, 131), cellAt(141, 131));
    QTest::keyClick(grid(), Qt::Key_Return);

    ASSERT_TRUE(e->fileCommands().save());
    const gw::core::FamilyImage saved = reread(path);
    ASSERT_EQ(saved.width, 256);
    EXPECT_EQ(saved.at(10, 10), 0x640000FFu) << "red at alpha 100, exactly";
    for (int y = 130; y < 134; ++y)
        for (int x = 130; x < 144; ++x) {
            const FamilyPixel expected = x >= 140 ? ShadowPixel(x - 10, y) : x < 134 ? 0u : ShadowPixel(x, y);
            ASSERT_EQ(saved.at(x, y), expected) << x << "," << y << ": moved, hole or untouched";
        }
    EXPECT_EQ(saved.at(200, 200), ShadowPixel(200, 200));
    EXPECT_EQ(saved.at(255, 255), ShadowPixel(255, 255));

    // Independent readers see the same pixels and alpha.
    const std::string python = gw::iconfile::test::PythonWithPil();
    if (!python.empty()) {
        const auto pillow = gw::iconfile::test::RunShell(
            python + " -c \"from PIL import Image; im = Image.open('shadow.ico').convert('RGBA'); "
                     "print(im.size, im.getpixel((10, 10)), im.getpixel((141, 131)), im.getpixel((200, 200)))\"",
            dir.path().toStdString());
        EXPECT_EQ(pillow.out, "(256, 256) (255, 0, 0, 100) (128, 64, 32, 6) (128, 64, 32, 144)\n") << pillow.err;
    }
    if (gw::iconfile::test::Succeeds("command -v icotool >/dev/null")) {
        const auto icotool = gw::iconfile::test::RunShell("icotool -x -o out.png shadow.ico", dir.path().toStdString());
        ASSERT_EQ(icotool.exitCode, 0) << icotool.err;
        EXPECT_EQ(gw::iconfile::test::ReadPngPixels(dir.filePath(QStringLiteral("out.png")).toStdString()).pixels,
                  saved.pixels);
    }
}
