#pragma once
// PNG files of 8-bit RGBA with straight alpha, as icon images of 256 pixels
// are stored and as pictures are unpacked.
#include "iconfile/byte_io.h"
#include "iconfile/result.h"
#include "iconfile/rgba_image.h"

namespace gw::iconfile {

// The image must have 1 to 2^31-1 pixels a side; an empty image is an error.
Result<Bytes> WritePngFile(const RgbaImage& image);

}  // namespace gw::iconfile
