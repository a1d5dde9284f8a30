/*
 * Converts between grid units, image cells and widget pixels for the zoomed grid. Each side spans
 * kGridUnitSpan units, so a cell is that span over the side, rounded; widget pixels come from
 * units through kGridPixels and each axis's scale. With a pitch set, every cell is exactly pitch
 * pixels and a separate mapping keeps the pointer in the cell it is over. Cell rectangles,
 * cell-at-pixel lookups and line tests all use these mappings, so they agree on where each cell
 * starts.
 */
#include "core/geometry.h"

#include <algorithm>
#include <cmath>

#include "core/rounding.h"

namespace gw::core {

namespace {

// Keeps widget -> unit -> widget conversions on the right pixel despite the
// single-precision positions the pointer handlers pass around.
constexpr double kPixelEpsilon = 1e-3;

// The quotient is truncated toward zero, so a unit of -3 with cells of 10 gives column 0; the
// clamp keeps the int cast in range.
int MapAxis(double unit, int cell) {
    return static_cast<int>(std::clamp<std::int64_t>(RoundHalfEven(unit) / cell, -(1 << 30), 1 << 30));
}

// FloorDiv rounds toward negative infinity, so an edge left of the origin lands on the pixel at or
// before it.
int WidgetFromUnitInt(std::int64_t unit, int scale) {
    return static_cast<int>(FloorDiv<std::int64_t>(unit * kGridPixels, scale));
}

int WidgetFromUnitReal(double unit, int scale) {
    const double px = std::floor(unit * kGridPixels / scale + kPixelEpsilon);
    return static_cast<int>(std::clamp(px, -1e9, 1e9));
}

// Largest c with floor(c * cell * 321 / scale) <= px.
int CellAtWidget(int px, int cell, int scale) {
    // floor(c·cell·K/scale) ≤ px holds exactly when c·cell·K < (px+1)·scale, in integers ≤
    // (px+1)·scale − 1, K being kGridPixels; flooring that by K·cell gives the largest such c.
    return static_cast<int>(FloorDiv((static_cast<std::int64_t>(px) + 1) * scale - 1,
                                     static_cast<std::int64_t>(kGridPixels) * cell));
}

// A uniform zoom maps a cell's line pixel to the cell's first grid unit and
// its interior into units [1.5, cell - 1.5) of the cell, so that rounding to
// the nearest unit keeps the pointer in the cell it is over, and the square's
// pixel of such a unit is the line, or an interior pixel, just the same.
constexpr double kInteriorUnits = 1.5;

double UnitsFromZoomed(double px, int pitch, int cell, bool lines) {
    const double c = std::floor(px / pitch);
    const double inCell = px - c * pitch;
    const int line = lines ? 1 : 0;
    // Example with pitch 10, cell 20 and lines: px 23 is cell 2, 3 pixels in; fraction (3−1)/9 ≈
    // 0.222 gives 40 + 1.5 + 0.222·17 ≈ 45.3 units, which round to 45, column 2.
    if (inCell < line) return c * cell;
    const double fraction = (inCell - line) / (pitch - line);
    return c * cell + kInteriorUnits + fraction * (cell - 2 * kInteriorUnits);
}

int ZoomedFromUnits(double unit, int pitch, int cell, bool lines) {
    const double c = std::floor(unit / cell);
    const double inCell = unit - c * cell;
    const int line = lines ? 1 : 0;
    double px = c * pitch;
    if (inCell >= kInteriorUnits) {
        // Capped at 1, so units in a cell's last 1.5 land at (c + 1)·pitch. The reverse of the
        // example: 45.3 units give 20 + 1 + 0.222·9 ≈ 23, the pixel it came from.
        const double fraction = std::min(1.0, (inCell - kInteriorUnits) / (cell - 2 * kInteriorUnits));
        px += line + fraction * (pitch - line);
    }
    return static_cast<int>(std::clamp(std::floor(px + kPixelEpsilon), -1e9, 1e9));
}

}  // namespace

int CellSizeFor(int size) {
    size = std::clamp(size, 1, kMaxIconSize);
    // The clamp keeps a zero or negative side from dividing by zero; sides above kMaxIconSize get
    // the cell of kMaxIconSize.
    return static_cast<int>(RoundHalfEven(static_cast<double>(kGridUnitSpan) / size));
}

GridGeometry GridGeometry::ForIcon(int w, int h) {
    w = std::clamp(w, 1, kMaxImageSide);
    h = std::clamp(h, 1, kMaxImageSide);
    return GridGeometry{w, h, CellSizeFor(w), CellSizeFor(h)};
}

GridGeometry GridGeometry::Zoomed(int w, int h, int pitch) {
    GridGeometry g = ForIcon(w, h);
    // A negative pitch is stored as 0, which selects the scaled mapping.
    g.pitch = std::max(0, pitch);
    return g;
}

double GridGeometry::cellPixelsX() const {
    return pitch > 0 ? pitch : static_cast<double>(kGridPixels) * cellWidth / scaleWidth();
}

void GridGeometry::setSize(int width, int height) {
    // Unlike ForIcon, the sizes are taken without clamping, and the pitch stays as it was.
    iconWidth = width;
    iconHeight = height;
    cellWidth = CellSizeFor(width);
    cellHeight = CellSizeFor(height);
}

int UnitsToPixels(int units, int scaleUnits) {
    // A scale of zero or less gives 0 instead of dividing by it.
    if (scaleUnits <= 0) return 0;
    return static_cast<int>(static_cast<long long>(units) * kGridPixels / scaleUnits);
}

int GridGeometry::columnAt(double unitX) const { return MapAxis(unitX, cellWidth); }
int GridGeometry::rowAt(double unitY) const { return MapAxis(unitY, cellHeight); }

double GridGeometry::unitsFromWidgetX(double px) const {
    return pitch > 0 ? UnitsFromZoomed(px, pitch, cellWidth, showsLines()) : px * scaleWidth() / kGridPixels;
}
double GridGeometry::unitsFromWidgetY(double py) const {
    return pitch > 0 ? UnitsFromZoomed(py, pitch, cellHeight, showsLines()) : py * scaleHeight() / kGridPixels;
}
int GridGeometry::widgetFromUnitsX(double unitX) const {
    return pitch > 0 ? ZoomedFromUnits(unitX, pitch, cellWidth, showsLines()) : WidgetFromUnitReal(unitX, scaleWidth());
}
int GridGeometry::widgetFromUnitsY(double unitY) const {
    return pitch > 0 ? ZoomedFromUnits(unitY, pitch, cellHeight, showsLines()) : WidgetFromUnitReal(unitY, scaleHeight());
}

IntRect GridGeometry::cellRect(int x, int y) const {
    if (pitch > 0) return IntRect{x * pitch, y * pitch, (x + 1) * pitch, (y + 1) * pitch};
    // Both edges come from whole unit boundaries, so a cell's right edge equals the next cell's
    // left edge, leaving no gap or overlap.
    return IntRect{WidgetFromUnitInt(std::int64_t{x} * cellWidth, scaleWidth()),
                   WidgetFromUnitInt(std::int64_t{y} * cellHeight, scaleHeight()),
                   WidgetFromUnitInt((std::int64_t{x} + 1) * cellWidth, scaleWidth()),
                   WidgetFromUnitInt((std::int64_t{y} + 1) * cellHeight, scaleHeight())};
}

IntRect GridGeometry::cellInterior(int x, int y) const {
    IntRect r = cellRect(x, y);
    if (!showsLines()) return r;
    // Only the top and left move in: a cell's first column and row are its grid line, and its far
    // edges are where the next cell's line starts.
    ++r.x0;
    ++r.y0;
    return r;
}

int GridGeometry::cellColumnAtWidget(int px) const {
    return pitch > 0 ? FloorDiv(px, pitch) : CellAtWidget(px, cellWidth, scaleWidth());
}
int GridGeometry::cellRowAtWidget(int py) const {
    return pitch > 0 ? FloorDiv(py, pitch) : CellAtWidget(py, cellHeight, scaleHeight());
}

bool GridGeometry::isVerticalLineAtWidget(int px) const {
    // A pixel is on a vertical line when it is the left edge of the column that holds it; row 0
    // serves for all rows, since a column's edges do not depend on the row.
    return showsLines() && cellRect(cellColumnAtWidget(px), 0).x0 == px;
}

bool GridGeometry::isHorizontalLineAtWidget(int py) const {
    return showsLines() && cellRect(0, cellRowAtWidget(py)).y0 == py;
}

}  // namespace gw::core
