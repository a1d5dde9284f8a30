/*
 * Provides the import window's picture boxes. PictureView paints the source picture directly from
 * the Image it references, converting only the exposed rectangles on each paint, and outlines the
 * chosen frame in red. Its mouse handlers report floored picture-pixel coordinates. PreviewBox
 * keeps its own copy of a preview and draws it at actual size inside a sunken frame inset by
 * kWellBorder.
 */
#include "app/ImportViews.h"

#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <cmath>

#include "platform/qt_image.h"

namespace {

// Inset of the picture from each edge of a preview well, on all four sides.
constexpr int kWellBorder = 2;

// Copies rectangle r of the picture into an opaque QImage; r must lie inside the picture.
QImage Part(const gw::core::Image& picture, const QRect& r) {
    QImage out(r.size(), QImage::Format_RGB32);
    for (int y = 0; y < r.height(); ++y) {
        // Row start: with a picture 100 pixels wide and r at (10, 20), row 0 begins at element 20
        // * 100 + 10 = 2010.
        const gw::core::Color* src = picture.data() +
                                     static_cast<std::size_t>(r.top() + y) * static_cast<std::size_t>(picture.width()) +
                                     static_cast<std::size_t>(r.left());
        auto* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < r.width(); ++x) dst[x] = gw::platform::ToQRgb(src[x]);
    }
    return out;
}

// Flooring keeps positions left of or above the picture negative (x -0.5 gives -1, not 0), so
// drags past the edge stay distinguishable.
int PicturePixel(double v) { return static_cast<int>(std::floor(v)); }

}  // namespace

PictureView::PictureView(const gw::core::Image& picture, QWidget* parent) : QWidget(parent), picture_(picture) {
    setObjectName(QStringLiteral("picInner"));
    // paintEvent covers every exposed area, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The widget is exactly the picture's size, so widget coordinates are picture pixels.
    setFixedSize(picture.width(), picture.height());
    setCursor(Qt::CrossCursor);
}

QRect PictureView::frameRect() const {
    // The outline covers the frame's first and last columns and rows.
    return QRect(frame_.left, frame_.top, std::max(frame_.width, 1), std::max(frame_.height, 1));
}

void PictureView::setFrame(const gw::import::PixelArea& frame, bool visible) {
    // The old outline is captured before the change, so both the old edges and the new edges are
    // repainted.
    const QRect before = frameRect();
    const bool wasVisible = frameVisible_;
    frame_ = frame;
    frameVisible_ = visible;
    // Only the frames' own outlines need painting again.
    for (const auto& [r, shown] : {std::pair{before, wasVisible}, std::pair{frameRect(), frameVisible_}}) {
        if (!shown) continue;
        // Four one-pixel strips per outline: top, bottom, left and right; the inside is never
        // repainted.
        update(QRect(r.left(), r.top(), r.width(), 1));
        update(QRect(r.left(), r.bottom(), r.width(), 1));
        update(QRect(r.left(), r.top(), 1, r.height()));
        update(QRect(r.right(), r.top(), 1, r.height()));
    }
}

void PictureView::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    for (const QRect& r : event->region()) {
        const QRect part = r.intersected(rect());
        // Each exposed rectangle is clipped to the widget and converted separately, so the cost
        // follows the exposed area, not the picture size.
        if (!part.isEmpty()) p.drawImage(part.topLeft(), Part(picture_, part));
    }
    if (frameVisible_) {
        // Width 0 is a cosmetic one-pixel pen.
        p.setPen(QPen(Qt::red, 0));
        p.setBrush(Qt::NoBrush);
        const QRect r = frameRect();
        // Shrunk by one because a pen-drawn rectangle extends one pixel past its width and height.
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
}

void PictureView::mousePressEvent(QMouseEvent* e) {
    emit pressed(PicturePixel(e->position().x()), PicturePixel(e->position().y()));
}

void PictureView::mouseMoveEvent(QMouseEvent* e) {
    emit moved(PicturePixel(e->position().x()), PicturePixel(e->position().y()));
}

void PictureView::mouseReleaseEvent(QMouseEvent*) { emit released(); }

// A double click does not start another drag: the press before it did.
void PictureView::mouseDoubleClickEvent(QMouseEvent*) { emit doubleClicked(); }

PreviewBox::PreviewBox(const char* name, int wellSize, QWidget* parent) : QWidget(parent) {
    setObjectName(QLatin1String(name));
    // The well plus a border of kWellBorder on each side.
    setFixedSize(wellSize + 2 * kWellBorder, wellSize + 2 * kWellBorder);
}

void PreviewBox::showPicture(const gw::core::Image& picture) {
    picture_ = picture;
    update();
}

void PreviewBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QStyleOptionFrame frame;
    frame.initFrom(this);
    frame.frameShape = QFrame::StyledPanel;
    frame.state |= QStyle::State_Sunken;
    frame.lineWidth = 1;
    // The inside is filled with the base colour before the frame is drawn, so the well looks the
    // same whether or not it has a picture.
    p.fillRect(rect().adjusted(1, 1, -1, -1), palette().base());
    style()->drawPrimitive(QStyle::PE_Frame, &frame, &p, this);
    // An empty preview shows only the well.
    if (!picture_.empty()) p.drawImage(QPoint(kWellBorder, kWellBorder), gw::platform::ToQImage(picture_));
}
