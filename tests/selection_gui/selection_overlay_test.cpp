#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "app/SelectionOverlay.h"
#include "platform/qt_image.h"
#include "tools/selection.h"
#include "tools/text_picture.h"

namespace {

using gw::testing::kClear;

struct OnePicture : gw::tools::PictureClipboard {
    gw::core::Image held;
    bool hasPicture() const override { return true; }
    std::optional<gw::core::Image> picture(gw::core::Color) const override { return held; }
    bool setPicture(const gw::core::Image&, gw::core::Color) override { return false; }
    bool clear() override { return false; }
};

// How many pixels of column x, rows y0..y1, are white.
int WhiteInColumn(const QImage& grid, int x, int y0, int y1) {
    int n = 0;
    for (int y = y0; y <= y1; ++y) n += grid.pixel(x, y) == qRgb(255, 255, 255);
    return n;
}

QImage Painted(const gw::tools::Selection& selection) {
    QImage grid(gw::core::kGridPixels, gw::core::kGridPixels, QImage::Format_RGB32);
    grid.fill(qRgb(0, 0, 0));
    QPainter p(&grid);
    PaintSelectionOverlay(p, selection, selection.geometry());
    return grid;
}

TEST(SelectionOverlay, TheFloatingPictureCoversWholeCellsAndLeavesHoles) {
    gw::core::Image image(32, 32, kClear);
    gw::tools::Selection selection(image);
    OnePicture clipboard;
    clipboard.held = gw::core::Image(2, 1, kClear);
    clipboard.held.setPixel(1, 0, gw::core::Rgb(255, 0, 0));
    selection.paste(clipboard, kClear, nullptr);
    const QImage grid = Painted(selection);
    // Cell (1, 0) spans widget pixels 10..19 (grid line included); cell (0, 0) is a hole.
    EXPECT_EQ(grid.pixel(12, 3), qRgb(255, 0, 0));
    EXPECT_EQ(grid.pixel(19, 9), qRgb(255, 0, 0));
    EXPECT_EQ(grid.pixel(5, 5), qRgb(0, 0, 0));
    EXPECT_EQ(grid.pixel(25, 5), qRgb(0, 0, 0));
    // The frame, 4 units larger than the picture, inverts what is under it, dotted.
    const int dots = WhiteInColumn(grid, 0, 0, 13);
    EXPECT_GT(dots, 3);
    EXPECT_LT(dots, 14);
}

TEST(SelectionOverlay, TheFrameOfASelectionInverts) {
    gw::core::Image image(32, 32, kClear);
    gw::tools::Selection selection(image);
    selection.selectAll();
    const QImage grid = Painted(selection);
    // One unit outside the cells, the frame is held on the grid's outermost pixels.
    EXPECT_GT(WhiteInColumn(grid, 0, 0, 320), 80);
    EXPECT_GT(WhiteInColumn(grid, 320, 0, 320), 80);
    EXPECT_EQ(WhiteInColumn(grid, 160, 1, 319), 0);
}

}  // namespace
