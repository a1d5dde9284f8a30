#pragma once
// PNG files of 8-bit RGBA with straight alpha, as icon images of 256 pixels
// are stored and as pictures are unpacked.
#include "iconfile/byte_io.h"
#include "iconfile/result.h"
#include "iconfile/rgba_image.h"

namespace gw::iconfile {

// Small: the smallest file zlib's usual effort gives, for files kept.
// Fast: quick deflate and one filter, for previews made often and cached.
enum class PngEffort { Small, Fast };

// The image must have 1 to 2^31-1 pixels a side; an empty image is an error.
Result<Bytes> WritePngFile(const RgbaImage& image, PngEffort effort = PngEffort::Small);

}  // namespace gw::iconfile
