#pragma once
// Resizing by area averaging: each target pixel is the average of the
// source area it covers, weighted by how much of each source pixel lies in
// it and by alpha, so colours of clear pixels do not bleed into their
// neighbours. Used to make several icon sizes from one large picture.
#include "iconfile/rgba_image.h"

namespace gw::gwtool {

// `width` and `height` at least 1; the source not empty.
iconfile::RgbaImage ResizeByArea(const iconfile::RgbaImage& source, int width, int height);

}  // namespace gw::gwtool
