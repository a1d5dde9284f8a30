#pragma once
// Device-independent bitmaps inside metafile records (header, colour table,
// bits; no file header), decoded by the BMP decoder.
#include <cstdint>
#include <optional>

#include "core/image.h"
#include "iconfile/byte_io.h"
#include "iconfile/wmf_raster.h"

namespace gw::iconfile {

// The bitmap's pixels, rows from the top, or nothing when it cannot be read
// (colour tables of palette indexes included). `topDown` tells how the rows
// were stored. Its pixel count is taken off the canvas's work budget first.
std::optional<core::Image> DecodeWmfDib(ByteSpan dib, std::uint16_t colourUsage, bool& topDown, WmfCanvas& canvas);

}  // namespace gw::iconfile
