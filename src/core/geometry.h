#pragma once
// Icon size and cell geometry of the zoomed grid.
// The grid is a fixed square of kGridPixels screen pixels that always spans the
// grid-unit range 0..IconWidth*CellWidth across and 0..IconHeight*CellHeight down.

namespace gw::core {

constexpr int kMinIconSize = 1;
constexpr int kMaxIconSize = 64;
constexpr int kGridPixels = 321;
constexpr int kGridUnitSpan = 320;  // the cell size is Round(320 / size)

// Round(320 / size) in double precision; no size in 1..64 makes a tie.
int CellSizeFor(int iconSize);

struct IconGeometry {
    int IconWidth = 32;
    int IconHeight = 32;
    int CellWidth = 10;
    int CellHeight = 10;

    // Sets the size and recomputes the cell size. Callers keep 1..64.
    void setSize(int width, int height);
    int scaleWidth() const { return IconWidth * CellWidth; }
    int scaleHeight() const { return IconHeight * CellHeight; }
};

// Grid units to screen pixels of the grid square (floor), per axis.
int UnitsToPixels(int units, int scaleUnits);

}  // namespace gw::core
