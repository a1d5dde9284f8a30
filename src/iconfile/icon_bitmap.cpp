/*
 * Parses and decodes the bitmap form of an icon or cursor image. ParseIconBitmap checks the
 * header, colour masks, palette, colour rows and AND mask against the image size and the limits,
 * and records the offsets it found in an IconBitmapLayout. IconBitmapAlphaUse and
 * DecodeParsedIconBitmap then read at those offsets without checking again, so they need a layout
 * that ParseIconBitmap returned for the same bytes. Decoding fills colours with DecodeDibRows,
 * then builds the mask from alpha when any alpha byte is non-zero, else from the AND mask.
 */
#include "iconfile/icon_bitmap.h"

#include <algorithm>
#include <string>

#include "iconfile/icon_layout.h"

namespace gw::iconfile {
namespace {

// The AND mask: one bit per pixel, rows bottom first, padded to 32 bits.
void ApplyAndMask(ByteSpan maskBits, int width, int height, std::vector<std::uint8_t>& mask) {
    // Each mask row is padded to 32 bits, so widths 1 to 32 take 4 bytes a row.
    const std::size_t rowSize = static_cast<std::size_t>(DibRowSize(static_cast<std::uint64_t>(width), 1));
    const std::size_t w = static_cast<std::size_t>(width);
    // `mask` must already hold width * height entries; stored row r is image row height - 1 - r
    // because rows are stored bottom first.
    for (int r = 0; r < height; ++r) {
        const std::uint8_t* row = maskBits.data() + static_cast<std::size_t>(r) * rowSize;
        const std::size_t y = static_cast<std::size_t>(height - 1 - r);
        // Pixel 0 is the top bit of the first byte: x = 9 reads byte 1 shifted right by 6.
        for (std::size_t x = 0; x < w; ++x) mask[y * w + x] = (row[x / 8] >> (7 - x % 8)) & 1;
    }
}

}  // namespace

Result<IconBitmapLayout> ParseIconBitmap(ByteSpan image, const DecodeLimits& limits) {
    if (image.size() < kBitmapInfoHeaderSize) {
        return MakeError(ErrorKind::CutShort, "icon bitmap header", "image of " + std::to_string(image.size()) + " bytes is shorter than its 40-byte header");
    }
    const std::uint8_t* h = image.data();
    const std::uint32_t headerSize = LoadU32(h);
    // Headers of 52 bytes and longer carry the colour masks at offset 40, and those of 56 and
    // longer an alpha mask at 52, which the bit-field branch below relies on.
    if (headerSize != 40 && headerSize != 52 && headerSize != 56 && headerSize != 108 && headerSize != 124) {
        return MakeError("icon bitmap header size", std::to_string(headerSize) + " is not a known bitmap header size");
    }
    // The declared header must fit in the image before any field past the first 40 bytes is read.
    if (headerSize > image.size()) {
        return MakeError("icon bitmap header", std::to_string(headerSize) + " bytes run past the image's " + std::to_string(image.size()));
    }
    // Width and height are widened to 64 bits so negative values reach CheckDimensions intact.
    const std::int64_t width = LoadI32(h + 4);
    const std::int64_t doubleHeight = LoadI32(h + 8);
    const int bitCount = LoadU16(h + 14);
    const std::uint32_t compression = LoadU32(h + 16);
    const std::uint32_t coloursUsed = LoadU32(h + 32);
    // A negative height would mean rows stored top first.
    if (doubleHeight < 0) return MakeError("icon bitmap header height", "icons cannot be stored top row first");
    // A 32-pixel-high icon stores 64; an odd value such as 65 rounds down to 32.
    const std::int64_t height = doubleHeight / 2;  // the header counts colour and mask rows
    if (Status s = CheckDimensions(width, height, limits, "icon bitmap header"); !s) return s.error();
    if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 16 && bitCount != 24 && bitCount != 32) {
        return MakeError("icon bitmap header bit count", std::to_string(static_cast<std::uint64_t>(bitCount)) +
                                                             " is not 1, 4, 8, 16, 24 or 32");
    }
    const bool bitfields = compression == kBiBitfields;
    // Only BI_RGB, or BI_BITFIELDS at 16 or 32 bits, passes, so RLE data is never accepted here.
    if (compression != kBiRgb && !(bitfields && (bitCount == 16 || bitCount == 32))) {
        return MakeError("icon bitmap header compression", std::to_string(compression) + " is not allowed in icons at " +
                                                               std::to_string(static_cast<std::uint64_t>(bitCount)) + " bits");
    }

