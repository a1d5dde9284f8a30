#pragma once
// Xcursor files as input of convert, unpack and info: every image of the
// file in table order (each step of an animation counts), as info lists them.
#include <string>
#include <vector>

#include "iconfile/byte_io.h"
#include "iconfile/picture.h"
#include "iconfile/probe.h"
#include "iconfile/result.h"

namespace gw::gwtool {

// One probe per image: format Cursor, 32 bits with alpha, from the headers alone.
iconfile::Result<std::vector<iconfile::PictureProbe>> ProbeXcursorImages(iconfile::ByteSpan data);

// Image `index` (from 0) as a cursor picture: colour, alpha plane, mask
// (alpha below 128) and the hot spot, moved inside the image.
iconfile::Result<iconfile::Picture> DecodeXcursorPicture(iconfile::ByteSpan data, std::size_t index);

// gwtool info on an Xcursor file: one line for the file, one per image.
// Each line starts with `prefix`; `label` names the file in errors. Returns the exit status.
int PrintXcursorInfo(const std::string& label, const std::string& prefix, iconfile::ByteSpan data);

}  // namespace gw::gwtool
