#pragma once
// Plays the records of a Windows metafile onto a WmfCanvas: the device
// context (window origin and extent, pen, brush, background, fill mode,
// clip rectangle, current position, saved states) and the object table the
// records create objects in, select and delete.
//
// Drawn: lines (MoveTo/LineTo), polylines, polygons, poly-polygons,
// rectangles, rounded rectangles, ellipses, single pixels and device-
// independent bitmaps (StretchDIB, DIBStretchBlt, DIBBitBlt). Pens are solid
// (dashes are drawn solid); brushes are solid, hatched or DIB patterns.
// Text, regions, palettes and the records of other drawing calls are
// skipped, as is any record too short for its own counts.
#include <cstdint>

#include "iconfile/byte_io.h"
#include "iconfile/result.h"
#include "iconfile/wmf_raster.h"

namespace gw::iconfile {

// The logical rectangle the picture shows before any SetWindowOrg/Ext record.
struct WmfWindow {
    double originX = 0, originY = 0;
    double extentX = 1, extentY = 1;
};

// Plays `records` (from the first record after the META_HEADER to the end)
// onto `canvas`, the window mapped onto the whole canvas. `objectSlots` is the
// header's object count. Errors: a record whose size is below three words or
// runs past the end; the canvas's work budget spent.
Status PlayWmfRecords(ByteSpan records, std::uint16_t objectSlots, const WmfWindow& window, WmfCanvas& canvas);

// The first SetWindowExt record's extent (absolute values), if any: the size
// of a metafile without a placeable header.
struct WmfExtent {
    int width = 0;
    int height = 0;
};
Result<WmfExtent> FirstWindowExtent(ByteSpan records);

}  // namespace gw::iconfile
