/*
 * Writes a single-image icon file: one directory record, a BITMAPINFOHEADER of doubled height,
 * then palette, colour bits and AND mask, rows bottom first. WriteIconFile checks the depth and
 * size and writes 24-bit icons straight from the image. At 1, 4 and 8 bits it paints transparent
 * pixels black with ChangePixels and reduces that copy to the fixed palette, taking the mask from
 * PrepareIconHeader. A set mask bit marks a pixel equal to the transparent colour, with the top
 * colour byte ignored.
 */
#include "iconfile/write_icon.h"

#include <algorithm>
#include <string>

#include "iconfile/palette.h"

namespace gw::iconfile {
namespace {

using core::Color;
using core::Image;

// With one image, its data starts right after the one directory record.
constexpr std::uint32_t kImageOffset = kIconDirRecordSize;

std::uint32_t PaletteBytes(int depth) {
    // Each fixed-palette entry takes four bytes (blue, green, red, zero), and 24 bits has no
    // palette.
    return depth == 24 ? 0u : 4u * static_cast<std::uint32_t>(FixedPalette(depth).size());
}

std::uint32_t ColourBitsSize(int width, int height, int depth) {
    return static_cast<std::uint32_t>(ColourRowSize(width, depth) * static_cast<std::size_t>(height));
}

std::uint32_t MaskBitsSize(int width, int height) {
    return static_cast<std::uint32_t>(MaskRowSize(width) * static_cast<std::size_t>(height));
}


BitmapInfoHeader ImageHeader(int width, int height, int depth) {
    BitmapInfoHeader h;
    h.width = width;
    // The height covers the colour rows and the mask rows together.
    h.height = 2 * height;
    h.planes = 1;
    h.bitCount = static_cast<std::uint16_t>(depth);
    h.sizeImage = ColourBitsSize(width, height, depth) + MaskBitsSize(width, height);
    // At 1 and 4 bits, zero means the full 2^bitCount palette.
    h.clrUsed = depth == 8 ? 256u : 0u;
    return h;
}

// 1, 4 and 8 bits: the record of PrepareIconHeader completed, the header,
// then palette, colour bits and mask.
Bytes WritePaletteIcon(const Image& source, const Image& colourImage, Color transparent, int depth) {
    // PrepareIconHeader leaves the planes, bit count and image size to the caller, so they are
    // filled in here.
    IconHeader prepared = PrepareIconHeader(depth, source, transparent);
    IconDirEntry& e = prepared.record.entry;
    e.bytesInImage = IconImageSize(source.width(), source.height(), depth);
    e.imageOffset = kImageOffset;
    if (depth == 1) {
        e.planes = 5;
        e.bitCount = 1;
    }
    const ReducedColours reduced = ReduceColours(colourImage, depth);

    Bytes out;
    out.reserve(kImageOffset + e.bytesInImage);
    AppendIconDirRecord(out, prepared.record);
    AppendBitmapInfoHeader(out, ImageHeader(source.width(), source.height(), depth));
    out.insert(out.end(), reduced.palette.begin(), reduced.palette.end());
    out.insert(out.end(), reduced.bits.begin(), reduced.bits.end());
    out.insert(out.end(), prepared.andMask.begin(), prepared.andMask.end());
    return out;
}

// 24 bits in one pass: colour rows (blue, green, red; black where
// transparent) and mask rows straight from the image.
Bytes WriteIcon24Bit(const Image& source, Color transparent) {
    const int w = source.width(), h = source.height();
    IconDirRecord record;
    record.entry.width = EntrySideByte(w);
    record.entry.height = EntrySideByte(h);
    record.entry.planes = 1;
    record.entry.bitCount = 24;
    record.entry.bytesInImage = IconImageSize(w, h, 24);
    record.entry.imageOffset = kImageOffset;

    Bytes out;
    out.reserve(kImageOffset + record.entry.bytesInImage);
    AppendIconDirRecord(out, record);
    AppendBitmapInfoHeader(out, ImageHeader(w, h, 24));

    const std::size_t colourRow = ColourRowSize(w, 24);
    const std::size_t maskRow = MaskRowSize(w);
    const std::size_t colourStart = out.size();
    const std::size_t maskStart = colourStart + colourRow * static_cast<std::size_t>(h);
    out.resize(maskStart + maskRow * static_cast<std::size_t>(h), 0);
    for (int y = 0; y < h; ++y) {
        const std::size_t fileRow = static_cast<std::size_t>(h - 1 - y);
        std::uint8_t* colour = out.data() + colourStart + fileRow * colourRow;
        std::uint8_t* mask = out.data() + maskStart + fileRow * maskRow;
        for (int x = 0; x < w; ++x) {
            const Color c = source.pixel(x, y) & 0x00FFFFFFu;
            if (c == (transparent & 0x00FFFFFFu)) {
                // Mask bits go most significant first: x = 10 sets 0x80 >> 2 = 0x20 in byte 1.
                mask[x / 8] = static_cast<std::uint8_t>(mask[x / 8] | (0x80 >> (x % 8)));
                continue;  // colour bits stay 0, 0, 0
            }
            colour[3 * x] = static_cast<std::uint8_t>(core::Blue(c));
            colour[3 * x + 1] = static_cast<std::uint8_t>(core::Green(c));
            colour[3 * x + 2] = static_cast<std::uint8_t>(core::Red(c));
        }
    }
    return out;
}

}  // namespace

bool IsIconDepth(int depth) { return depth == 1 || depth == 4 || depth == 8 || depth == 24; }

std::uint32_t IconImageSize(int width, int height, int depth) {
    return static_cast<std::uint32_t>(kBitmapInfoHeaderSize) + PaletteBytes(depth) +
           ColourBitsSize(width, height, depth) + MaskBitsSize(width, height);
}

bool ChangePixels(const Image& source, int x, int y, int width, int height, Color from, Color to,
                  Image& destination) {
    const auto inside = [&](const Image& img) {
        // Subtracting the size instead of adding it to x or y avoids overflow, and negative values
        // fail the test.
        return x >= 0 && y >= 0 && width >= 0 && height >= 0 && x <= img.width() - width &&
               y <= img.height() - height;
    };
    // On failure destination is left untouched.
    if (!inside(source) || !inside(destination)) return false;
    const std::vector<std::uint8_t> mask = MakeColourMask(source, x, y, width, height, from);
    std::size_t i = 0;
    for (int row = 0; row < height; ++row) {
        for (int col = 0; col < width; ++col, ++i) {
            // Pixels matching from, with the top byte ignored, become to, and all others are
            // copied from source.
            destination.setPixel(x + col, y + row, mask[i] ? to : source.pixel(x + col, y + row));
        }
    }
    return true;
}

std::vector<std::uint8_t> MakeColourMask(const Image& source, int x, int y, int width, int height,
                                         Color colour) {
    std::vector<std::uint8_t> mask;
    // A zero or negative size gives an empty mask.
    if (width <= 0 || height <= 0) return mask;
    mask.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    colour &= 0x00FFFFFFu;
    for (int row = y; row < y + height; ++row) {
        for (int col = x; col < x + width; ++col) {
            // One byte per pixel, row by row, and pixels outside the image count as unequal.
            const bool equal = source.contains(col, row) && (source.pixel(col, row) & 0x00FFFFFFu) == colour;
            mask.push_back(equal ? 1 : 0);
        }
    }
    return mask;
}

IconHeader PrepareIconHeader(int depth, const Image& source, Color transparent) {
    const int w = source.width(), h = source.height();
    IconHeader result;
    IconDirEntry& e = result.record.entry;
    e.width = EntrySideByte(w);
    e.height = EntrySideByte(h);
    // colourCount is 16 at 4 bits and 0 at every other depth.
    e.colourCount = depth == 4 ? 16 : 0;
    e.planes = 0;
    e.bitCount = 0;
    e.imageOffset = kImageOffset;

    const std::size_t rowSize = MaskRowSize(w);
    result.andMask.assign(rowSize * static_cast<std::size_t>(h), 0);
    const std::vector<std::uint8_t> mask = MakeColourMask(source, 0, 0, w, h, transparent);
    for (int y = 0; y < h; ++y) {
        std::uint8_t* row = result.andMask.data() + static_cast<std::size_t>(h - 1 - y) * rowSize;
        for (int x = 0; x < w; ++x) {
            if (mask[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)]) {
                row[x / 8] = static_cast<std::uint8_t>(row[x / 8] | (0x80 >> (x % 8)));
            }
        }
    }
    return result;
}

