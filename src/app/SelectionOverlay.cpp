#include "app/SelectionOverlay.h"

#include <QPainter>
#include <algorithm>

#include "core/checkerboard.h"
#include "platform/qt_image.h"
#include "tools/selection.h"

namespace {

// Cell (column, row) holding `c`: a pixel with alpha shows over the
// checkerboard squares of the cell, as the grid's cells do.
void PaintCell(QPainter& p, const gw::core::GridGeometry& g, const QRect& grid, int column, int row, gw::core::Color c) {
    const gw::core::IntRect r = g.cellRect(column, row);
    if (gw::core::IsOpaque(c)) {
        p.fillRect(QRect(r.x0, r.y0, r.width(), r.height()).intersected(grid), gw::platform::ToQColor(c));
        return;
    }
    const bool splitX = r.width() >= gw::core::kSplitCellPixels;
    const bool splitY = r.height() >= gw::core::kSplitCellPixels;
    for (int half = 0; half < (splitX ? 2 : 1) * (splitY ? 2 : 1); ++half) {
        const int hx = splitX ? half % 2 : 0;
        const int hy = splitY ? (splitX ? half / 2 : half) : 0;
        // The halves meet where CheckerSquareAlong turns to the second square.
        const int midX = r.x0 + (r.width() + 1) / 2, midY = r.y0 + (r.height() + 1) / 2;
        const QRect square(QPoint(hx == 0 ? r.x0 : midX, hy == 0 ? r.y0 : midY),
                           QPoint(!splitX || hx == 1 ? r.x1 - 1 : midX - 1, !splitY || hy == 1 ? r.y1 - 1 : midY - 1));
        const gw::core::Color checker = gw::core::CheckerOfSquare(
            gw::core::CheckerSquareAlong(column, square.x() - r.x0, r.width()),
            gw::core::CheckerSquareAlong(row, square.y() - r.y0, r.height()));
        p.fillRect(square.intersected(grid), gw::platform::ToQColor(gw::core::ShownOn(c, checker, {})));
    }
}

}  // namespace

void PaintSelectionOverlay(QPainter& p, const gw::tools::Selection& selection, const gw::core::GridGeometry& g) {
    if (const gw::tools::FloatingPicture* floating = selection.floating()) {
        const gw::core::CellPos at = selection.floatingCell();
        const QRect grid(0, 0, g.widgetWidth(), g.widgetHeight());
        for (int y = 0; y < floating->height(); ++y)
            for (int x = 0; x < floating->width(); ++x) {
                if (!floating->opaqueAt(x, y)) continue;
                PaintCell(p, g, grid, at.x + x, at.y + y, floating->picture().pixel(x, y));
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
