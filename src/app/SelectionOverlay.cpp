#include "app/SelectionOverlay.h"

#include <QPainter>
#include <algorithm>

#include "core/checkerboard.h"
#include "platform/qt_image.h"
#include "tools/selection.h"

void PaintSelectionOverlay(QPainter& p, const gw::tools::Selection& selection, const gw::core::GridGeometry& g) {
    if (const gw::tools::FloatingPicture* floating = selection.floating()) {
        const gw::core::CellPos at = selection.floatingCell();
        const QRect grid(0, 0, g.widgetWidth(), g.widgetHeight());
        for (int y = 0; y < floating->height(); ++y)
            for (int x = 0; x < floating->width(); ++x) {
                if (!floating->opaqueAt(x, y)) continue;
                const gw::core::IntRect r = g.cellRect(at.x + x, at.y + y);
                const QRect cell = QRect(r.x0, r.y0, r.width(), r.height()).intersected(grid);
                // A pixel with alpha shows over the checkerboard, as the grid's cells do.
                const gw::core::Color shown = gw::core::ShownOverChecker(floating->picture().pixel(x, y), cell.x(), cell.y());
                if (!cell.isEmpty()) p.fillRect(cell, gw::platform::ToQColor(shown));
            }
    }
    if (selection.frameVisible()) {
        const gw::tools::FrameRect& f = selection.frame();
        // A frame around the whole image stands just outside the grid: it is
        // held on the grid's outermost pixels so it stays in sight.
        auto insideX = [&g](int v) { return std::clamp(v, 0, g.widgetWidth() - 1); };
        auto insideY = [&g](int v) { return std::clamp(v, 0, g.widgetHeight() - 1); };
        const QRect r(QPoint(insideX(g.widgetFromUnitsX(f.left)), insideY(g.widgetFromUnitsY(f.top))),
                      QPoint(insideX(g.widgetFromUnitsX(f.left + f.width)),
                             insideY(g.widgetFromUnitsY(f.top + f.height))));
        p.save();
        p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        QPen pen(Qt::white, 0);
        pen.setStyle(selection.frameDash() == gw::tools::FrameDash::Dotted ? Qt::DotLine : Qt::DashDotLine);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(0, 0, -1, -1));  // a stroked QRect reaches one pixel past right() and bottom()
        p.restore();
    }
}

void PaintSelectionOverlay(QPainter& p, const gw::tools::Selection& selection) {
    PaintSelectionOverlay(p, selection, selection.geometry());
}
