#pragma once
// Reading Xcursor files (layout in xcursor_writer.h) for a preview: the
// table of images and one image decoded. Every table entry and image header
// is checked against the bytes and against XcursorReadLimits before anything
// is allocated; comment chunks and unknown chunk types are skipped.
#include <cstdint>
#include <vector>

#include "iconfile/byte_io.h"
#include "iconfile/result.h"
#include "iconfile/rgba_image.h"

namespace gw::anicursor {

struct XcursorReadLimits {
    std::uint32_t maxEntries = 4096;  // table entries of any type
    int maxSide = 1024;               // pixels a side of one image
};

// One image chunk as its table entry and header give it.
struct XcursorEntry {
    std::uint32_t nominalSize = 0;
    int width = 0;
    int height = 0;
    std::uint32_t offset = 0;  // of the image header in the file
    std::uint32_t hotSpotX = 0;  // as stored; readers move it inside the image
    std::uint32_t hotSpotY = 0;
    std::uint32_t delayMs = 0;   // how long it shows in an animation
};

// True when the bytes start with "Xcur".
bool LooksLikeXcursor(iconfile::ByteSpan data);

// The image chunks in table order; an error when there is none or when any
// table entry or image header contradicts the file.
iconfile::Result<std::vector<XcursorEntry>> ListXcursorImages(iconfile::ByteSpan data,
                                                              const XcursorReadLimits& limits = {});

// One listed image with straight alpha (the file stores it premultiplied).
iconfile::Result<iconfile::RgbaImage> DecodeXcursorImage(iconfile::ByteSpan data, const XcursorEntry& entry);

}  // namespace gw::anicursor
