// The zoomed grid with real mouse events: painting and zooming on a
// 128 x 128 image at 2x, Fit at the classic sizes, the key-colour toggle.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include "app/FamilyStrip.h"
#include "app/GridView.h"
#include "app/GridZoom.h"
#include "core/file_read.h"
#include "core/grid_render.h"
#include "core/icon_family.h"
#include "core/zoom.h"
#include "fake_prompts.h"
#include "iconfile/write_icon_family.h"
#include "platform/qt_image.h"
#include "tools/text_picture.h"

using gw::core::FamilyImage;
using gw::core::FamilyKind;
using gw::core::IconFamily;
using gw::core::StoredForm;

namespace {

// Each test gets a fresh editor and temporary folder. view() is the scroll area's viewport, whose
// coordinates the pointer tests hold fixed while the grid moves under it.
struct ZoomGuiTest : ::testing::Test {
    QTemporaryDir dir;
    Editor e;
    GridView* grid() { return e->canvas().grid(); }
    GridZoom* zoom() { return e->canvas().zoom(); }
    QWidget* view() { return zoom()->scrollArea()->viewport(); }

    // Opens a one-image 32-bit icon of side x side pixels, all opaque grey.
    void openLargeIcon(int side) { openIcon({{side, StoredForm::Bits32}}); }
    // Opens an icon of the given sizes and stored forms, all opaque grey.
    void openIcon(std::initializer_list<std::pair<int, StoredForm>> images) {
        // Each image starts from EmptyFamilyImage and then has every pixel overwritten, so none of
        // the empty fill is left.
        IconFamily family(FamilyKind::Icon);
        for (const auto& [side, form] : images) {
            FamilyImage image = gw::core::EmptyFamilyImage(side, side, form);
            image.pixels.assign(image.pixels.size(), 0xFF808080u);
            family.append(image);
        }
        const QString path = dir.filePath(QStringLiteral("large.ico"));
        // value() ends the test if writing fails; the bytes then go to large.ico, which every call
        // overwrites.
        const auto bytes = gw::iconfile::WriteIconFamily(family, gw::testing::kClear).value();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
        file.close();
        ASSERT_TRUE(e->fileCommands().openFile(path));
        // Pending events run so that the grid and zoom have laid out the opened image before a
        // test reads their geometry.
        QCoreApplication::processEvents();
    }
    // The cell the grid shows at a point of the view.
    QPoint cellAtView(QPoint at) {
        // The view point is mapped into grid coordinates, and the grid geometry turns x and y into
        // a column and a row separately.
        const QPoint p = grid()->mapFrom(view(), at);
        const gw::core::GridGeometry& g = grid()->gridGeometry();
        return {g.cellColumnAtWidget(p.x()), g.cellRowAtWidget(p.y())};
    }
    void wheel(QPoint atGrid, int delta) {
        // Sends a Ctrl+wheel event straight to the grid. A delta of 120 is one notch; positive
        // zooms in and negative zooms out.
        QWheelEvent event(QPointF(atGrid), QPointF(grid()->mapToGlobal(atGrid)), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(grid(), &event);
    }
};

}  // namespace

// At Fit the grid keeps the same 321 by 321 size for every side from 16 to 64, and its image must
// equal RenderGrid's output for that side, so only the cells change.
TEST_F(ZoomGuiTest, FitAtTheClassicSizesIsTheSquareGridOfEveryPixel) {
    EXPECT_EQ(zoom()->zoom(), gw::core::kZoomFit);
    EXPECT_EQ(zoom()->zoomBox()->currentText(), QStringLiteral("Fit"));
    ASSERT_EQ(grid()->size(), QSize(321, 321));
    for (int side : {16, 32, 48, 64}) {
        e->session().resize(side, side);
        // One coloured pixel keeps the comparison from passing on the background alone.
        e.document().image().setPixel(1, 2, 0x123456);
        e->canvas().refresh();
        gw::core::Image expected;
        gw::core::RenderGrid(e.document().image(), gw::core::GridGeometry::ForIcon(side, side),
                             e.document().gridBackground(), expected);
        EXPECT_EQ(grid()->size(), QSize(321, 321)) << side;
        EXPECT_TRUE(grid()->gridImage() == gw::platform::ToQImage(expected)) << side;
    }
    EXPECT_EQ(e->minimumSize(), e->maximumSize()) << "the window keeps its size in the square";
}

TEST_F(ZoomGuiTest, A128PixelIconOpensForEditingAndTheClickPaintsTheCellUnderThePointer) {
    openLargeIcon(128);
    EXPECT_EQ(e.document().image().width(), 128) << "opened for editing, not through the import window";
    EXPECT_TRUE(e.prompts.asked.isEmpty());
    // At 2x each image pixel is a 2 by 2 block with no grid lines, so 128 pixels give a grid 256
    // wide.
    zoom()->setZoom(2);
    ASSERT_EQ(grid()->gridGeometry().pitch, 2);
    EXPECT_EQ(grid()->width(), 256) << "no lines below four pixels a cell";
    e->session().tools().select(gw::tools::Tool::Pencil);
    const gw::core::Color grey = e.document().image().pixel(0, 0);
    struct Case {
        QPoint at;
        int x, y;
    };
    // Worked cells: (101, 141) halves to (50, 70), and (100, 140) lands in the same cell; (0, 255)
    // falls in the last row, 127; (3, 2) gives (1, 1).
    for (const Case c : {Case{{101, 141}, 50, 70}, Case{{100, 140}, 50, 70}, Case{{0, 255}, 0, 127}, Case{{3, 2}, 1, 1}}) {
        QTest::mouseClick(grid(), Qt::LeftButton, Qt::NoModifier, c.at);
        EXPECT_NE(e.document().image().pixel(c.x, c.y), grey) << c.x << "," << c.y;
        // The grid image at the clicked point shows the new colour, so the grid was redrawn after
        // each click.
        EXPECT_EQ(grid()->gridImage().pixel(c.at), gw::platform::ToQRgb(e.document().image().pixel(c.x, c.y)));
    }
    // The neighbours of (50, 70) stay grey, so each click painted one pixel only.
    EXPECT_EQ(e.document().image().pixel(49, 70), grey);
    EXPECT_EQ(e.document().image().pixel(51, 70), grey);
    EXPECT_EQ(e.document().image().pixel(50, 71), grey);
    EXPECT_NE(e->minimumSize(), e->maximumSize()) << "zoomed, the window can be resized";
}

TEST_F(ZoomGuiTest, AnIconWhoseEveryImageIsLargerThan64OpensForEditing) {
    // Two PNG images, both larger than 64, open without a question; the strip lists them and the
    // 128 one is shown.
    openIcon({{128, StoredForm::Png}, {256, StoredForm::Png}});
    EXPECT_TRUE(e.prompts.asked.isEmpty());
    ASSERT_EQ(e.document().family().size(), 2u);
    EXPECT_EQ(e.document().image().width(), 128) << "the smallest image is shown first";
    EXPECT_GT(grid()->gridGeometry().pitch, 0);
    EXPECT_FALSE(e->familyStrip().list()->isHidden());
}

TEST_F(ZoomGuiTest, AddSizeOffersSizesUpTo256ForAnImageWithAlpha) {
    openLargeIcon(128);
    // The Add size submenu is the first action of the first image's menu; its ten sides run from
    // 16 to 256.
    QMenu* add = e->familyStrip().menuFor(0)->actions().front()->menu();
    ASSERT_NE(add, nullptr);
    QStringList sides;
    for (QAction* action : add->actions()) sides << action->text();
    EXPECT_EQ(sides.join(QLatin1Char(' ')), QStringLiteral("16 × 16 20 × 20 24 × 24 32 × 32 40 × 40 48 × 48 64 × 64 "
                                                           "96 × 96 128 × 128 256 × 256"));
    // The last entry, 256, is added and shown, and the grid widget takes the geometry's width with
    // a positive pitch.
    add->actions().back()->trigger();
    EXPECT_EQ(e.document().image().width(), 256);
    EXPECT_EQ(grid()->width(), grid()->gridGeometry().widgetWidth());
    EXPECT_GT(grid()->gridGeometry().pitch, 0) << "a 256-pixel image is shown zoomed";
}

TEST_F(ZoomGuiTest, ZoomingKeepsTheCellUnderThePointer) {
    openLargeIcon(128);
    zoom()->setZoom(2);
    // From 2x the grid fits the view down but not, once zoomed, across: a
    // pointer on the top row keeps its cell from the first step on.
    const QPoint top = grid()->mapTo(view(), QPoint(121, 1));
    const QPoint topCell = cellAtView(top);
    for (int pitch : {3, 4, 6, 8}) {
        wheel(grid()->mapFrom(view(), top), 120);  // Ctrl+wheel in
        ASSERT_EQ(grid()->gridGeometry().pitch, pitch);
        EXPECT_EQ(cellAtView(top), topCell) << pitch;
    }
    // Keeping the cell in place requires scrolling, and at pitch 8 the box reads 800%.
    EXPECT_GT(zoom()->scrollArea()->horizontalScrollBar()->value(), 0) << "the view scrolled";
    EXPECT_EQ(zoom()->zoomBox()->currentText(), QStringLiteral("800%"));
    // Zoomed beyond the view both ways, any cell stays under the pointer.
    zoom()->scrollArea()->verticalScrollBar()->setValue(300);
    const QPoint middle(150, 200);
    const QPoint middleCell = cellAtView(middle);
    wheel(grid()->mapFrom(view(), middle), -120);
    EXPECT_EQ(grid()->gridGeometry().pitch, 6);
    EXPECT_EQ(cellAtView(middle), middleCell);
    wheel(grid()->mapFrom(view(), middle), 120);
    EXPECT_EQ(grid()->gridGeometry().pitch, 8);
    EXPECT_EQ(cellAtView(middle), middleCell);
    // The menu keys step too; Fit goes back to the view's size.
    e->findChild<QAction*>(QStringLiteral("mnuZoomOut"))->trigger();
    EXPECT_EQ(grid()->gridGeometry().pitch, 6);
    e->findChild<QAction*>(QStringLiteral("mnuZoomIn"))->trigger();
    EXPECT_EQ(grid()->gridGeometry().pitch, 8);
    // Fit selects the box's first entry, and the grid narrows to the view's width or less.
    e->findChild<QAction*>(QStringLiteral("mnuZoomFit"))->trigger();
    EXPECT_EQ(zoom()->zoomBox()->currentIndex(), 0);
    EXPECT_LE(grid()->width(), view()->width());
    // And so do their keys.
    const int fit = grid()->gridGeometry().pitch;
    // The grid takes focus so the key clicks reach it. One Ctrl+Plus goes above the fit pitch, and
    // two Ctrl+Minus go below it.
    grid()->setFocus();
    QTest::keyClick(grid(), Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_GT(grid()->gridGeometry().pitch, fit);
    QTest::keyClick(grid(), Qt::Key_Minus, Qt::ControlModifier);
    QTest::keyClick(grid(), Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_LT(grid()->gridGeometry().pitch, fit);
}

TEST_F(ZoomGuiTest, TheKeyColourShowsAsTheCheckerboardOnlyWhenAsked) {
    QAction* toggle = e->findChild<QAction*>(QStringLiteral("mnuKeyAsChecker"));
    ASSERT_NE(toggle, nullptr);
    EXPECT_TRUE(toggle->isCheckable());
    EXPECT_FALSE(toggle->isChecked());
    const QPoint inside(5, 5);  // inside the first cell, on the light square
    const QPoint dark(13, 5);   // inside the second cell, on a dark square
    // Unchecked, the first cell shows the document's transparent colour itself.
    const QRgb key = gw::platform::ToQRgb(e.document().transparentColor());
    EXPECT_EQ(grid()->gridImage().pixel(inside), key);
    // Checked, the key colour shows as the light and dark checker squares, and the setting is
    // stored as 1; unchecking stores 0.
    toggle->trigger();
    EXPECT_EQ(grid()->gridImage().pixel(inside), gw::platform::ToQRgb(gw::core::kCheckerLight));
    EXPECT_EQ(grid()->gridImage().pixel(dark), gw::platform::ToQRgb(gw::core::kCheckerDark));
    EXPECT_EQ(AppSettings().store().get("ComDiaSettings", "KeyAsChecker"), "1");
    toggle->trigger();
    EXPECT_EQ(grid()->gridImage().pixel(inside), key);
    EXPECT_EQ(AppSettings().store().get("ComDiaSettings", "KeyAsChecker"), "0");
}
