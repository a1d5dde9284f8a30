#include "core/geometry.h"

#include <cmath>

namespace gw::core {

int CellSizeFor(int iconSize) {
    if (iconSize <= 0) return kGridUnitSpan;
    return static_cast<int>(std::nearbyint(static_cast<double>(kGridUnitSpan) / iconSize));
}

void IconGeometry::setSize(int width, int height) {
    iconWidth = width;
    iconHeight = height;
    cellWidth = CellSizeFor(width);
    cellHeight = CellSizeFor(height);
}

int UnitsToPixels(int units, int scaleUnits) {
    if (scaleUnits <= 0) return 0;
    return static_cast<int>(static_cast<long long>(units) * kGridPixels / scaleUnits);
}

}  // namespace gw::core
