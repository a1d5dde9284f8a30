// Icon and cursor files: ICONDIR, its entries, then the first entry's image,
// either a DIB (BITMAPINFOHEADER whose height counts colour and mask rows
// together, palette, colour rows, AND mask rows) or a PNG stream.
#include <algorithm>
#include <cstring>
#include <string>

#include "iconfile/decode.h"
#include "iconfile/dib.h"
#include "iconfile/icon_layout.h"

namespace gw::iconfile {
namespace {

std::string Num(std::uint64_t v) { return std::to_string(v); }

constexpr std::uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

bool IsPng(ByteSpan data) {
    return data.size() >= 8 && std::memcmp(data.data(), kPngSignature, 8) == 0;
}

// The AND mask: one bit per pixel, rows bottom first, padded to 32 bits.
void ApplyAndMask(ByteSpan maskBits, int width, int height, std::vector<std::uint8_t>& mask) {
    const std::size_t rowSize = static_cast<std::size_t>(DibRowSize(static_cast<std::uint64_t>(width), 1));
    const std::size_t w = static_cast<std::size_t>(width);
    for (int r = 0; r < height; ++r) {
        const std::uint8_t* row = maskBits.data() + static_cast<std::size_t>(r) * rowSize;
        const std::size_t y = static_cast<std::size_t>(height - 1 - r);
        for (std::size_t x = 0; x < w; ++x) mask[y * w + x] = (row[x / 8] >> (7 - x % 8)) & 1;
    }
}

Result<Picture> DecodeIconBitmap(ByteSpan image, const DecodeLimits& limits) {
    if (image.size() < kBitmapInfoHeaderSize) {
        return MakeError(ErrorKind::CutShort, "icon bitmap header", "image of " + Num(image.size()) + " bytes is shorter than its 40-byte header");
    }
    const std::uint8_t* h = image.data();
    const std::uint32_t headerSize = LoadU32(h);
    if (headerSize != 40 && headerSize != 52 && headerSize != 56 && headerSize != 108 && headerSize != 124) {
        return MakeError("icon bitmap header size", Num(headerSize) + " is not a known bitmap header size");
    }
    if (headerSize > image.size()) {
        return MakeError(ErrorKind::CutShort, "icon bitmap header", Num(headerSize) + " bytes run past the image's " + Num(image.size()));
    }
    const std::int64_t width = LoadI32(h + 4);
    const std::int64_t doubleHeight = LoadI32(h + 8);
    const int bitCount = LoadU16(h + 14);
    const std::uint32_t compression = LoadU32(h + 16);
    const std::uint32_t coloursUsed = LoadU32(h + 32);
    if (doubleHeight < 0) return MakeError("icon bitmap header height", "icons cannot be stored top row first");
    const std::int64_t height = doubleHeight / 2;  // the header counts colour and mask rows
    if (Status s = CheckDimensions(width, height, limits, "icon bitmap header"); !s) return s.error();
    if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 16 && bitCount != 24 && bitCount != 32) {
        return MakeError("icon bitmap header bit count", Num(static_cast<std::uint64_t>(bitCount)) +
                                                             " is not 1, 4, 8, 16, 24 or 32");
    }
    const bool bitfields = compression == kBiBitfields;
    if (compression != kBiRgb && !(bitfields && (bitCount == 16 || bitCount == 32))) {
        return MakeError("icon bitmap header compression", Num(compression) + " is not allowed in icons at " +
                                                               Num(static_cast<std::uint64_t>(bitCount)) + " bits");
    }

    DibLayout layout;
    layout.width = static_cast<int>(width);
    layout.height = static_cast<int>(height);
    layout.bitCount = bitCount;
    layout.masks = DefaultMasks(bitCount);
    std::uint64_t offset = headerSize;
    if (bitfields) {
        const std::uint64_t maskOffset = headerSize >= 52 ? 40 : offset;
        if (!HasBytes(image, maskOffset, 12)) return MakeError(ErrorKind::CutShort, "icon colour masks", "run past the end of the image");
        layout.masks = {LoadU32(h + maskOffset), LoadU32(h + maskOffset + 4), LoadU32(h + maskOffset + 8),
                        headerSize >= 56 ? LoadU32(h + 52) : 0u};
        if (headerSize < 52) offset += 12;
    }
    std::vector<core::Color> palette;
    if (bitCount <= 8) {
        const std::uint64_t maxColours = std::uint64_t{1} << bitCount;
        if (coloursUsed > maxColours) {
            return MakeError("icon bitmap colours used", Num(coloursUsed) + " is more than " + Num(maxColours) +
                                                             " colours of " + Num(static_cast<std::uint64_t>(bitCount)) + " bits");
        }
        const std::uint64_t count = coloursUsed ? coloursUsed : maxColours;
        if (!HasBytes(image, offset, 4 * count)) {
            return MakeError(ErrorKind::CutShort, "icon palette", Num(count) + " entries run past the end of the image (" + Num(image.size()) + " bytes)");
        }
        palette = LoadPalette(image, static_cast<std::size_t>(offset), static_cast<std::size_t>(count), 4);
        layout.palette = palette;
        offset += 4 * count;
    }
    const std::uint64_t colourBytes = DibRowSize(static_cast<std::uint64_t>(width), bitCount) * static_cast<std::uint64_t>(height);
    if (!HasBytes(image, offset, colourBytes)) {
        return MakeError(ErrorKind::CutShort, "icon colour bits", Num(static_cast<std::uint64_t>(height)) + " rows need " + Num(colourBytes) +
                                                 " bytes from image offset " + Num(offset) + "; the image has " + Num(image.size()));
    }
    const std::uint64_t maskOffset = offset + colourBytes;
    const std::uint64_t maskBytes = DibRowSize(static_cast<std::uint64_t>(width), 1) * static_cast<std::uint64_t>(height);
    const bool hasMask = HasBytes(image, maskOffset, maskBytes);
    // 32-bit images carry their transparency in alpha; some writers leave out the mask.
    if (!hasMask && bitCount != 32) {
        return MakeError(ErrorKind::CutShort, "icon AND mask", Num(maskBytes) + " bytes from image offset " + Num(maskOffset) +
                                              " run past the end of the image (" + Num(image.size()) + " bytes)");
    }

