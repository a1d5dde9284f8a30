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
#include "anicursor/xcursor_layout.h"
#include "iconfile/byte_io.h"
#include "iconfile/result.h"

namespace gw::anicursor {

struct XcursorImage {
    PointerImage picture;
    std::uint32_t delayMs = 0;  // how long it shows in an animation; 0 for a still pointer
};

// The largest Xcursor file this program writes. An animation stores every
// step as an image of its own, so a small animated cursor whose steps show
// one large frame thousands of times would make a file of gigabytes; 128 MiB
// holds 16384 steps of 32 x 32 pixels or 500 of 256 x 256.
constexpr std::uint64_t kMaxXcursorBytes = std::uint64_t{128} << 20;

// The file header's bytes, and the bytes each image of width x height adds
// (its table entry, its header and its pixels).
constexpr std::uint64_t kXcursorHeaderBytes = xcursor::kFileHeaderBytes;
std::uint64_t XcursorImageBytes(int width, int height);

// An error naming both sizes when a file of `bytes` would pass kMaxXcursorBytes.
iconfile::Status CheckXcursorFileBytes(std::uint64_t bytes);

// A straight-alpha pixel as Xcursor stores it: each colour channel c becomes
// (c * alpha + 127) / 255, the product rounded to the nearest level, as
// libXcursor's readers and xcursorgen take it; opaque pixels stay as they are
// and fully transparent ones become 0.
std::uint32_t PremultipliedArgb(std::uint32_t straight);

// The nominal size of a picture: its larger side.
std::uint32_t NominalSize(const PointerImage& picture);

// The file for `images` in the given order, pixels premultiplied
// (PremultipliedArgb). Refuses an empty list,
// pictures without pixels or larger than 32767 a side, as readers do, and a
// file larger than kMaxXcursorBytes.
iconfile::Result<iconfile::Bytes> EncodeXcursor(std::span<const XcursorImage> images);

}  // namespace gw::anicursor
