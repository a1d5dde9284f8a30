#pragma once
// The zoomed grid (objectName "picContainer"). In the square (the default
// zoom for images of at most 64 pixels) it is a fixed 321 x 321 widget whose
// pixels are kept drawn; at a uniform zoom it is as large as the zoomed grid
// (it sits in a scroll area) and paints only the part that is exposed or
// changed, so a large grid is never drawn whole. Pointer events are passed
// on in widget pixels; the canvas turns them into grid units.
#include <QImage>
#include <QWidget>
#include <functional>

#include "core/geometry.h"
#include "core/image.h"

class GridView : public QWidget {
    Q_OBJECT
public:
    explicit GridView(QWidget* parent = nullptr);

    // Draws an area of the grid (in widget pixels) into an image of its size.
    using AreaRenderer = std::function<void(const gw::core::IntRect& area, QImage& pixels)>;
    void setRenderer(AreaRenderer renderer);
    // The geometry shown; the widget takes the size of the grid.
    void setGridGeometry(const gw::core::GridGeometry& geometry);
    const gw::core::GridGeometry& gridGeometry() const { return geometry_; }
    // The grid is to be redrawn in full.
    void invalidate();
    // The cells in `area` (widget pixels) changed: only they are redrawn.
    void repaintArea(const gw::core::IntRect& area);
    // The grid pixels as shown, for tests; at a uniform zoom drawn whole on
    // each request.
    const QImage& gridImage() const;

    // Overlays drawn above the cells and never written into the image.
    using OverlayPainter = std::function<void(class QPainter&)>;
    void setOverlayPainter(OverlayPainter painter);

signals:
    void pointerPressed(int x, int y, int button, int shift);
    void pointerMoved(int x, int y, int button, int shift);
    void pointerReleased(int x, int y, int button, int shift);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool keepsPixels() const { return geometry_.pitch == 0; }
    void settle() const;  // renders a pending full redraw of the square

    gw::core::GridGeometry geometry_;
    mutable QImage image_;
    mutable bool stale_ = false;
    QImage piece_;  // the exposed part at a uniform zoom
    AreaRenderer renderer_;
    OverlayPainter overlay_;
};

// Button value: 1 left, 2 right, 4 middle, summed for held buttons; shift
// state: 1 Shift, 2 Ctrl, 4 Alt.
int ButtonValue(Qt::MouseButtons buttons);
int ShiftValue(Qt::KeyboardModifiers modifiers);