ReducedColours ReduceColours(const Image& colourImage, int depth) {
    ReducedColours out;
    const std::span<const Color> palette = FixedPalette(depth);
    // A depth without a fixed palette gives an empty palette and no bits.
    if (palette.empty()) return out;
    for (const Color c : palette) {
        out.palette.push_back(static_cast<std::uint8_t>(core::Blue(c)));
        out.palette.push_back(static_cast<std::uint8_t>(core::Green(c)));
        out.palette.push_back(static_cast<std::uint8_t>(core::Red(c)));
        out.palette.push_back(0);
    }
    const int w = colourImage.width(), h = colourImage.height();
    const std::size_t rowSize = ColourRowSize(w, depth);
    out.bits.assign(rowSize * static_cast<std::size_t>(h), 0);
    NearestColourFinder finder(palette);
    // There are 8, 2 or 1 pixels per byte at 1, 4 and 8 bits.
    const int perByte = 8 / depth;
    for (int y = 0; y < h; ++y) {
        std::uint8_t* row = out.bits.data() + static_cast<std::size_t>(h - 1 - y) * rowSize;
        for (int x = 0; x < w; ++x) {
            const int index = finder.indexOf(colourImage.pixel(x, y));
            // The leftmost pixel takes the highest bits of its byte.
            const int shift = 8 - depth * (x % perByte + 1);
            row[x / perByte] = static_cast<std::uint8_t>(row[x / perByte] | (index << shift));
        }
    }
    return out;
}

Result<Bytes> WriteIconFile(const Image& source, Color transparent, int depth) {
    if (!IsIconDepth(depth)) {
        return MakeError("depth", std::to_string(depth) + " bits per pixel; icons are written at 1, 4, 8 or 24");
    }
    const int w = source.width(), h = source.height();
    if (w < 1 || h < 1 || w > kMaxIconSide || h > kMaxIconSide) {
        return MakeError("size", std::to_string(w) + "x" + std::to_string(h) +
                                     "; an icon has 1 to 256 pixels a side");
    }
    // 24-bit icons skip the colour copy and write straight from source.
    if (depth == 24) return WriteIcon24Bit(source, transparent);
    // The colour image: the source with every transparent pixel black, so
    // that reduction gives those pixels index 0 at every depth.
    Image colourImage(w, h);
    // The result is unchecked because both images are w by h, so the region always fits.
    ChangePixels(source, 0, 0, w, h, transparent, core::Rgb(0, 0, 0), colourImage);
    return WritePaletteIcon(source, colourImage, transparent, depth);
}

}  // namespace gw::iconfile
