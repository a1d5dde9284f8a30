#pragma once
// The two pictures of the hot-spot dialog: the icon to click on, enlarged,
// and the white test area drawn on with the cursor just written.
#include <QCursor>
#include <QImage>
#include <QPoint>
#include <QWidget>
#include <optional>

#include "iconfile/picture.h"

// The icon at a whole-number zoom, sized to exactly the enlarged picture, so
// every point of the widget lies on one icon pixel. Positions it reports are
// icon pixels from the top-left corner.
class IconPickView : public QWidget {
    Q_OBJECT
public:
    // The enlarged icon's longest side aims at this many screen pixels.
    static constexpr int kTargetSide = 192;

    explicit IconPickView(QWidget* parent = nullptr);

    // `image` at actual size; the zoom follows from its size.
    void setPicture(const QImage& image);
    int zoom() const { return zoom_; }
    QSize iconSize() const { return image_.size(); }
    // The icon pixel under widget position `pos`; nothing outside the icon.
    std::optional<QPoint> pixelAt(QPointF pos) const;
    // The widget position of the middle of icon pixel `pixel`.
    QPoint centreOf(QPoint pixel) const;
    // Outlines one pixel (the current hot spot); nothing removes the outline.
    void setMarker(std::optional<QPoint> pixel);

    QSize sizeHint() const override;

signals:
    // The pointer is over icon pixel `pixel` (moving, with or without a button).
    void hovered(QPoint pixel);
    // The pointer moved off the icon while a button held it captured.
    void hoverLeft();
    // A mouse button was released over icon pixel `pixel`.
    void released(QPoint pixel);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage image_;
    int zoom_ = 1;
    std::optional<QPoint> marker_;
};

// A white surface that takes pure blue at the pointer's hot spot while a
// mouse button is held on it. The drawing is never saved.
class HotSpotTestArea : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 280;
    static constexpr int kHeight = 120;
    static constexpr QRgb kInk = 0xFF0000FF;  // red 0, green 0, blue 255

    explicit HotSpotTestArea(QWidget* parent = nullptr);

    const QImage& drawing() const { return drawing_; }
    bool testDrawing() const { return testDrawing_; }
    // White again, no button held.
    void clear();

    QSize sizeHint() const override { return {kWidth, kHeight}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void drawAt(QPointF pos);

    QImage drawing_;
    bool testDrawing_ = false;
};

// The icon rule over `background`, as a QImage at actual size.
QImage IconOver(const gw::iconfile::Picture& picture, QColor background);
// The icon over a checkerboard of one icon pixel a square (kCheckLight at
// even x + y, kCheckDark at odd), so that its transparent pixels, and a
// wholly transparent cursor, show where the icon lies.
inline constexpr QRgb kCheckLight = 0xFFFFFFFF;
inline constexpr QRgb kCheckDark = 0xFFCCCCCC;
QImage IconOverCheckerboard(const gw::iconfile::Picture& picture);

// A mouse pointer showing `cursor` (opaque pixels in their colour, transparent
// ones see-through) with its hot spot; the standard arrow when the picture
// carries no hot spot.
QCursor PointerFrom(const gw::iconfile::Picture& cursor);
