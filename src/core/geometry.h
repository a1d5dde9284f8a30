#pragma once
// Icon size and cell geometry of the zoomed grid.
// The grid is a fixed square of kGridPixels screen pixels that always spans the
// grid-unit range 0..iconWidth*cellWidth across and 0..iconHeight*cellHeight down.

namespace gw::core {

constexpr int kMinIconSize = 1;
constexpr int kMaxIconSize = 64;
constexpr int kGridPixels = 321;
constexpr int kGridUnitSpan = 320;  // the cell size is Round(320 / size)

// Round(320 / size) in double precision; no size in 1..64 makes a tie.
int CellSizeFor(int iconSize);

struct IconGeometry {
    int iconWidth = 32;
    int iconHeight = 32;
    int cellWidth = 10;
    int cellHeight = 10;

    // Sets the size and recomputes the cell size. Callers keep 1..64.
    void setSize(int width, int height);
    int scaleWidth() const { return iconWidth * cellWidth; }
    int scaleHeight() const { return iconHeight * cellHeight; }
};

// Grid units to screen pixels of the grid square (floor), per axis.
int UnitsToPixels(int units, int scaleUnits);

}  // namespace gw::core
