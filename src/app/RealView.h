#pragma once
// The icon at actual size (objectName "picReal"), one screen pixel per icon pixel.
#include <QImage>
#include <QWidget>

#include "core/image.h"

class RealView : public QWidget {
    Q_OBJECT
public:
    explicit RealView(QWidget* parent = nullptr);
    void showImage(const gw::core::Image& image);
    const QImage& shownImage() const { return image_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
};
