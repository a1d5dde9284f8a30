#pragma once
// A BMP file's headers parsed and checked against its size and the limits,
// without touching pixels; shared by the probe and the decoder.
#include <cstdint>
#include <vector>

#include "core/color.h"
#include "iconfile/byte_io.h"
#include "iconfile/dib.h"
#include "iconfile/limits.h"
#include "iconfile/result.h"

namespace gw::iconfile {

struct BmpLayout {
    DibLayout dib;                    // palette left empty; see `palette`
    std::vector<core::Color> palette;
    std::uint32_t pixelOffset = 0;
    std::uint32_t coloursUsed = 0;
    bool rle = false;                 // RLE data is checked while it is decoded
};

Result<BmpLayout> ParseBmp(ByteSpan data, const DecodeLimits& limits);

}  // namespace gw::iconfile