    Picture picture;
    picture.bitCount = bitCount;
    picture.image = core::Image(layout.width, layout.height);
    std::vector<std::uint8_t> alpha;
    DecodeDibRows(image.subspan(static_cast<std::size_t>(offset)), layout, picture.image, &alpha);
    picture.mask.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    const bool alphaUsed = !alpha.empty() && std::any_of(alpha.begin(), alpha.end(), [](std::uint8_t a) { return a != 0; });
    if (alphaUsed) {
        core::Color* px = picture.image.data();
        for (std::size_t i = 0; i < alpha.size(); ++i) {
            if (alpha[i] < 128) {
                picture.mask[i] = 1;
                px[i] = 0;
            }
        }
    } else if (hasMask) {
        ApplyAndMask(image.subspan(static_cast<std::size_t>(maskOffset)), layout.width, layout.height, picture.mask);
    }
    return picture;
}

}  // namespace

Result<IconDirectory> ReadIconDirectory(ByteSpan data) {
    if (data.size() < kIconDirSize) {
        return MakeError(ErrorKind::CutShort, "icon directory", "file is " + Num(data.size()) + " bytes, shorter than the 6-byte directory");
    }
    IconDirectory directory;
    directory.dir = LoadIconDir(data.data());
    const IconDir& dir = directory.dir;
    if (dir.reserved != 0) return MakeError("icon directory reserved field", Num(dir.reserved) + " instead of 0");
    if (dir.type != kIconType && dir.type != kCursorType) {
        return MakeError("icon directory type", Num(dir.type) + " is neither 1 (icon) nor 2 (cursor)");
    }
    if (dir.count == 0) return MakeError("image count", "the file holds no image");
    const std::uint64_t directoryEnd = kIconDirSize + kIconDirEntrySize * std::uint64_t{dir.count};
    if (directoryEnd > data.size()) {
        return MakeError(ErrorKind::CutShort, "icon directory", Num(dir.count) + " entries need " + Num(directoryEnd) +
                                               " bytes; the file has " + Num(data.size()));
    }
    for (std::size_t i = 0; i < dir.count; ++i) {
        directory.entries.push_back(LoadIconDirEntry(data.data() + kIconDirSize + kIconDirEntrySize * i));
    }
    return directory;
}

Result<Picture> DecodeIconEntry(ByteSpan data, std::size_t index, const DecodeLimits& limits) {
    Result<IconDirectory> directory = ReadIconDirectory(data);
    if (!directory) return directory.error();
    const IconDir& dir = directory->dir;
    if (index >= directory->entries.size()) {
        return MakeError("image count", "entry " + Num(index + 1) + " asked of " + Num(dir.count));
    }
    const IconDirEntry& e = directory->entries[index];
    const std::string entryName = dir.count > 1 ? "entry " + Num(index + 1) + " " : "";
    const std::uint64_t directoryEnd = kIconDirSize + kIconDirEntrySize * std::uint64_t{dir.count};
    if (e.imageOffset < directoryEnd || e.imageOffset >= data.size()) {
        return MakeError(ErrorKind::CutShort, entryName + "image offset", Num(e.imageOffset) + " lies outside the image data of the " +
                                                         Num(data.size()) + "-byte file");
    }
    if (e.bytesInImage == 0 || !HasBytes(data, e.imageOffset, e.bytesInImage)) {
        return MakeError(ErrorKind::CutShort, entryName + "bytes in image", Num(e.bytesInImage) + " bytes from offset " +
                                                           Num(e.imageOffset) + " run past the end of the file (" +
                                                           Num(data.size()) + " bytes)");
    }
    const ByteSpan image = data.subspan(e.imageOffset, e.bytesInImage);
    const bool png = IsPng(image);
    Result<Picture> decoded = png ? DecodePng(image, limits) : DecodeIconBitmap(image, limits);
    if (!decoded) {
        Error inner = decoded.error();
        if (png) inner.field = inner.field.empty() ? "PNG image" : "PNG image, " + inner.field;
        inner.field = entryName + inner.field;
        return inner;
    }
    Picture picture = std::move(decoded).value();
    const bool cursor = dir.type == kCursorType;
    picture.format = cursor ? PictureFormat::Cursor : PictureFormat::Icon;
    picture.imageCount = dir.count;
    if (cursor) picture.hotSpot = HotSpot{e.planes, e.bitCount};
    IconEntryInfo info;
    info.width = e.width == 0 ? 256 : e.width;
    info.height = e.height == 0 ? 256 : e.height;
    info.colourCount = e.colourCount;
    info.planesOrHotSpotX = e.planes;
    info.bitCountOrHotSpotY = e.bitCount;
    info.bytesInImage = e.bytesInImage;
    info.imageOffset = e.imageOffset;
    info.png = png;
    picture.entry = info;
    return picture;
}

Result<Picture> DecodeIcon(ByteSpan data, const DecodeLimits& limits) { return DecodeIconEntry(data, 0, limits); }

}  // namespace gw::iconfile