    IconBitmapLayout layout;
    DibLayout& dib = layout.dib;
    dib.width = static_cast<int>(width);
    dib.height = static_cast<int>(height);
    dib.bitCount = bitCount;
    dib.masks = DefaultMasks(bitCount);
    std::uint64_t offset = headerSize;
    if (bitfields) {
        // A 40-byte header is followed by its three masks, which then push the palette and pixels
        // 12 bytes further on. A mask in a header shorter than 56 bytes gives no alpha mask (0),
        // while the BI_RGB defaults keep one at 32 bits.
        const std::uint64_t maskOffset = headerSize >= 52 ? 40 : offset;
        if (!HasBytes(image, maskOffset, 12)) return MakeError(ErrorKind::CutShort, "icon colour masks", "run past the end of the image");
        dib.masks = {LoadU32(h + maskOffset), LoadU32(h + maskOffset + 4), LoadU32(h + maskOffset + 8),
                     headerSize >= 56 ? LoadU32(h + 52) : 0u};
        if (headerSize < 52) offset += 12;
    }
    if (bitCount <= 8) {
        const std::uint64_t maxColours = std::uint64_t{1} << bitCount;
        if (coloursUsed > maxColours) {
            return MakeError("icon bitmap colours used", std::to_string(coloursUsed) + " is more than " + std::to_string(maxColours) +
                                                             " colours of " + std::to_string(static_cast<std::uint64_t>(bitCount)) + " bits");
        }
        // Colours used of 0 means the full palette: 8 bits gives 256 entries, 1024 bytes.
        const std::uint64_t count = coloursUsed ? coloursUsed : maxColours;
        if (!HasBytes(image, offset, 4 * count)) {
            return MakeError(ErrorKind::CutShort, "icon palette", std::to_string(count) + " entries run past the end of the image (" + std::to_string(image.size()) + " bytes)");
        }
        layout.palette = LoadPalette(image, static_cast<std::size_t>(offset), static_cast<std::size_t>(count), 4);
        offset += 4 * count;
    }
    // A 32 x 32 image at 4 bits takes 16-byte rows, so 512 bytes.
    const std::uint64_t colourBytes = DibRowSize(static_cast<std::uint64_t>(width), bitCount) * static_cast<std::uint64_t>(height);
    if (!HasBytes(image, offset, colourBytes)) {
        return MakeError(ErrorKind::CutShort, "icon colour bits", std::to_string(static_cast<std::uint64_t>(height)) + " rows need " + std::to_string(colourBytes) +
                                                 " bytes from image offset " + std::to_string(offset) + "; the image has " + std::to_string(image.size()));
    }
    layout.colourOffset = offset;
    layout.maskOffset = offset + colourBytes;
    const std::uint64_t maskBytes = DibRowSize(static_cast<std::uint64_t>(width), 1) * static_cast<std::uint64_t>(height);
    // A 32-wide mask takes 4 bytes a row, 128 bytes in all; it may be missing only at 32 bits.
    layout.hasMask = HasBytes(image, layout.maskOffset, maskBytes);
    // 32-bit images carry their transparency in alpha; some writers leave out the mask.
    if (!layout.hasMask && bitCount != 32) {
        return MakeError(ErrorKind::CutShort, "icon AND mask", std::to_string(maskBytes) + " bytes from image offset " + std::to_string(layout.maskOffset) +
                                              " run past the end of the image (" + std::to_string(image.size()) + " bytes)");
    }
    return layout;
}

// Stops at the first non-zero byte, so a visibly transparent image returns early.
AlphaUse IconBitmapAlphaUse(ByteSpan image, const IconBitmapLayout& layout) {
    const DibLayout& dib = layout.dib;
    const std::size_t w = static_cast<std::size_t>(dib.width), h = static_cast<std::size_t>(dib.height);
    // A 32-bit image whose alpha mask is 0 skips the alpha scan and falls back to its AND mask.
    if (dib.bitCount == 32 && dib.masks[3] != 0) {
        const std::size_t rowSize = static_cast<std::size_t>(DibRowSize(w, 32));
        for (std::size_t r = 0; r < h; ++r) {
            const std::uint8_t* row = image.data() + layout.colourOffset + r * rowSize;
            for (std::size_t x = 0; x < w; ++x) {
                if ((LoadU32(row + 4 * x) & dib.masks[3]) != 0) return AlphaUse::Alpha;
            }
        }
    }
    if (!layout.hasMask) return AlphaUse::None;
    const std::size_t rowSize = static_cast<std::size_t>(DibRowSize(w, 1));
    const std::size_t fullBytes = w / 8;
    // Keeps only the bits of real pixels in the last byte of a row: width 20 gives 2 full bytes
    // and 0xF0 for pixels 16 to 19, so padding bits are ignored.
    const std::uint8_t lastBits = static_cast<std::uint8_t>(0xFF00 >> (w % 8));
    for (std::size_t r = 0; r < h; ++r) {
        const std::uint8_t* row = image.data() + layout.maskOffset + r * rowSize;
        for (std::size_t i = 0; i < fullBytes; ++i) {
            if (row[i] != 0) return AlphaUse::Mask;
        }
        if (w % 8 != 0 && (row[fullBytes] & lastBits) != 0) return AlphaUse::Mask;
    }
    return AlphaUse::None;
}

Picture DecodeParsedIconBitmap(ByteSpan image, IconBitmapLayout layout) {
    // The layout is taken by value so dib.palette points into this copy's palette vector, which
    // lives until decoding ends.
    layout.dib.palette = layout.palette;
    const int width = layout.dib.width, height = layout.dib.height;
    Picture picture;
    picture.bitCount = layout.dib.bitCount;
    picture.image = core::Image(width, height);
    std::vector<std::uint8_t> alpha;
    // `alpha` is filled only when the layout has an alpha mask; otherwise it stays empty and
    // alphaUsed is false.
    DecodeDibRows(image.subspan(static_cast<std::size_t>(layout.colourOffset)), layout.dib, picture.image, &alpha);
    picture.mask.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    // Alpha bytes that are all zero count as absent, matching IconBitmapAlphaUse, and the AND mask
    // is used instead.
    const bool alphaUsed = std::any_of(alpha.begin(), alpha.end(), [](std::uint8_t a) { return a != 0; });
    if (alphaUsed) {
        // A value of 1 marks transparent: alpha 127 becomes transparent and 128 opaque.
        for (std::size_t i = 0; i < alpha.size(); ++i) picture.mask[i] = alpha[i] < 128 ? 1 : 0;
        picture.alpha = std::move(alpha);
    } else if (layout.hasMask) {
        ApplyAndMask(image.subspan(static_cast<std::size_t>(layout.maskOffset)), width, height, picture.mask);
    }
    return picture;
}

}  // namespace gw::iconfile
