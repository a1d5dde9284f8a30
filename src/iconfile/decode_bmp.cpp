// BMP files: BITMAPFILEHEADER, then a BITMAPCOREHEADER (12 bytes) or a
// BITMAPINFOHEADER and its later versions (40, 52, 56, 108, 124 bytes).
#include <string>

#include "iconfile/bmp_layout.h"
#include "iconfile/decode.h"
#include "iconfile/icon_layout.h"

namespace gw::iconfile {
namespace {

// Core (12) and info (40) headers and their longer versions are accepted; any other size is
// refused before a field is read.
bool KnownHeaderSize(std::uint32_t size) {
    return size == 12 || size == 40 || size == 52 || size == 56 || size == 108 || size == 124;
}

// RLE images of up to 1,048,576 pixels are accepted whatever the length of their data.
constexpr std::uint64_t kRleFreePixels = std::uint64_t{1} << 20;
// Beyond that size, each byte of RLE data may account for at most 2048 pixels.
constexpr std::uint64_t kMaxRlePixelsPerByte = 2048;

}  // namespace

// Checks, in this order, the file header, the bitmap header, the masks, the palette, the pixel
// offset and the pixel data size, each against the data held. Returns the layout without decoding
// a pixel.
Result<BmpLayout> ParseBmp(ByteSpan data, const DecodeLimits& limits) {
    constexpr std::size_t kInfo = kBitmapFileHeaderSize;  // where the bitmap header starts
    // This is enough for the file header and the header-size field after it. The pixel offset at
    // byte 10 is read here but checked only once the header and palette sizes are known.
    if (data.size() < kInfo + 4) {
        return MakeError(ErrorKind::CutShort, "bitmap file header", "file is " + std::to_string(data.size()) + " bytes, too short for a bitmap");
    }
    if (data[0] != 'B' || data[1] != 'M') return MakeError("bitmap file header", "does not start with \"BM\"");
    const std::uint32_t pixelOffset = LoadU32(data.data() + 10);
    const std::uint32_t headerSize = LoadU32(data.data() + kInfo);
    if (!KnownHeaderSize(headerSize)) {
        return MakeError("bitmap header size", std::to_string(headerSize) + " is not a known bitmap header size");
    }
    if (!HasBytes(data, kInfo, headerSize)) {
        return MakeError(ErrorKind::CutShort, "bitmap header", std::to_string(headerSize) + " bytes from offset 14 run past the end of the file (" +
                                              std::to_string(data.size()) + " bytes)");
    }
    const std::uint8_t* h = data.data() + kInfo;
    const bool core = headerSize == 12;
    std::int64_t width = 0, height = 0;
    int bitCount = 0;
    std::uint32_t compression = kBiRgb, coloursUsed = 0;
    if (core) {
        // Core headers hold unsigned 16-bit sizes and no compression field, so they are never
        // top-down or compressed.
        width = LoadU16(h + 4);
        height = LoadU16(h + 6);
        bitCount = LoadU16(h + 10);
    } else {
        // Info headers hold signed 32-bit sizes; a negative height means the rows are stored top
        // row first.
        width = LoadI32(h + 4);
        height = LoadI32(h + 8);
        bitCount = LoadU16(h + 14);
        compression = LoadU32(h + 16);
        coloursUsed = LoadU32(h + 32);
    }
    const bool topDown = height < 0;
    if (topDown) height = -height;  // int64: INT32_MIN negates safely
    // Sizes are checked against the limits before anything else depends on them.
    if (Status s = CheckDimensions(width, height, limits, "bitmap header"); !s) return s.error();
    if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 16 && bitCount != 24 && bitCount != 32) {
        return MakeError("bitmap header bit count", std::to_string(static_cast<std::uint64_t>(bitCount)) +
                                                        " is not 1, 4, 8, 16, 24 or 32");
    }
    const bool bitfields = compression == kBiBitfields || compression == kBiAlphaBitfields;
    const bool rle = compression == kBiRle8 || compression == kBiRle4;
    if (compression > kBiBitfields && compression != kBiAlphaBitfields) {
        return MakeError(ErrorKind::Unsupported, "bitmap header compression", std::to_string(compression) + " (JPEG, PNG or unknown) is not supported");
    }
    // RLE8 needs 8 bits per pixel, RLE4 needs 4, and bit fields need 16 or 32.
    if ((compression == kBiRle8 && bitCount != 8) || (compression == kBiRle4 && bitCount != 4) ||
        (bitfields && bitCount != 16 && bitCount != 32)) {
        return MakeError("bitmap header compression", std::to_string(compression) + " does not go with " +
                                                          std::to_string(static_cast<std::uint64_t>(bitCount)) + " bits per pixel");
    }
    if (rle && topDown) return MakeError("bitmap header height", "compressed bitmaps cannot be stored top row first");

    BmpLayout parsed;
    DibLayout& layout = parsed.dib;
    layout.width = static_cast<int>(width);
    layout.height = static_cast<int>(height);
    layout.bitCount = bitCount;
    layout.topDown = topDown;
    // The default masks apply unless bit fields replace them below.
    layout.masks = DefaultMasks(bitCount);

