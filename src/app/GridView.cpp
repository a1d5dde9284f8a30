/*
 * Draws the zoomed grid through a renderer callback in one of two modes, chosen by the geometry's
 * pitch. In the square mode (pitch 0), one full image is kept. It is rendered lazily when marked
 * stale, and patched area by area when cells change. At a uniform zoom, nothing is kept; each
 * paint renders only the exposed rectangles. Overlays are painted on top in both modes. Mouse
 * events go out as signals in widget pixels, with button and modifier bit values.
 */
#include "app/GridView.h"

#include <QMouseEvent>
#include <QPainter>

#include "core/geometry.h"
#include "platform/qt_image.h"

namespace {

// QRect's right and bottom are inclusive, so 1 is added to get exclusive ends. QRect(0,0,10,5)
// gives {0,0,10,5}.
gw::core::IntRect AreaOf(const QRect& r) { return {r.left(), r.top(), r.right() + 1, r.bottom() + 1}; }

}  // namespace

GridView::GridView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("picContainer"));
    setFixedSize(gw::core::kGridPixels, gw::core::kGridPixels);
    // Qt does not clear the background before paintEvent.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

void GridView::setRenderer(AreaRenderer renderer) {
    renderer_ = std::move(renderer);
    invalidate();
}

void GridView::setGridGeometry(const gw::core::GridGeometry& geometry) {
    geometry_ = geometry;
    setFixedSize(geometry.widgetWidth(), geometry.widgetHeight());
    // At a uniform zoom the kept image is dropped, since paintEvent never reads it in that mode.
    if (!keepsPixels()) image_ = QImage();
    invalidate();
}

void GridView::invalidate() {
    stale_ = true;
    update();
}

void GridView::settle() const {
    // The renderer runs only when a full redraw is pending and a renderer exists. It then fills
    // image_ at the whole widget size.
    if (!stale_ || !renderer_) return;
    stale_ = false;
    renderer_({0, 0, geometry_.widgetWidth(), geometry_.widgetHeight()}, image_);
}

const QImage& GridView::gridImage() const {
    // At a uniform zoom nothing is kept, so each call forces a full render.
    if (!keepsPixels()) stale_ = true;
    settle();
    return image_;
}

void GridView::repaintArea(const gw::core::IntRect& area) {
    const QRect rect(area.x0, area.y0, area.width(), area.height());
    // The kept image is patched only when it is already settled. If a full redraw is pending, that
    // redraw covers the area anyway. At a uniform zoom, update() alone makes paintEvent render the
    // area.
    if (keepsPixels() && !stale_ && renderer_) {
        renderer_(area, piece_);
        QPainter p(&image_);
        p.drawImage(rect.topLeft(), piece_);
    }
    update(rect);
}

void GridView::setOverlayPainter(OverlayPainter painter) {
    overlay_ = std::move(painter);
    update();
}

void GridView::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    if (keepsPixels()) {
        settle();
        p.drawImage(event->rect(), image_, event->rect());
    } else if (renderer_) {
        // Only the exposed rectangles are rendered, so a large grid is never drawn whole.
        for (const QRect& r : event->region()) {
            renderer_(AreaOf(r), piece_);
            p.drawImage(r.topLeft(), piece_);
        }
    }
    // The overlay goes onto the widget painter after the cells, so it never reaches image_.
    if (overlay_) overlay_(p);
}

int ButtonValue(Qt::MouseButtons buttons) {
    int value = 0;
    // Left and right held together give 3.
    if (buttons & Qt::LeftButton) value |= 1;
    if (buttons & Qt::RightButton) value |= 2;
    if (buttons & Qt::MiddleButton) value |= 4;
    return value;
}

int ShiftValue(Qt::KeyboardModifiers modifiers) {
    int value = 0;
    if (modifiers & Qt::ShiftModifier) value |= 1;
    if (modifiers & Qt::ControlModifier) value |= 2;
    if (modifiers & Qt::AltModifier) value |= 4;
    return value;
}

void GridView::mousePressEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    // A press and a release report the one button that changed, through button(). A move reports
    // every held button, through buttons().
    emit pointerPressed(p.x(), p.y(), ButtonValue(e->button()), ShiftValue(e->modifiers()));
}

void GridView::mouseMoveEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    emit pointerMoved(p.x(), p.y(), ButtonValue(e->buttons()), ShiftValue(e->modifiers()));
}

void GridView::mouseReleaseEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    emit pointerReleased(p.x(), p.y(), ButtonValue(e->button()), ShiftValue(e->modifiers()));
}
