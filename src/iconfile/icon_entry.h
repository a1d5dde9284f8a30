#pragma once
// The image bytes of one icon or cursor directory entry, checked to lie
// inside the file; shared by the probe and the decoder.
#include <string>

#include "iconfile/decode.h"

namespace gw::iconfile {

struct IconEntryBytes {
    ByteSpan image;
    bool png = false;        // the image is a PNG stream rather than a bitmap
    std::string name;        // "entry N " in files of several images, else empty: prefixes error fields
    IconEntryInfo info;
};

Result<IconEntryBytes> LocateIconEntry(ByteSpan data, const IconDirectory& directory, std::size_t index);

// Entry `index` of `directory`, located as `entry`, decoded within `limits`.
Result<Picture> DecodeLocatedIconEntry(const IconDirectory& directory, const IconEntryBytes& entry, std::size_t index,
                                       const DecodeLimits& limits);

// `inner` with its field prefixed by the entry's name (and "PNG image" for PNG entries).
Error EntryError(const IconEntryBytes& entry, const Error& inner);

}  // namespace gw::iconfile
