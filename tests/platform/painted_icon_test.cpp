/*
 * Tests that PaintedIcon draws lazily. Square paints a blue 10 x 10 square into a 20-unit design
 * and counts each call through a pointer to the test's own counter, so the tests can see that
 * nothing is drawn before use, that each size and mode is drawn once and kept, that a larger size
 * scales the design, and that the disabled mode is drawn faint.
 */
#include <gtest/gtest.h>

#include <QPainter>
#include <QToolButton>

#include "platform/painted_icon.h"

namespace {

// A blue square in the middle of a 20-unit design, counting its drawings.
struct Square {
    // A pointer, so that every copy of Square held inside the icon adds to the same counter.
    int* drawings;
    void operator()(QPainter& p) const {
        ++*drawings;
        p.fillRect(QRectF(5, 5, 10, 10), QColor(0x2f, 0x7d, 0xd1));
    }
};

TEST(PaintedIcon, DrawsEachSizeAndModeOnceWhenAskedFor) {
    int drawings = 0;
    // 20 is the design size, which is also the one size the icon lists.
    const QIcon icon = gw::platform::PaintedIcon(Square{&drawings}, 20);
    EXPECT_EQ(drawings, 0) << "nothing drawn before it is shown";
    EXPECT_EQ(icon.availableSizes(), QList<QSize>{QSize(20, 20)});

    const QImage normal = icon.pixmap(QSize(20, 20)).toImage();
    EXPECT_EQ(drawings, 1);
    icon.pixmap(QSize(20, 20));
    EXPECT_EQ(drawings, 1) << "kept";
    EXPECT_EQ(normal.pixelColor(10, 10), QColor(0x2f, 0x7d, 0xd1));
    EXPECT_EQ(normal.pixelColor(1, 1).alpha(), 0);

    // At 40 the design doubles: the square spans 10 to 30, so (20, 20) is blue and (8, 8) is
    // clear.
    const QImage large = icon.pixmap(QSize(40, 40)).toImage();
    EXPECT_EQ(drawings, 2);
    EXPECT_EQ(large.size(), QSize(40, 40));
    EXPECT_EQ(large.pixelColor(20, 20), QColor(0x2f, 0x7d, 0xd1)) << "scaled with the size";
    EXPECT_EQ(large.pixelColor(8, 8).alpha(), 0);

    // The disabled mode is a separate drawing, not reused from the normal one.
    const QImage disabled = icon.pixmap(QSize(20, 20), QIcon::Disabled).toImage();
    EXPECT_EQ(drawings, 3);
    EXPECT_GT(disabled.pixelColor(10, 10).alpha(), 0);
    EXPECT_LT(disabled.pixelColor(10, 10).alpha(), 128) << "the disabled look is faint";
}

TEST(PaintedIcon, AButtonDrawsOnlyWhatItShows) {
    int drawings = 0;
    QToolButton button;
    button.setIcon(gw::platform::PaintedIcon(Square{&drawings}, 20));
    button.setIconSize(QSize(20, 20));
    button.resize(28, 28);
    // Grabbing paints the button, drawing the normal picture once.
    button.grab();
    EXPECT_EQ(drawings, 1);
    // Disabling makes the next grab draw the disabled picture, one more drawing.
    button.setEnabled(false);
    button.grab();
    EXPECT_EQ(drawings, 2);
}

}  // namespace
