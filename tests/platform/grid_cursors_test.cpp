/*
 * Tests of the cursors given by slot number. Slots 0, 1, 2 and 4 give bitmap cursors of sides 32,
 * 24, 16 and 32 with the hot spot inside the picture and the top right corner clear. Slot 2 is a
 * crosshair whose hot spot is transparent and whose arms mirror each other. Slots 3, below 0 or
 * above 4 fall back to the arrow.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>

#include "platform/grid_cursors.h"

using gw::platform::GridCursor;

TEST(GridCursors, SizesAndHotSpots) {
    struct Case {
        int slot;
        int side;
        bool hotSpotOpaque;  // the crosshair leaves its aimed-at centre clear
    };
    // Slot 2 is the 16-pixel crosshair, the one case whose hot spot is not opaque.
    const Case cases[] = {{0, 32, true}, {1, 24, true}, {2, 16, false}, {4, 32, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        const QCursor cursor = GridCursor(c.slot);
        EXPECT_EQ(cursor.shape(), Qt::BitmapCursor);
        const QImage picture = cursor.pixmap().toImage();
        EXPECT_EQ(picture.size(), QSize(c.side, c.side));
        const QPoint hot = cursor.hotSpot();
        ASSERT_TRUE(picture.rect().contains(hot)) << hot.x() << "," << hot.y();
        // Opaque means alpha 255; slot 2 expects any lower alpha.
        EXPECT_EQ(qAlpha(picture.pixel(hot)) == 255, c.hotSpotOpaque);
        // Two-colour pictures (plus the text cursor's badge) on a clear ground.
        EXPECT_EQ(qAlpha(picture.pixel(picture.width() - 1, 0)), 0);
    }
}

TEST(GridCursors, CrosshairIsSymmetricAroundItsHotSpot) {
    const QCursor cursor = GridCursor(2);
    const QImage picture = cursor.pixmap().toImage();
    const QPoint hot = cursor.hotSpot();
    // Seven pixels each way from the hot spot, left against right and above against below.
    for (int d = 1; d <= 7; ++d) {
        EXPECT_EQ(picture.pixel(hot.x() - d, hot.y()), picture.pixel(hot.x() + d, hot.y())) << d;
        EXPECT_EQ(picture.pixel(hot.x(), hot.y() - d), picture.pixel(hot.x(), hot.y() + d)) << d;
    }
}

TEST(GridCursors, UnusedAndUnknownSlotsGiveTheArrow) {
    // 3 lies between used slots; -1, 5 and 100 lie outside them.
    for (int slot : {3, -1, 5, 100}) EXPECT_EQ(GridCursor(slot).shape(), Qt::ArrowCursor) << slot;
}
