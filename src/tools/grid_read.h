#pragma once
// The colour the zoomed grid shows at a grid-unit position, computed from the
// image: the cell's pixel, the grid-line colour on a line, or -1 off the grid.
// The grid is a faithful view of the image (strokes repaint the cells they
// change), so this equals a read of the widget itself.
#include <cstdint>

#include "core/color.h"
#include "core/image.h"
#include "core/geometry.h"

namespace gw::tools {

// A colour as read from a surface: a colour with its transparency byte
// (core/color.h), or -1 for "no pixel".
using ReadColor = std::int64_t;
inline constexpr ReadColor kNoColor = -1;

ReadColor GridColorAt(const core::Image& image, const core::GridGeometry& geometry,
                      core::Color lineColor, double unitX, double unitY);

}  // namespace gw::tools
