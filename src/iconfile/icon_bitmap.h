#pragma once
// The bitmap form of an icon or cursor image: BITMAPINFOHEADER (height
// counting colour and mask rows together), palette, colour rows, AND mask
// rows. Parsing checks every field and offset without touching pixels, so
// the same checks serve the header probe and the decoder.
#include <cstdint>
#include <vector>

#include "core/color.h"
#include "iconfile/byte_io.h"
#include "iconfile/dib.h"
#include "iconfile/limits.h"
#include "iconfile/picture.h"
#include "iconfile/result.h"

namespace gw::iconfile {

struct IconBitmapLayout {
    DibLayout dib;                    // its palette points into `palette`
    std::vector<core::Color> palette;
    std::uint64_t colourOffset = 0;   // from the start of the image
    std::uint64_t maskOffset = 0;
    bool hasMask = false;             // 32-bit images may leave the mask out
};

// Checks the header, palette and row data of `image` against its size and
// `limits`. The layout's dib.palette is left empty: callers point it at
// `palette` once the layout has its final address.
Result<IconBitmapLayout> ParseIconBitmap(ByteSpan image, const DecodeLimits& limits);

// How the parsed image is transparent: Alpha when a 32-bit image has any
// alpha byte set (its alpha then replaces the mask), else Mask when any AND
// bit is set, else None. Reads bytes only.
AlphaUse IconBitmapAlphaUse(ByteSpan image, const IconBitmapLayout& layout);

// Decodes a parsed image. 32-bit images with alpha keep their straight colour
// and alpha; their mask marks alpha below 128.
Picture DecodeParsedIconBitmap(ByteSpan image, IconBitmapLayout layout);

}  // namespace gw::iconfile
