#pragma once
// Reading a whole icon or cursor file into an icon family: every image
// decoded (up to kIconImageLimits), with its stored form, its hot spot and
// the very directory fields and bytes it came from.
#include "core/icon_family.h"
#include "iconfile/byte_io.h"
#include "iconfile/result.h"

namespace gw::iconfile {

// Every entry of an .ico or .cur, in directory order; the first damaged
// entry is the error (named "entry N ..." in files of several images).
// 16-bit bitmaps, which no writer makes, count as 24 bits once changed.
Result<core::IconFamily> ReadIconFamily(ByteSpan data);

// Image `index` (from 0) alone, read as ReadIconFamily reads it: what
// gwtool unpack writes out.
Result<core::FamilyImage> ReadIconFamilyImage(ByteSpan data, std::size_t index);

}  // namespace gw::iconfile
