#include "tools/grid_read.h"

namespace gw::tools {

ReadColor GridColorAt(const core::Image& image, const core::GridGeometry& geometry,
                      core::Color lineColor, double unitX, double unitY) {
    const int px = geometry.widgetFromUnitsX(unitX);
    const int py = geometry.widgetFromUnitsY(unitY);
    if (px < 0 || py < 0 || px >= core::kGridPixels || py >= core::kGridPixels) return kNoColor;
    if (geometry.isVerticalLineAtWidget(px) || geometry.isHorizontalLineAtWidget(py)) {
        return static_cast<ReadColor>(lineColor & 0xFFFFFF);
    }
    const int x = geometry.cellColumnAtWidget(px);
    const int y = geometry.cellRowAtWidget(py);
    if (!image.contains(x, y)) return kNoColor;
    return static_cast<ReadColor>(image.pixel(x, y));
}

}  // namespace gw::tools
