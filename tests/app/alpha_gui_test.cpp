// Colours with alpha on the real window: an icon of 32 bits opens with its
// alpha, the alpha fields and the clear swatch set what the mouse paints, the
// colour dialog offers the alpha, and Save writes every alpha back exactly.
// Images without alpha keep the opaque colours and fields they always had.
#include <gtest/gtest.h>

#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include "app/GridView.h"
#include "core/file_read.h"
#include "core/file_test_support.h"
#include "fake_prompts.h"
#include "iconfile/read_icon_family.h"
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