    std::uint64_t paletteOffset = kInfo + headerSize;
    if (bitfields) {
        // Masks sit inside headers of 52 bytes and more, else right after the header.
        const std::uint64_t maskCount = compression == kBiAlphaBitfields ? 4 : 3;
        const std::uint64_t maskOffset = headerSize >= 52 ? kInfo + 40 : paletteOffset;
        if (!HasBytes(data, maskOffset, 4 * maskCount)) {
            return MakeError(ErrorKind::CutShort, "bitmap colour masks", "run past the end of the file");
        }
        // Masks that are not given, such as the alpha mask for plain bit fields, stay zero.
        layout.masks = {0u, 0u, 0u, 0u};
        for (std::size_t i = 0; i < maskCount; ++i) layout.masks[i] = LoadU32(data.data() + maskOffset + 4 * i);
        // Masks stored after a 40-byte header push the palette back by 12 or 16 bytes.
        if (headerSize < 52) paletteOffset += 4 * maskCount;
    }

    if (bitCount <= 8) {
        const std::uint64_t maxColours = std::uint64_t{1} << bitCount;
        if (coloursUsed > maxColours) {
            return MakeError("bitmap colours used", std::to_string(coloursUsed) + " is more than " + std::to_string(maxColours) +
                                                        " colours of " + std::to_string(static_cast<std::uint64_t>(bitCount)) + " bits");
        }
        // Zero colours used means a full palette: an 8-bit bitmap with an info header then needs
        // 256 entries of 4 bytes, 1024 bytes in all.
        const std::uint64_t count = coloursUsed ? coloursUsed : maxColours;
        // Core palette entries have 3 bytes, the others 4.
        const int entrySize = core ? 3 : 4;
        if (!HasBytes(data, paletteOffset, count * static_cast<std::uint64_t>(entrySize))) {
            return MakeError(ErrorKind::CutShort, "bitmap palette", std::to_string(count) + " entries from offset " + std::to_string(paletteOffset) +
                                                   " run past the end of the file (" + std::to_string(data.size()) + " bytes)");
        }
        parsed.palette = LoadPalette(data, static_cast<std::size_t>(paletteOffset), static_cast<std::size_t>(count), entrySize);
    }

    // The pixels must start after the headers and within the file. This check keeps the
    // subtractions from data.size() below from wrapping.
    if (pixelOffset < kInfo + headerSize || pixelOffset > data.size()) {
        return MakeError("bitmap pixel offset", std::to_string(pixelOffset) + " lies outside the pixel data of the " +
                                                    std::to_string(data.size()) + "-byte file");
    }
    parsed.pixelOffset = pixelOffset;
    parsed.rle = rle;
    // A run code of two bytes sets at most 255 pixels; codes that skip ahead
    // or end the bitmap early leave the rest untouched, so a few bytes could
    // otherwise claim (and cost) any size within the limits.
    const std::uint64_t pixels = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
    // For example, a 4096x4096 image has 16,777,216 pixels, so it needs at least 8192 bytes of RLE
    // data.
    if (rle && pixels > kRleFreePixels && pixels / kMaxRlePixelsPerByte > data.size() - pixelOffset) {
        return MakeError("RLE data", "a " + std::to_string(static_cast<std::uint64_t>(width)) + "x" +
                                         std::to_string(static_cast<std::uint64_t>(height)) + " image cannot be described in " +
                                         std::to_string(data.size() - pixelOffset) + " bytes");
    }
    parsed.coloursUsed = coloursUsed;
    if (!rle) {
        // Uncompressed data must hold `height` rows of DibRowSize bytes each.
        const std::uint64_t need = DibRowSize(static_cast<std::uint64_t>(width), bitCount) * static_cast<std::uint64_t>(height);
        if (need > data.size() - pixelOffset) {
            return MakeError(ErrorKind::CutShort, "bitmap pixel data", std::to_string(static_cast<std::uint64_t>(height)) + " rows need " + std::to_string(need) +
                                                      " bytes from offset " + std::to_string(pixelOffset) + "; the file has " +
                                                      std::to_string(data.size() - pixelOffset));
        }
    }
    return parsed;
}

// Parses and checks the file with ParseBmp, then decodes into an image of the parsed size. The
// palette is copied into the layout that the row decoders read.
Result<Picture> DecodeBmp(ByteSpan data, const DecodeLimits& limits) {
    Result<BmpLayout> parsed = ParseBmp(data, limits);
    if (!parsed) return parsed.error();
    DibLayout layout = parsed->dib;
    layout.palette = parsed->palette;
    // pixelOffset was checked to be at most the file size, so the subspan stays inside the data.
    const ByteSpan bits = data.subspan(parsed->pixelOffset);

    Picture picture;
    picture.format = PictureFormat::Bmp;
    picture.bitCount = layout.bitCount;
    picture.image = core::Image(layout.width, layout.height);
    // RLE data is checked as it is decoded and can fail here. Uncompressed rows were already sized
    // by ParseBmp.
    if (parsed->rle) {
        if (Status s = DecodeRle(bits, layout, picture.image); !s) return s.error();
    } else {
        DecodeDibRows(bits, layout, picture.image, nullptr);
    }
    // One mask entry per pixel, all zero, for a bitmap that is wholly opaque.
    picture.mask.assign(static_cast<std::size_t>(layout.width) * static_cast<std::size_t>(layout.height), 0);
    return picture;
}

}  // namespace gw::iconfile
