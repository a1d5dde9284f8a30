#include "app/GridView.h"

#include <QMouseEvent>
#include <QPainter>

#include "core/geometry.h"
#include "platform/qt_image.h"

GridView::GridView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("picContainer"));
    setFixedSize(gw::core::kGridPixels, gw::core::kGridPixels);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

void GridView::setRenderer(Renderer renderer) {
    renderer_ = std::move(renderer);
    invalidate();
}

void GridView::invalidate() {
    stale_ = true;
    update();
}

void GridView::settle() const {
    if (!stale_ || !renderer_) return;
    stale_ = false;
    renderer_(image_);
}

const QImage& GridView::gridImage() const {
    settle();
    return image_;
}

void GridView::paintCell(int x0, int y0, int x1, int y1, gw::core::Color color) {
    settle();
    const QRgb rgb = gw::platform::ToQRgb(color);
    for (int y = std::max(0, y0); y <= std::min(y1, image_.height() - 1); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
        for (int x = std::max(0, x0); x <= std::min(x1, image_.width() - 1); ++x) line[x] = rgb;
    }
    update(QRect(QPoint(x0, y0), QPoint(x1, y1)));
}

void GridView::setOverlayPainter(OverlayPainter painter) {
    overlay_ = std::move(painter);
    update();
}

void GridView::paintEvent(QPaintEvent* event) {
    settle();
    QPainter p(this);
    p.drawImage(event->rect(), image_, event->rect());
    if (overlay_) overlay_(p);
}

int ButtonValue(Qt::MouseButtons buttons) {
    int value = 0;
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
