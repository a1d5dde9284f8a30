#pragma once
// Icon size and the geometry of the zoomed grid.
//
// Three coordinate spaces meet here:
//  - icon pixels: 0..iconWidth-1 by 0..iconHeight-1 (one grid cell each);
//  - grid units: 0..scaleWidth() by 0..scaleHeight(), cellWidth units per
//    cell across and cellHeight down (Round(320 / size)); pointer positions
//    arrive in these;
//  - screen pixels of the grid: the fixed kGridPixels square that shows the
//    whole grid-unit range. Unit u lies on pixel floor(u * 321 / scale).
//
// Cell c spans pixels [L(c), L(c+1)) with L(c) = floor(c*cell*321/scale);
// pixel L(c) carries the grid line at the cell's left (top) edge, the rest is
// the cell's interior. The line at c = iconWidth falls on pixel 321, just
// outside the square.
//
// A uniform zoom (pitch > 0) shows each cell as pitch x pitch screen pixels
// instead: cell c spans pixels [c*pitch, (c+1)*pitch), the grid covers
// iconWidth*pitch + 1 pixels (the far line included), and the lines are
// left out below kMinLinedPitch pixels a cell. Grid units stay those of the
// square, so the tools work the same at every zoom.

namespace gw::core {

constexpr int kMinIconSize = 1;
constexpr int kMaxIconSize = 64;
// The largest image side the grid edits (at a uniform zoom beyond 64).
constexpr int kMaxImageSide = 256;
// Cells narrower than this many screen pixels show no grid lines.
constexpr int kMinLinedPitch = 4;
constexpr int kGridPixels = 321;
constexpr int kGridUnitSpan = 320;  // the cell size is Round(320 / size)

// Grid units per cell for an icon side of `size` pixels (held to 1..64):
// Round(320 / size); no size in 1..64 makes a tie.
int CellSizeFor(int size);

struct IntRect {  // half-open: [x0, x1) x [y0, y1)
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    int width() const { return x1 - x0; }
    int height() const { return y1 - y0; }
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    bool operator==(const IntRect&) const = default;
};

struct CellPos {
    int x = 0, y = 0;
    bool operator==(const CellPos&) const = default;
};

struct GridGeometry {
    int iconWidth = 32;
    int iconHeight = 32;
    int cellWidth = 10;
    int cellHeight = 10;
    // Screen pixels a cell at a uniform zoom; 0 shows the whole grid in the
    // kGridPixels square.
    int pitch = 0;

    // Geometry for an icon of w x h pixels (each side held to 1..256; the
    // cell size of sides above 64 is that of 64).
    static GridGeometry ForIcon(int w, int h);
    // The same icon shown at `pitch` screen pixels a cell (0: the square).
    static GridGeometry Zoomed(int w, int h, int pitch);
    // Sets the size and recomputes the cell size. Callers keep 1..256.
    void setSize(int width, int height);

    bool showsLines() const { return pitch == 0 || pitch >= kMinLinedPitch; }
    // Screen pixels the grid covers across and down (a zoomed grid with
    // lines includes its far line).
    int widgetWidth() const { return pitch > 0 ? iconWidth * pitch + (showsLines() ? 1 : 0) : kGridPixels; }
    int widgetHeight() const { return pitch > 0 ? iconHeight * pitch + (showsLines() ? 1 : 0) : kGridPixels; }
    // Screen pixels per cell, fractional in the square.
    double cellPixelsX() const;

    int scaleWidth() const { return iconWidth * cellWidth; }
    int scaleHeight() const { return iconHeight * cellHeight; }

    // Pointer-to-pixel mapping: the grid-unit position rounded to the nearest
    // unit (halves to even), then divided by the cell size truncating toward
    // zero. The result may lie outside the image; painting clips it.
    int columnAt(double unitX) const;
    int rowAt(double unitY) const;
    CellPos pixelAt(double unitX, double unitY) const { return {columnAt(unitX), rowAt(unitY)}; }

    // Screen pixel (possibly fractional) to grid units, and back. Going back
    // lands on the pixel the unit lies on (floor), so integer pixels survive a
    // round trip.
    double unitsFromWidgetX(double px) const;
    double unitsFromWidgetY(double py) const;
    int widgetFromUnitsX(double unitX) const;
    int widgetFromUnitsY(double unitY) const;

    // Cell of icon pixel (x, y) in screen pixels, grid line included, and the
    // interior that a stroke repaints (the left and top line excluded when
    // lines are shown).
    IntRect cellRect(int x, int y) const;
    IntRect cellInterior(int x, int y) const;

    // Which cell a screen pixel shows, and whether it is on a grid line.
    // Valid for pixels 0..widgetWidth()-1 (widgetHeight()-1).
    int cellColumnAtWidget(int px) const;
    int cellRowAtWidget(int py) const;
    bool isVerticalLineAtWidget(int px) const;
    bool isHorizontalLineAtWidget(int py) const;
};

// Grid units to screen pixels of the grid square (floor), per axis.
int UnitsToPixels(int units, int scaleUnits);

}  // namespace gw::core
