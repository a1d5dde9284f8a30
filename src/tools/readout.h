#pragma once
// Texts of the pointer-position and colour read-outs beside the grid.
#include <string>

#include "core/geometry.h"
#include "tools/grid_read.h"

namespace gw::tools {

// Language-dependent parts of the read-outs, supplied by the caller.
struct ReadoutTexts {
    std::string positionLabel;  // message 28, the first words of the position read-out
    std::string colorLabel;     // message 38, put before the colour value
    std::string positionJoin;   // what stands between the label and the numbers: "(X,Y) is"
};

// "<label> <join> X,Y" ("Pointer position (X,Y) is 3,4"; without a join one
// blank) with 1-based X = floor(x / cellWidth) + 1 and Y = floor(y /
// cellHeight) + 1 from the exact quotient of the grid position, kept to the
// image's cells (1..iconWidth, 1..iconHeight): the grid beyond the image and
// a pointer dragged off it read as the nearest edge cell.
std::string PositionReadout(const std::string& label, const std::string& join, const core::GridGeometry& geometry,
                            double unitX, double unitY);

// Channel split of a signed colour value: R = c mod 256, G = (c div 256) mod 256,
// B = c div 65536, with div truncating and mod taking the dividend's sign,
// so -1 gives R = -1, G = 0, B = 0.
struct SignedChannels {
    int r = 0, g = 0, b = 0;
    bool operator==(const SignedChannels&) const = default;
};
SignedChannels SplitChannels(ReadColor c);

// "R=r\r\nG=g\r\nB=b\r\n<label>c", numbers in plain decimal. With `withAlpha`
// (the pixels of an image that keeps alpha) a colour reads
// "R=r\r\nG=g\r\nB=b\r\nA=a\r\n<label>c", c its 24-bit value.
std::string ColorReadout(const std::string& label, ReadColor c, bool withAlpha = false);

}  // namespace gw::tools
