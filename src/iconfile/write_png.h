#pragma once
// PNG files of 8-bit RGBA with straight alpha, as icon images of 256 pixels
// are stored and as pictures are unpacked.
#include "iconfile/byte_io.h"
#include "iconfile/result.h"
#include "iconfile/rgba_image.h"

namespace gw::iconfile {

// Small: the smallest file zlib's usual effort gives, for files kept.
// Quick: for many files written at once (every image of an icon): light
//   deflate, the filters that pay (sub, up, Paeth) and a deflate window no
//   larger than the image. Measured on 902 icon images of 16 to 256 pixels:
//   a sixth of Small's time, 4.5 % larger (under 10 % for the largest ones).
// Fast: quick deflate and one filter, for previews made often and cached.
enum class PngEffort { Small, Quick, Fast };

// The image must have 1 to 2^31-1 pixels a side; an empty image is an error.
Result<Bytes> WritePngFile(const RgbaImage& image, PngEffort effort = PngEffort::Small);

}  // namespace gw::iconfile
