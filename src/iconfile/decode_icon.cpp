// Icon and cursor files: ICONDIR, its entries, then each entry's image,
// either a DIB (see icon_bitmap.h) or a PNG stream.
#include <cstring>
#include <string>

#include "iconfile/decode.h"
#include "iconfile/icon_bitmap.h"
#include "iconfile/icon_entry.h"
#include "iconfile/icon_layout.h"

namespace gw::iconfile {
namespace {

// An entry whose image starts with these eight bytes is decoded as PNG; any other entry is decoded
// as a DIB.
constexpr std::uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

bool IsPng(ByteSpan data) {
    return data.size() >= 8 && std::memcmp(data.data(), kPngSignature, 8) == 0;
}

}  // namespace

Result<IconDirectory> ReadIconDirectory(ByteSpan data) {
    if (data.size() < kIconDirSize) {
        return MakeError(ErrorKind::CutShort, "icon directory", "file is " + std::to_string(data.size()) + " bytes, shorter than the 6-byte directory");
    }
    IconDirectory directory;
    directory.dir = LoadIconDir(data.data());
    const IconDir& dir = directory.dir;
    if (dir.reserved != 0) return MakeError("icon directory reserved field", std::to_string(dir.reserved) + " instead of 0");
    if (dir.type != kIconType && dir.type != kCursorType) {
        return MakeError("icon directory type", std::to_string(dir.type) + " is neither 1 (icon) nor 2 (cursor)");
    }
    if (dir.count == 0) return MakeError("image count", "the file holds no image");
    // The end is computed in 64 bits so the count times the entry size cannot wrap before it is
    // compared with the file size.
    const std::uint64_t directoryEnd = kIconDirSize + kIconDirEntrySize * std::uint64_t{dir.count};
    if (directoryEnd > data.size()) {
        return MakeError(ErrorKind::CutShort, "icon directory", std::to_string(dir.count) + " entries need " + std::to_string(directoryEnd) +
                                               " bytes; the file has " + std::to_string(data.size()));
    }
    // Entries are only copied here. Their offsets and sizes are checked one at a time by
    // LocateIconEntry, so one bad entry does not stop the others from being read.
    directory.entries.reserve(dir.count);
    for (std::size_t i = 0; i < dir.count; ++i) {
        directory.entries.push_back(LoadIconDirEntry(data.data() + kIconDirSize + kIconDirEntrySize * i));
    }
    return directory;
}

Result<IconEntryBytes> LocateIconEntry(ByteSpan data, const IconDirectory& directory, std::size_t index) {
    const IconDir& dir = directory.dir;
    if (index >= directory.entries.size()) {
        return MakeError("image count", "entry " + std::to_string(index + 1) + " asked of " + std::to_string(dir.count));
    }
    const IconDirEntry& e = directory.entries[index];
    IconEntryBytes out;
    // Only files with several images prefix field names, for example "entry 2 image offset". A
    // single image gets bare field names.
    out.name = dir.count > 1 ? "entry " + std::to_string(index + 1) + " " : "";
    const std::uint64_t directoryEnd = kIconDirSize + kIconDirEntrySize * std::uint64_t{dir.count};
    // The image must start after the whole directory and strictly inside the file; an offset equal
    // to the file size is refused.
    if (e.imageOffset < directoryEnd || e.imageOffset >= data.size()) {
        return MakeError(ErrorKind::CutShort, out.name + "image offset", std::to_string(e.imageOffset) + " lies outside the image data of the " +
                                                        std::to_string(data.size()) + "-byte file");
    }
    // An empty image is refused, as is one whose bytes from the offset run past the end.
    if (e.bytesInImage == 0 || !HasBytes(data, e.imageOffset, e.bytesInImage)) {
        return MakeError(ErrorKind::CutShort, out.name + "bytes in image", std::to_string(e.bytesInImage) + " bytes from offset " +
                                                          std::to_string(e.imageOffset) + " run past the end of the file (" +
                                                          std::to_string(data.size()) + " bytes)");
    }
    out.image = data.subspan(e.imageOffset, e.bytesInImage);
    out.png = IsPng(out.image);
    IconEntryInfo& info = out.info;
    // A stored width or height of 0 stands for 256.
    info.width = e.width == 0 ? 256 : e.width;
    info.height = e.height == 0 ? 256 : e.height;
    info.colourCount = e.colourCount;
    // For cursors these two fields hold the hot spot, so they are passed through without
    // interpretation.
    info.planesOrHotSpotX = e.planes;
    info.bitCountOrHotSpotY = e.bitCount;
    info.bytesInImage = e.bytesInImage;
    info.imageOffset = e.imageOffset;
    info.png = out.png;
    return out;
}

// For example, a PNG failure with field "PNG header" in entry 2 becomes "entry 2 PNG image, PNG
// header". An empty field becomes just "PNG image".
Error EntryError(const IconEntryBytes& entry, const Error& inner) {
    if (!entry.png) return MakeError(entry.name + inner.field, inner.reason);
    return MakeError(entry.name + (inner.field.empty() ? "PNG image" : "PNG image, " + inner.field), inner.reason);
}

Result<Picture> DecodeIconEntry(ByteSpan data, std::size_t index, const DecodeLimits& callerLimits) {
    return DecodeIconEntryWithin(data, index, Tighter(callerLimits, kIconImageLimits));
}

// The directory is read again on every call, so each call stands alone. Callers that already hold
// a located entry can go straight to DecodeLocatedIconEntry.
Result<Picture> DecodeIconEntryWithin(ByteSpan data, std::size_t index, const DecodeLimits& limits) {
    Result<IconDirectory> directory = ReadIconDirectory(data);
    if (!directory) return directory.error();
    Result<IconEntryBytes> entry = LocateIconEntry(data, directory.value(), index);
    if (!entry) return entry.error();
    return DecodeLocatedIconEntry(directory.value(), entry.value(), index, limits);
}

Result<Picture> DecodeLocatedIconEntry(const IconDirectory& directory, const IconEntryBytes& entry, std::size_t index,
                                       const DecodeLimits& limits) {
    // This placeholder error is overwritten on every branch below.
    Result<Picture> decoded = MakeError("", "");
    if (entry.png) {
        decoded = DecodePng(entry.image, limits);
    } else {
        // A DIB is decoded in two steps: its layout is parsed and checked against the limits, then
        // its pixels are decoded.
        Result<IconBitmapLayout> layout = ParseIconBitmap(entry.image, limits);
        if (layout) {
            decoded = DecodeParsedIconBitmap(entry.image, std::move(layout).value());
        } else {
            decoded = layout.error();
        }
    }
    if (!decoded) return EntryError(entry, decoded.error());
    Picture picture = std::move(decoded).value();
    const bool cursor = directory.dir.type == kCursorType;
    picture.format = cursor ? PictureFormat::Cursor : PictureFormat::Icon;
    // imageCount is the count for the whole file, not for this entry.
    picture.imageCount = directory.dir.count;
    const IconDirEntry& e = directory.entries[index];
    // The hot spot comes from the planes and bit count fields of the directory entry; icons leave
    // hotSpot untouched.
    if (cursor) picture.hotSpot = HotSpot{e.planes, e.bitCount};
    picture.entry = entry.info;
    return picture;
}

// Only the first entry is decoded.
Result<Picture> DecodeIcon(ByteSpan data, const DecodeLimits& limits) { return DecodeIconEntry(data, 0, limits); }

}  // namespace gw::iconfile
