#pragma once
// Decoders for every picture the program opens. Each checks every count,
// offset and size against the bytes it was given, refuses sizes beyond
// `limits` before allocating pixels (the header probes of probe.h make the
// same checks without decoding), and returns an Error naming the field at
// fault instead of throwing or aborting.
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "iconfile/byte_io.h"
#include "iconfile/icon_layout.h"
#include "iconfile/limits.h"
#include "iconfile/picture.h"
#include "iconfile/result.h"

namespace gw::iconfile {

// Icon (.ico) and cursor (.cur) files: the first directory entry, as a bitmap
// of 1, 4, 8, 16, 24 or 32 bits with its AND mask, or as PNG data. A 32-bit
// image with any alpha set keeps its alpha (Picture::alpha) and takes
// transparency from alpha below 128 instead of the mask.
Result<Picture> DecodeIcon(ByteSpan data, const DecodeLimits& limits = {});

// The directory of an icon or cursor file, checked to lie inside the data.
struct IconDirectory {
    IconDir dir;
    std::vector<IconDirEntry> entries;  // dir.count of them
};
Result<IconDirectory> ReadIconDirectory(ByteSpan data);
// Image `index` (from 0) of an icon or cursor file, decoded as DecodeIcon does
// the first. Icon images are at most 1024 pixels a side (kIconImageLimits),
// whatever `limits` allow.
Result<Picture> DecodeIconEntry(ByteSpan data, std::size_t index, const DecodeLimits& limits = {});
// The same with `limits` alone bounding the image: icon families are read
// with images up to kIconImageLimits.
Result<Picture> DecodeIconEntryWithin(ByteSpan data, std::size_t index, const DecodeLimits& limits);

// BMP files of 1, 4, 8, 16, 24 and 32 bits, bottom-up or top-down, RLE4,
// RLE8 and bit fields. Bitmaps are opaque.
Result<Picture> DecodeBmp(ByteSpan data, const DecodeLimits& limits = {});

// PNG, JPEG and GIF (its first frame, as its own rectangle) through libspng,
// libjpeg-turbo and giflib. PNG files with alpha keep it (Picture::alpha);
// alpha below 128 marks a pixel transparent. GIF's transparent index marks a
// pixel transparent, with black colour bits.
Result<Picture> DecodePng(ByteSpan data, const DecodeLimits& limits = {});
Result<Picture> DecodeJpeg(ByteSpan data, const DecodeLimits& limits = {});
Result<Picture> DecodeGif(ByteSpan data, const DecodeLimits& limits = {});

// Windows metafiles, placeable or plain, drawn by our own player of the
// common records (wmf_player.h) at the size their header gives.
Result<Picture> DecodeWmf(ByteSpan data, const DecodeLimits& limits = {});
bool LooksLikeWmf(ByteSpan data);

// The format the bytes start like, if any.
std::optional<PictureFormat> DetectFormat(ByteSpan data);
// The format a file name's extension stands for (.ico, .cur, .bmp, .dib,
// .png, .jpg, .jpeg, .jpe, .gif, .wmf; any case), if any.
std::optional<PictureFormat> FormatFromName(std::string_view fileName);

// Why bytes of no known kind cannot be read ("file is empty", ...).
Error UnknownPictureError(ByteSpan data, std::string_view fileName);

// Any supported picture: by content, else by the name's extension.
Result<Picture> DecodePicture(ByteSpan data, std::string_view fileName = {}, const DecodeLimits& limits = {});
Result<Picture> DecodePictureFile(const std::filesystem::path& path, const DecodeLimits& limits = {});

}  // namespace gw::iconfile
