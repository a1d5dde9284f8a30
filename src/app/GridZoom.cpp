/*
 * Places the grid in a scroll area, fills the zoom box, and switches the window between the
 * fixed-square layout and a resizable one. Every zoom change goes through apply. apply reads the
 * old geometry and scroll position, resizes the room, sets the new geometry, and scrolls so the
 * anchor point stays on the same cell. The view geometry is always computed from the stored image
 * size, zoom_ and the viewport size. An event filter passes keys on to the window, turns
 * Ctrl+wheel into zoom steps, and refits a large image at Fit when the viewport is resized.
 */
#include "app/GridZoom.h"

#include <QComboBox>
#include <QCursor>
#include <QEvent>
#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

#include "app/GridView.h"
#include "core/zoom.h"

// The window is the parent, so this object lives as long as the window.
GridZoom::GridZoom(GridView* grid, QWidget* area, QWidget* window) : QObject(window), grid_(grid), window_(window) {
    scroll_ = new QScrollArea(area);
    scroll_->setObjectName(QStringLiteral("gridScroll"));
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setFocusPolicy(Qt::NoFocus);
    scroll_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    scroll_->setWidget(grid_);
    // The scroll area is filtered for keys, the viewport and the grid for the wheel, and the
    // viewport for resizes.
    scroll_->installEventFilter(this);
    scroll_->viewport()->installEventFilter(this);
    grid_->installEventFilter(this);

    box_ = new QComboBox(area);
    box_->setObjectName(QStringLiteral("cboZoom"));
    box_->setFocusPolicy(Qt::NoFocus);
    box_->addItem(QStringLiteral("Fit"), gw::core::kZoomFit);
    // Each entry's data is its pitch, and its text is the pitch in percent: pitch 4 shows as
    // "400%". Fit is entry 0, which setFitText relies on.
    for (int pitch : gw::core::ZoomPitches()) box_->addItem(QStringLiteral("%1%").arg(pitch * 100), pitch);
    connect(box_, &QComboBox::activated, this, [this](int index) { setZoom(box_->itemData(index).toInt()); });
    followRoom(true);
}

void GridZoom::setFitText(const QString& text) { box_->setItemText(0, text); }

gw::core::GridGeometry GridZoom::geometryAt(int zoom) const {
    const QSize view = scroll_->viewport()->size();
    return gw::core::ViewGeometry(width_, height_, zoom, view.width(), view.height());
}

void GridZoom::showImageOf(int w, int h) {
    width_ = w;
    height_ = h;
    // The room is set first from whether the geometry is square. Changing the scroll area's size
    // can change the viewport, so the geometry is computed again afterwards.
    followRoom(geometryAt(zoom_).pitch == 0);
    grid_->setGridGeometry(geometryAt(zoom_));  // the view may have taken a new size
}

void GridZoom::setZoom(int zoom) {
    apply(zoom, QPoint(scroll_->viewport()->width() / 2, scroll_->viewport()->height() / 2));
}

void GridZoom::step(int direction) {
    const QPoint pointer = scroll_->viewport()->mapFromGlobal(QCursor::pos());
    const QPoint anchor = scroll_->viewport()->rect().contains(pointer)
                              ? pointer
                              : QPoint(scroll_->viewport()->width() / 2, scroll_->viewport()->height() / 2);
    // The next level is taken from the cell size now shown, not from zoom_. This means Fit steps
    // from the size it actually shows.
    apply(gw::core::SteppedZoom(grid_->gridGeometry().cellPixelsX(), direction), anchor);
}

void GridZoom::apply(int zoom, QPoint anchor) {
    // Both values are taken before anything changes, so ScrollAfterZoom can keep the anchor over
    // the same cell.
    const gw::core::GridGeometry before = grid_->gridGeometry();
    const gw::core::ViewPoint scroll{scroll_->horizontalScrollBar()->value(), scroll_->verticalScrollBar()->value()};
    zoom_ = zoom;
    gw::core::GridGeometry after = geometryAt(zoom);
    followRoom(after.pitch == 0);
    after = geometryAt(zoom);  // the view may have taken a new size
    grid_->setGridGeometry(after);
    const gw::core::ViewPoint to = gw::core::ScrollAfterZoom(before, after, scroll, {anchor.x(), anchor.y()});
    scroll_->horizontalScrollBar()->setValue(to.x);
    scroll_->verticalScrollBar()->setValue(to.y);
    showZoomInBox();
}

void GridZoom::showZoomInBox() {
    const int index = box_->findData(zoom_);
    // If no entry holds zoom_, the box keeps its previous entry.
    if (index >= 0) box_->setCurrentIndex(index);
}

void GridZoom::followRoom(bool square) {
    if (square) {
        // The classic grid: a fixed square, and the window at the size its parts ask for.
        scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll_->setFixedSize(gw::core::kGridPixels, gw::core::kGridPixels);
        // The window is locked to the size its layout asks for.
        if (window_->layout() != nullptr) window_->layout()->setSizeConstraint(QLayout::SetFixedSize);
        return;
    }
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll_->setMinimumSize(gw::core::kGridPixels, gw::core::kGridPixels);
    scroll_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // The constraint is switched only when it differs. The window's maximum size is lifted so it
    // can grow.
    if (window_->layout() != nullptr && window_->layout()->sizeConstraint() != QLayout::SetMinimumSize) {
        window_->layout()->setSizeConstraint(QLayout::SetMinimumSize);
        window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

bool GridZoom::eventFilter(QObject* watched, QEvent* event) {
    // Keys go on to the window (its hot keys), never scrolling the view.
    if (watched == scroll_ && event->type() == QEvent::KeyPress) {
        // Returning true keeps QScrollArea from scrolling. Ignoring the event lets Qt pass the key
        // on to the parent widgets.
        event->ignore();
        return true;
    }
    if (event->type() == QEvent::Wheel) {
        auto* wheel = static_cast<QWheelEvent*>(event);
        // A wheel without Ctrl, or one that only scrolls sideways, keeps its normal scrolling.
        if (!(wheel->modifiers() & Qt::ControlModifier) || wheel->angleDelta().y() == 0) return false;
        // The anchor is in viewport coordinates, so a position reported by the grid is mapped into
        // the viewport.
        const QPoint at = watched == grid_ ? grid_->mapTo(scroll_->viewport(), wheel->position().toPoint())
                                           : wheel->position().toPoint();
        // A wheel turned away from the user zooms in, and one turned toward the user zooms out.
        apply(gw::core::SteppedZoom(grid_->gridGeometry().cellPixelsX(), wheel->angleDelta().y() > 0 ? 1 : -1), at);
        return true;
    }
    // At Fit a large image follows the view's size.
    if (watched == scroll_->viewport() && event->type() == QEvent::Resize && zoom_ == gw::core::kZoomFit &&
        grid_->gridGeometry().pitch > 0) {
        const gw::core::GridGeometry g = geometryAt(zoom_);
        if (g.pitch != grid_->gridGeometry().pitch) grid_->setGridGeometry(g);
    }
    return false;
}
