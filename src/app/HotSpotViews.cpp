/*
 * Provides the hot-spot dialog's two drawing surfaces and the image helpers they use. IconPickView
 * shows a picture enlarged by a whole-number zoom, maps mouse positions back to icon pixels for
 * its signals, and outlines one marked pixel. HotSpotTestArea keeps its own white QImage and sets
 * one kInk pixel at the pointer's position on each press and move while a button is held. IconOver
 * and IconOverCheckerboard compose a decoded Picture over solid colours for display, and
 * PointerFrom turns a decoded cursor into a QCursor with its hot spot.
 */
#include "app/HotSpotViews.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <cmath>

#include "platform/qt_image.h"

IconPickView::IconPickView(QWidget* parent) : QWidget(parent) {
    // Tracking makes moves without a button arrive here, so hovered fires as the pointer passes
    // over the icon.
    setMouseTracking(true);
    setCursor(Qt::CrossCursor);
}

void IconPickView::setPicture(const QImage& image) {
    image_ = image;
    // The floor of 1 keeps the division below defined for an empty image.
    const int side = std::max({image_.width(), image_.height(), 1});
    // Example: a 32-pixel icon gives zoom 192 / 32 = 6 and a 192 x 192 view; a 48-pixel icon gives
    // 4; a 256-pixel icon gives 0, which is raised to 1.
    zoom_ = std::max(1, kTargetSide / side);
    marker_.reset();
    // The widget is fixed to exactly the enlarged picture, and a new picture drops the old marker.
    setFixedSize(sizeHint());
    update();
}

QSize IconPickView::sizeHint() const { return image_.size() * zoom_; }

std::optional<QPoint> IconPickView::pixelAt(QPointF pos) const {
    // Floor, not truncation: a point just left of or above the icon is outside.
    const int x = static_cast<int>(std::floor(pos.x() / zoom_));
    const int y = static_cast<int>(std::floor(pos.y() / zoom_));
    // With zoom 6, x 35.9 maps to pixel 5 and x 36 maps to pixel 6; on a 32-pixel icon, x 192 or
    // more is outside.
    if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) return std::nullopt;
    return QPoint(x, y);
}

// Example: zoom 6 and pixel (2, 3) give (12 + 3, 18 + 3) = (15, 21).
QPoint IconPickView::centreOf(QPoint pixel) const { return pixel * zoom_ + QPoint(zoom_ / 2, zoom_ / 2); }

void IconPickView::setMarker(std::optional<QPoint> pixel) {
    marker_ = pixel;
    update();
}

void IconPickView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(QRect(QPoint(0, 0), sizeHint()), image_);
    // Below zoom 3, an outline would cover the whole cell and hide the pixel it marks, so no
    // outline is drawn.
    if (!marker_ || zoom_ < 3) return;
    // Black and white together stay visible over any pixel colour.
    const QRect cell(*marker_ * zoom_, QSize(zoom_, zoom_));
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(cell.adjusted(0, 0, -1, -1));
    // The dotted white pen draws over the solid black one on the same rectangle, so black shows in
    // the gaps between the dots.
    painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
    painter.drawRect(cell.adjusted(0, 0, -1, -1));
}

void IconPickView::mouseMoveEvent(QMouseEvent* event) {
    if (const auto pixel = pixelAt(event->position())) {
        emit hovered(*pixel);
    } else {
        emit hoverLeft();
    }
}

void IconPickView::mouseReleaseEvent(QMouseEvent* event) {
    // A press on the icon captures the mouse; a release off the icon sets nothing.
    if (const auto pixel = pixelAt(event->position())) emit released(*pixel);
}

HotSpotTestArea::HotSpotTestArea(QWidget* parent) : QWidget(parent) {
    setFixedSize(kWidth, kHeight);
    clear();
}

void HotSpotTestArea::clear() {
    // A new opaque image replaces the old one, so every earlier stroke is gone.
    drawing_ = QImage(kWidth, kHeight, QImage::Format_RGB32);
    drawing_.fill(Qt::white);
    testDrawing_ = false;
    update();
}

void HotSpotTestArea::drawAt(QPointF pos) {
    // The event position is where the pointer's hot spot is.
    const QPoint p(static_cast<int>(std::floor(pos.x())), static_cast<int>(std::floor(pos.y())));
    // While a held button keeps the mouse captured, positions beyond the area arrive here and are
    // ignored.
    if (!drawing_.rect().contains(p)) return;
    drawing_.setPixel(p, kInk);
    // Only the one changed pixel is repainted.
    update(QRect(p, QSize(1, 1)));
}

void HotSpotTestArea::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, drawing_);
}

void HotSpotTestArea::mousePressEvent(QMouseEvent* event) {
    // Drawing starts on the press itself, so a single click leaves one dot at the hot spot.
    testDrawing_ = true;
    drawAt(event->position());
}

void HotSpotTestArea::mouseMoveEvent(QMouseEvent* event) {
    if (testDrawing_) drawAt(event->position());
}

void HotSpotTestArea::mouseReleaseEvent(QMouseEvent*) { testDrawing_ = false; }

QImage IconOver(const gw::iconfile::Picture& picture, QColor background) {
    // Only the background's red, green and blue are passed on; its alpha is not used.
    const gw::core::Color under = gw::core::Rgb(background.red(), background.green(), background.blue());
    return gw::platform::ToQImage(gw::iconfile::ComposeOver(picture, under));
}

QImage IconOverCheckerboard(const gw::iconfile::Picture& picture) {
    QImage shown = IconOver(picture, QColor::fromRgb(kCheckLight));
    const QImage overDark = IconOver(picture, QColor::fromRgb(kCheckDark));
    // Rows alternate their starting column (row 0 starts at x = 1, row 1 at x = 0), so the dark
    // copy fills exactly the pixels where x + y is odd.
    for (int y = 0; y < shown.height(); ++y)
        for (int x = (y + 1) % 2; x < shown.width(); x += 2) shown.setPixel(x, y, overDark.pixel(x, y));
    return shown;
}

QCursor PointerFrom(const gw::iconfile::Picture& cursor) {
    // A picture without a hot spot, or with no pixels, gives the standard arrow instead of a
    // cursor image.
    if (!cursor.hotSpot || cursor.image.empty()) return QCursor(Qt::ArrowCursor);
    QImage image(cursor.width(), cursor.height(), QImage::Format_ARGB32);
    for (int y = 0; y < cursor.height(); ++y) {
        // In Format_ARGB32, each scan line is one QRgb per pixel, so each line can be written as
        // an array.
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < cursor.width(); ++x) {
            // Masked pixels are see-through whatever their colour bits.
            line[x] = cursor.transparentAt(x, y) ? qRgba(0, 0, 0, 0)
                                                 : gw::platform::ToQRgb(cursor.image.pixel(x, y));
        }
    }
    return QCursor(QPixmap::fromImage(image), cursor.hotSpot->x, cursor.hotSpot->y);
}
