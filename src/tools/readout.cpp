/*
 * Builds the texts of the read-outs beside the grid. PositionReadout turns a grid position into
 * 1-based cell numbers through OneBasedCell, and ColorReadout writes a colour's channels from
 * SplitChannels, adding an alpha line for images that keep alpha.
 */
#include "tools/readout.h"

#include <algorithm>
#include <cmath>

namespace gw::tools {

namespace {

// The 1-based cell under `unit`, kept to the image's `count` cells: a
// pointer held beyond the image's edge reads as the edge cell.
long long OneBasedCell(double unit, int cell, int count) {
    const double q = std::floor(unit / cell);
    // The quotient is clamped before the cast, so a negative or far-off position cannot reach a
    // cell outside the image. For example, unit 45 with cells of 20 gives q = 2 and reads 3. With
    // a count of 0 the range is still 0..0, so it reads 1.
    return static_cast<long long>(std::clamp(q, 0.0, static_cast<double>(std::max(count, 1) - 1))) + 1;
}

}  // namespace

std::string PositionReadout(const std::string& label, const std::string& join, const core::GridGeometry& geometry,
                            double unitX, double unitY) {
    return label + " " + (join.empty() ? std::string() : join + " ") +
           std::to_string(OneBasedCell(unitX, geometry.cellWidth, geometry.iconWidth)) + "," +
           std::to_string(OneBasedCell(unitY, geometry.cellHeight, geometry.iconHeight));
}

SignedChannels SplitChannels(ReadColor c) {
    return SignedChannels{static_cast<int>(c % 256), static_cast<int>((c / 256) % 256), static_cast<int>(c / 65536)};
}

std::string ColorReadout(const std::string& label, ReadColor c, bool withAlpha) {
    // A negative value skips this branch and takes the plain form. In this branch the channels and
    // the final number come from OpaqueColor(colour), while A comes from the original colour.
    if (withAlpha && c >= 0) {
        const auto colour = static_cast<core::Color>(c);
        const ReadColor value = core::OpaqueColor(colour);
        const SignedChannels ch = SplitChannels(value);
        return "R=" + std::to_string(ch.r) + "\r\nG=" + std::to_string(ch.g) + "\r\nB=" + std::to_string(ch.b) +
               "\r\nA=" + std::to_string(core::Alpha(colour)) + "\r\n" + label + std::to_string(value);
    }
    const SignedChannels ch = SplitChannels(c);
    return "R=" + std::to_string(ch.r) + "\r\nG=" + std::to_string(ch.g) + "\r\nB=" +
           std::to_string(ch.b) + "\r\n" + label + std::to_string(c);
}

}  // namespace gw::tools
