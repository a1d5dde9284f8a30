#pragma once
// Encodes an image as a file holding one icon image at 1, 4, 8 or 24 bits per
// pixel with its AND mask. Pixels equal to the transparent colour (all 24
// bits) become mask bits over black colour bits; every other pixel is opaque
// and, below 24 bits, reduced to the depth's fixed palette.
//
// The directory values are fixed per depth and deliberate, odd ones included
// (5 planes at 1 bit, no planes or bit count at 4 and 8 bits): readers of
// these files rely on them, so they are written exactly so.
//   depth  colour count  planes  bit count  palette  header colours used
//     1         0           5        1          2            0
//     4        16           0        0         16            0
//     8         0           0        0        256          256
//    24         0           1       24          -            0
#include <cstdint>
#include <vector>

#include "core/color.h"
#include "core/image.h"
#include "iconfile/byte_io.h"
#include "iconfile/icon_layout.h"
#include "iconfile/limits.h"
#include "iconfile/result.h"

namespace gw::iconfile {

// Sides an icon image may have; the directory stores 256 as 0.
constexpr int kMaxIconSide = 256;
// Pictures an icon image is written from as they are, without resizing.
constexpr DecodeLimits kIconWriteLimits{kMaxIconSide, kMaxIconSide, kMaxIconSide * kMaxIconSide};

// 1, 4, 8 or 24.
bool IsIconDepth(int depth);

// The "bytes in image" of a width x height icon at `depth`: the 40-byte
// header, the palette, the colour rows and the mask rows. The file is 22
// bytes longer.
std::uint32_t IconImageSize(int width, int height, int depth);

// Copies the width x height area at (x, y) of source to the same place in
// destination, replacing every pixel exactly equal to `from` by `to`.
// False, with destination untouched, when the area is not inside both images.
bool ChangePixels(const core::Image& source, int x, int y, int width, int height, core::Color from,
                  core::Color to, core::Image& destination);

// One byte per pixel of the width x height area at (x, y), row-major from the
// area's top: 1 where the source pixel equals `colour` on all 24 bits.
// Pixels of the area outside the source count as not equal.
std::vector<std::uint8_t> MakeColourMask(const core::Image& source, int x, int y, int width,
                                         int height, core::Color colour);

struct IconHeader {
    // Type 1, count 1, the size, the colour count of the depth, planes 0,
    // bit count 0, image offset 22; bytes in image still 0.
    IconDirRecord record;
    // The AND mask rows, bottom row first, each MaskRowSize(width) bytes.
    Bytes andMask;
};
IconHeader PrepareIconHeader(int depth, const core::Image& source, core::Color transparent);

struct ReducedColours {
    Bytes bits;     // colour rows at `depth`, bottom row first, padded to 32 bits
    Bytes palette;  // 8, 64 or 1024 bytes: blue, green, red, 0 per entry
};
// Reduces every pixel to the nearest entry of the depth's fixed palette
// (1, 4 or 8); any other depth gives empty bits and palette.
ReducedColours ReduceColours(const core::Image& colourImage, int depth);

// The complete icon file for `source` (1 to 256 pixels a side) at `depth`.
// An unsupported depth or size is an error and yields no bytes.
Result<Bytes> WriteIconFile(const core::Image& source, core::Color transparent, int depth);

}  // namespace gw::iconfile
