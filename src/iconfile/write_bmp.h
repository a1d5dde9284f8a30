#pragma once
// Bitmap files as Save As writes them: 24 bits per pixel, uncompressed,
// bottom row first, no mask (transparent pixels keep the transparent colour).
#include "core/image.h"
#include "iconfile/byte_io.h"

namespace gw::iconfile {

// BITMAPFILEHEADER (14 bytes), BITMAPINFOHEADER (40), then rows of blue,
// green, red padded to 4 bytes. The image must not be empty.
Bytes WriteBmpFile(const core::Image& image);

}  // namespace gw::iconfile
