#pragma once
// Cursor files: an icon written by WriteIconFile with its type changed to 2
// and the hot spot stored in place of the planes and bit-count fields.
#include <cstdint>

#include "core/color.h"
#include "core/image.h"
#include "iconfile/byte_io.h"
#include "iconfile/icon_layout.h"
#include "iconfile/picture.h"
#include "iconfile/result.h"

namespace gw::iconfile {

// A one-image icon as the hot-spot step reads it back: its 22-byte directory
// record and the bytes-in-image bytes of its image, which starts at offset 22.
struct TempIcon {
    IconDirRecord header;
    Bytes imageBytes;
};

// Reads a one-image icon file of the layout WriteIconFile writes. Refuses a
// file that is not such an icon or whose image runs past its end, so a cursor
// is never made from a cut-off image.
Result<TempIcon> ReadTempIcon(ByteSpan iconFile);

// The cursor file: the icon's record with type 2 and hot-spot X and Y in place
// of planes and bit count, then the image bytes unchanged. Same length as the icon.
Bytes BuildCursorFile(const TempIcon& icon, HotSpot hotSpot);

// WriteIconFile at `depth`, then BuildCursorFile. The hot spot must lie on a
// pixel of the image.
Result<Bytes> WriteCursorImage(const core::Image& source, core::Color transparent, int depth,
                               HotSpot hotSpot);

}  // namespace gw::iconfile
