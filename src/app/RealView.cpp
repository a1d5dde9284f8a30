/*
 * Caches each shown image as a QImage, fixes the widget at the image's pixel size, and paints it
 * unscaled without erasing the background first.
 */
#include "app/RealView.h"

#include <QPainter>

#include "platform/qt_image.h"

RealView::RealView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("picReal"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void RealView::showImage(const gw::core::Image& image) {
    gw::platform::ToQImage(image, image_);
    setFixedSize(image.width(), image.height());
    update();
}

void RealView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, image_);
}
