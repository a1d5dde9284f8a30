#pragma once
// Header probes: what a picture file holds, read from its headers alone (PNG
// IHDR, the bitmap header, JPEG's headers as libjpeg reads them up to the
// image data, GIF's screen and frame descriptors, an icon's directory and the
// header of each image). Nothing
// is inflated and no pixels are allocated, so a caller can refuse a picture
// too large for its purpose before decoding it:
//
//   probe = ProbePicture(bytes, name);        // sizes, cheap
//   if (CheckDimensions(probe->width, probe->height, limits, ...) fails) ...
//   DecodePicture(bytes, name, limits);       // decoders check the same limits
//
// The decoders run these same checks first, so a picture a probe refuses is
// never decoded, and a probe's size is the size the decoder returns.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "iconfile/byte_io.h"
#include "iconfile/limits.h"
#include "iconfile/picture.h"
#include "iconfile/result.h"

namespace gw::iconfile {

struct PictureProbe {
    PictureFormat format = PictureFormat::Bmp;
    int width = 0;          // of the picture the decoder returns
    int height = 0;
    int bitCount = 0;       // bits per pixel of the stored data, as Picture::bitCount
    AlphaUse alpha = AlphaUse::None;  // what the headers declare (icons: what the image bytes hold)
    int imageCount = 1;     // icons and cursors: images in the file
};

// One image of an icon or cursor file.
struct IconEntryProbe {
    PictureProbe picture;             // format Icon or Cursor
    IconEntryInfo entry;              // the directory entry as stored
    std::optional<HotSpot> hotSpot;   // cursors
};

// Each probe checks what the decoder checks before it allocates pixels,
// `limits` included; an entry or picture it refuses is never decoded.
Result<PictureProbe> ProbePng(ByteSpan data, const DecodeLimits& limits = {});
Result<PictureProbe> ProbeJpeg(ByteSpan data, const DecodeLimits& limits = {});
Result<PictureProbe> ProbeGif(ByteSpan data, const DecodeLimits& limits = {});
Result<PictureProbe> ProbeBmp(ByteSpan data, const DecodeLimits& limits = {});
// Every image of an icon or cursor file; an error names the entry at fault.
Result<std::vector<IconEntryProbe>> ProbeIconEntries(ByteSpan data, const DecodeLimits& limits = {});
// The same, one image at a time, without keeping them: `visit` sees each
// entry in order until an entry fails, whose error is returned.
Status VisitIconEntryProbes(ByteSpan data, const DecodeLimits& limits,
                            const std::function<void(const IconEntryProbe&)>& visit);
Result<IconEntryProbe> ProbeIconEntry(ByteSpan data, std::size_t index, const DecodeLimits& limits = {});

// Huffman-coded JPEG spends at least one bit on each 8 x 8 block of its
// full-resolution component, so a width x height picture needs at least
// width * height / 512 bytes after its headers; fewer is refused before any
// pixel is allocated. Arithmetic coding has no such floor and is let through.
Status CheckJpegDataSize(std::uint64_t width, std::uint64_t height, bool arithmetic, std::uint64_t bytesAfterHeaders);

// Any supported picture, found as DecodePicture finds it; for icons and
// cursors the first image, with imageCount set.
Result<PictureProbe> ProbePicture(ByteSpan data, std::string_view fileName = {}, const DecodeLimits& limits = {});
// A metafile's size, as the metafile decoder will draw it, without drawing.
Result<PictureProbe> ProbeWmf(ByteSpan data, const DecodeLimits& limits = {});

// A file read once and probed, for callers that choose from the size what to
// do and decode afterwards (the editor: a picture larger than an icon goes
// to the picture import):
//
//   Result<ProbedFile> file = ProbePictureFile(path);    // refuses what is beyond the limits
//   if (file->probe.width > 64 || file->probe.height > 64) ...import...
//   Result<Picture> picture = DecodeProbedFile(file.value());
struct ProbedFile {
    Bytes bytes;
    std::string fileName;  // for the kind, when the content does not tell
    PictureProbe probe;
};

// Reads the file (at most core::kMaxFileBytes) and probes it; a picture beyond
// `limits` is refused with its size named, before anything is decoded.
Result<ProbedFile> ProbePictureFile(const std::filesystem::path& path, const DecodeLimits& limits = {});
// Decodes a probed file within `limits`.
Result<Picture> DecodeProbedFile(const ProbedFile& file, const DecodeLimits& limits = {});

}  // namespace gw::iconfile
