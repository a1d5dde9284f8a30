#pragma once
// The zoom of the grid: the scroll area the grid sits in, the zoom box
// (objectName "cboZoom": Fit and the zoom levels), zooming in and out with
// Ctrl+wheel and the menu keys around the cell under the pointer, and the
// room the grid takes. At Fit an image of at most 64 pixels shows in the
// fixed 321-pixel square and the window keeps its size; any other zoom lets
// the window be resized, the grid taking the room and scrolling when larger.
#include <QObject>
#include <QPoint>

#include "core/geometry.h"

class GridView;
class QComboBox;
class QScrollArea;
class QWidget;

class GridZoom : public QObject {
    Q_OBJECT
public:
    // The scroll area is made in `area`; `window` is the main window.
    GridZoom(GridView* grid, QWidget* area, QWidget* window);

    QScrollArea* scrollArea() const { return scroll_; }
    QComboBox* zoomBox() const { return box_; }
    // The shown image is w x h: the grid takes its geometry at the zoom.
    void showImageOf(int w, int h);
    // A pitch (screen pixels a cell) or kZoomFit, around the view's centre.
    void setZoom(int zoom);
    // The next level in (direction > 0) or out, around the pointer when it is
    // over the view, else the view's centre.
    void step(int direction);
    int zoom() const { return zoom_; }
    // The text of the Fit entry of the zoom box.
    void setFitText(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void apply(int zoom, QPoint anchor);
    gw::core::GridGeometry geometryAt(int zoom) const;
    void followRoom(bool square);
    void showZoomInBox();

    GridView* grid_;
    QWidget* window_;
    QScrollArea* scroll_ = nullptr;
    QComboBox* box_ = nullptr;
    int zoom_ = 0;
    int width_ = 32;
    int height_ = 32;
};
