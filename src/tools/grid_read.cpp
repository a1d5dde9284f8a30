#include "tools/grid_read.h"

namespace gw::tools {

ReadColor GridColorAt(const core::Image& image, const core::GridGeometry& square,
                      core::Color lineColor, double unitX, double unitY) {
    // An image larger than the square's 64 cells is only ever shown zoomed:
    // read it at one screen pixel a grid unit, where the units of a cell's
    // first pixel fall on its line.
    const bool large = square.iconWidth > core::kMaxIconSize || square.iconHeight > core::kMaxIconSize;
    const core::GridGeometry geometry =
        large ? core::GridGeometry::Zoomed(square.iconWidth, square.iconHeight, square.cellWidth) : square;
    const int px = geometry.widgetFromUnitsX(unitX);
    const int py = geometry.widgetFromUnitsY(unitY);
    if (px < 0 || py < 0 || px >= geometry.widgetWidth() || py >= geometry.widgetHeight()) return kNoColor;
    if (geometry.isVerticalLineAtWidget(px) || geometry.isHorizontalLineAtWidget(py)) {
        return static_cast<ReadColor>(lineColor & 0xFFFFFF);
    }
    const int x = geometry.cellColumnAtWidget(px);
    const int y = geometry.cellRowAtWidget(py);
    if (!image.contains(x, y)) return kNoColor;
    return static_cast<ReadColor>(image.pixel(x, y));
}

}  // namespace gw::tools
