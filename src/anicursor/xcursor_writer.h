#pragma once
// Xcursor files, the pointers of the Linux desktop (libXcursor, Wayland
// compositors). All numbers are unsigned 32-bit little-endian.
//
//   file header  "Xcur", 16 (header length), version 1.0, number of images
//   table        per image: type 0xfffd0002, nominal size, file offset
//   images       36-byte header (36, type, nominal size, version 1, width,
//                height, hot-spot x, hot-spot y, delay in ms), then
//                width x height ARGB pixels, premultiplied, rows from the top
//
// Images of the same nominal size play in table order as one animation.
#include <cstdint>
#include <span>

#include "anicursor/pointer_image.h"
#include "iconfile/byte_io.h"
#include "iconfile/result.h"

namespace gw::anicursor {

struct XcursorImage {
    PointerImage picture;
    std::uint32_t delayMs = 0;  // how long it shows in an animation; 0 for a still pointer
};

// The nominal size of a picture: its larger side.
std::uint32_t NominalSize(const PointerImage& picture);

// The file for `images` in the given order. Refuses an empty list and
// pictures without pixels or larger than 32767 a side, as readers do.
iconfile::Result<iconfile::Bytes> EncodeXcursor(std::span<const XcursorImage> images);

}  // namespace gw::anicursor
