#pragma once
// How a colour with alpha is shown: over a checkerboard of light and dark
// squares, the way paint programs show transparency.
#include "core/color.h"

namespace gw::core {

inline constexpr Color kCheckerLight = Rgb(255, 255, 255);
inline constexpr Color kCheckerDark = Rgb(204, 204, 204);
// Side of one checkerboard square in screen pixels.
inline constexpr int kCheckerSquare = 8;

// The square colour under screen pixel (x, y) of a view whose checkerboard
// starts at its (0, 0).
constexpr Color CheckerAt(int x, int y) {
    return ((x / kCheckerSquare + y / kCheckerSquare) & 1) ? kCheckerDark : kCheckerLight;
}

// `c` drawn over the opaque `background`, rounded to the nearest value.
constexpr Color BlendOver(Color c, Color background) {
    const int a = Alpha(c);
    if (a == 255) return c;
    if (a == 0) return OpaqueColor(background);
    auto mix = [a](int over, int under) { return (over * a + under * (255 - a) + 127) / 255; };
    return Rgb(mix(Red(c), Red(background)), mix(Green(c), Green(background)), mix(Blue(c), Blue(background)));
}

// What screen pixel (x, y) shows for a cell holding `c`.
constexpr Color ShownOverChecker(Color c, int x, int y) {
    return IsOpaque(c) ? c : BlendOver(c, CheckerAt(x, y));
}

// How the transparency of an image is shown. Images stored with alpha show
// their transparent pixels over the checkerboard always; the transparent
// colour that keys a 1- to 24-bit image shows as that colour unless
// `keyAsChecker` asks for the checkerboard there too.
struct TransparencyLook {
    Color key = kDefaultTransparent;
    bool keyAsChecker = false;
};

// What a pixel holding `c` shows where the checkerboard is `checker`.
constexpr Color ShownOn(Color c, Color checker, TransparencyLook look) {
    if (look.keyAsChecker && c == look.key) return checker;
    return IsOpaque(c) ? c : BlendOver(c, checker);
}

// What screen pixel (x, y) of a view at actual size shows for `c`.
constexpr Color ShownPixel(Color c, int x, int y, TransparencyLook look) { return ShownOn(c, CheckerAt(x, y), look); }

// The zoomed grid's checkerboard follows its cells, so that its squares
// line up with the grid lines at every zoom: a cell narrower than
// kSplitCellPixels screen pixels is one square, a wider one two (its
// halves), and likewise down.
inline constexpr int kSplitCellPixels = 12;

// The square along one axis under pixel `offset` (from 0, the cell's grid
// line included) of cell `cell`, which spans `span` screen pixels.
constexpr int CheckerSquareAlong(int cell, int offset, int span) {
    return span >= kSplitCellPixels ? cell * 2 + (offset * 2 >= span ? 1 : 0) : cell;
}
constexpr Color CheckerOfSquare(int squareX, int squareY) {
    return ((squareX + squareY) & 1) ? kCheckerDark : kCheckerLight;
}

}  // namespace gw::core
