#pragma once
// The zoomed grid (objectName "picContainer"): a fixed 321 x 321 square
// showing the grid pixels that the document renders. Pointer events are
// passed on in widget pixels; the tools turn them into grid units and icon
// pixels.
#include <QImage>
#include <QWidget>
#include <functional>

#include "core/image.h"

class GridView : public QWidget {
    Q_OBJECT
public:
    explicit GridView(QWidget* parent = nullptr);

    // The full redraw of the grid comes from a renderer, called when the
    // pixels are next painted or read: changes in a row cost one rendering,
    // and none is made before the window is first painted.
    using Renderer = std::function<void(QImage&)>;
    void setRenderer(Renderer renderer);
    // The grid is to be redrawn in full.
    void invalidate();
    // The grid pixels as shown (for tests and the colour read-out).
    const QImage& gridImage() const;
    // Paints one cell rectangle directly (quick feedback during a stroke).
    void paintCell(int x0, int y0, int x1, int y1, gw::core::Color color);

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
    void settle() const;  // renders a pending full redraw

    mutable QImage image_;
    mutable bool stale_ = false;
    Renderer renderer_;
    OverlayPainter overlay_;
};

// Button value: 1 left, 2 right, 4 middle, summed for held buttons; shift
// state: 1 Shift, 2 Ctrl, 4 Alt.
int ButtonValue(Qt::MouseButtons buttons);
int ShiftValue(Qt::KeyboardModifiers modifiers);
