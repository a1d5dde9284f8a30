/*
 * Turns the pixel data of device-independent bitmaps into a core::Image, either as uncompressed
 * rows of 1, 4, 8, 16, 24 or 32 bits or as RLE4 and RLE8 runs. A DibLayout supplies width, height,
 * bit count, row order, palette and channel masks. DibRowSize gives the stride of each stored row,
 * and DecodeDibRows steps through `bits` with it without checking bounds, so `bits` must already
 * hold height rows of that size. Palette indexes past the end of the palette come out black.
 */
#include "iconfile/dib.h"

#include <algorithm>
#include <bit>

namespace gw::iconfile {
namespace {

using core::Color;

// One colour channel of a bit-field pixel, scaled to 0..255.
class Channel {
public:
    // The shift is the position of the mask's lowest set bit and max_ is the mask shifted down to
    // it. For example, mask 0x03E0 gives shift 5 and max 31, and a field value of 16 scales to
    // (16*255+15)/31 = 132. An empty mask makes get return 0 for every pixel.
    explicit Channel(std::uint32_t mask)
        : mask_(mask), shift_(mask ? std::countr_zero(mask) : 0), max_(mask ? mask >> shift_ : 0) {}
    std::uint32_t mask() const { return mask_; }
    int get(std::uint32_t pixel) const {
        if (max_ == 0) return 0;
        const std::uint64_t v = (pixel & mask_) >> shift_;
        return static_cast<int>((v * 255 + max_ / 2) / max_);
    }

private:
    std::uint32_t mask_;
    int shift_;
    std::uint64_t max_;
};

// An index beyond a short palette is drawn black instead of reading past the palette.
Color PaletteColour(std::span<const Color> palette, unsigned index) {
    return index < palette.size() ? palette[index] : core::Rgb(0, 0, 0);
}

// One row of palette indexes, the leftmost pixel in the highest bits of its byte.
template <int kBits>
void DecodeIndexRow(const std::uint8_t* src, std::size_t width, std::span<const Color> palette, Color* dst) {
    // For example, with kBits 4 there are two pixels per byte: x=0 takes shift 4 (the high nibble)
    // and x=1 takes shift 0. With kBits 1, x=0 takes shift 7.
    constexpr std::size_t kPerByte = 8 / kBits;
    constexpr unsigned kValueMask = (1u << kBits) - 1;
    for (std::size_t x = 0; x < width; ++x) {
        const int shift = 8 - kBits * static_cast<int>(x % kPerByte + 1);
        dst[x] = PaletteColour(palette, (src[x / kPerByte] >> shift) & kValueMask);
    }
}

// Bottom-up bitmaps store the lowest image row first, so with height 10, stored row 0 lands at
// image row 9.
std::size_t ImageRow(const DibLayout& layout, int storedRow) {
    return static_cast<std::size_t>(layout.topDown ? storedRow : layout.height - 1 - storedRow);
}

}  // namespace

std::array<std::uint32_t, 4> DefaultMasks(int bitCount) {
    // The 16-bit default is 5-5-5 with the top bit unused. The 32-bit default puts alpha in the
    // top byte. Other depths get no masks.
    if (bitCount == 16) return {0x7C00u, 0x03E0u, 0x001Fu, 0u};
    if (bitCount == 32) return {0x00FF0000u, 0x0000FF00u, 0x000000FFu, 0xFF000000u};
    return {0u, 0u, 0u, 0u};
}

// Rows are padded to 32 bits. For example, width 3 at 24 bits is 72 bits, which gives (72+31)/32 =
// 3 words, or 12 bytes.
std::uint64_t DibRowSize(std::uint64_t width, int bitCount) {
    return ((width * static_cast<std::uint64_t>(bitCount) + 31) / 32) * 4;
}

// Entries are entrySize bytes apart and store blue, green, red in that order. Nothing checks that
// count entries fit in data after offset.
std::vector<Color> LoadPalette(ByteSpan data, std::size_t offset, std::size_t count, int entrySize) {
    std::vector<Color> palette(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t* p = data.data() + offset + i * static_cast<std::size_t>(entrySize);
        palette[i] = core::Rgb(p[2], p[1], p[0]);
    }
    return palette;
}

void DecodeDibRows(ByteSpan bits, const DibLayout& layout, core::Image& out, std::vector<std::uint8_t>* alpha) {
    const std::size_t rowSize = static_cast<std::size_t>(DibRowSize(static_cast<std::uint64_t>(layout.width), layout.bitCount));
    const std::size_t w = static_cast<std::size_t>(layout.width);
    const Channel red(layout.masks[0]), green(layout.masks[1]), blue(layout.masks[2]), alphaChannel(layout.masks[3]);
    // Alpha is produced only when the caller passes a buffer, the alpha mask is non-zero and
    // pixels have 16 or 32 bits. The buffer is sized to the whole image, and the loop then
    // overwrites every value.
    const bool wantAlpha = alpha != nullptr && alphaChannel.mask() != 0 && layout.bitCount >= 16;
    if (wantAlpha) alpha->assign(w * static_cast<std::size_t>(layout.height), 255);

    for (int r = 0; r < layout.height; ++r) {
        const std::uint8_t* src = bits.data() + static_cast<std::size_t>(r) * rowSize;
        const std::size_t y = ImageRow(layout, r);
        Color* dst = out.data() + y * w;
        // Any other bit count leaves its rows as they were in `out`.
        switch (layout.bitCount) {
            case 1: DecodeIndexRow<1>(src, w, layout.palette, dst); break;
            case 4: DecodeIndexRow<4>(src, w, layout.palette, dst); break;
            case 8: DecodeIndexRow<8>(src, w, layout.palette, dst); break;
            case 24:
                for (std::size_t x = 0; x < w; ++x) dst[x] = core::Rgb(src[3 * x + 2], src[3 * x + 1], src[3 * x]);
                break;
            case 16:
            case 32: {
                const std::size_t bytes = static_cast<std::size_t>(layout.bitCount / 8);
                for (std::size_t x = 0; x < w; ++x) {
                    const std::uint8_t* p = src + x * bytes;
                    const std::uint32_t px = bytes == 2 ? LoadU16(p) : LoadU32(p);
                    dst[x] = core::Rgb(red.get(px), green.get(px), blue.get(px));
                    if (wantAlpha) (*alpha)[y * w + x] = static_cast<std::uint8_t>(alphaChannel.get(px));
                }
                break;
            }
            default:
                break;
        }
    }
}

// The image starts filled with palette entry 0, so pixels skipped by a move or left behind by an
// early end show that colour. put drops pixels past the width or height but still advances x.
Status DecodeRle(ByteSpan bits, const DibLayout& layout, core::Image& out) {
    const bool rle4 = layout.bitCount == 4;
    const std::int64_t w = layout.width, h = layout.height;
    out.fill(PaletteColour(layout.palette, 0));
    std::int64_t x = 0, row = 0;  // row counts stored rows, the bottom one first
    const auto put = [&](unsigned index) {
        if (x < w && row < h) {
            out.setPixel(static_cast<int>(x), static_cast<int>(h - 1 - row), PaletteColour(layout.palette, index));
        }
        ++x;
    };
    std::size_t pos = 0;
    const std::size_t size = bits.size();
    while (row < h) {
        // Data that ends exactly between codes is accepted with what was decoded so far; a single
        // stray byte is refused.
        if (size - pos < 2) {
            if (pos == size) return {};  // no end-of-bitmap code: keep what was decoded
            return MakeError(ErrorKind::CutShort, "RLE data", "ends inside a code at byte " + std::to_string(pos));
        }
        const unsigned count = bits[pos], value = bits[pos + 1];
        pos += 2;
        if (count > 0) {  // a run of `count` pixels
            for (unsigned i = 0; i < count; ++i) {
                // RLE4 runs alternate the high and low nibble, so count 5 with value 0x12 gives 1,
                // 2, 1, 2, 1.
                put(rle4 ? ((i % 2 == 0) ? value >> 4 : value & 0x0F) : value);
            }
            continue;
        }
        if (value == 0) {  // end of line
            x = 0;
            ++row;
        } else if (value == 1) {  // end of bitmap
            return {};
        } else if (value == 2) {  // move right and up
            // The move bytes are unsigned. Adding to row moves up the picture because rows are
            // counted from the bottom.
            if (size - pos < 2) return MakeError(ErrorKind::CutShort, "RLE data", "a move code at byte " + std::to_string(pos - 2) + " is cut off");
            x += bits[pos];
            row += bits[pos + 1];
            pos += 2;
        } else {  // `value` pixels stored as they are, padded to a 16-bit boundary
            // For example, RLE4 with value 5 needs 3 data bytes, padded to 4.
            const std::size_t dataBytes = rle4 ? (value + 1) / 2 : value;
            const std::size_t padded = (dataBytes + 1) & ~std::size_t{1};
            if (size - pos < dataBytes) {
                return MakeError(ErrorKind::CutShort, "RLE data", "a run of " + std::to_string(value) + " stored pixels at byte " +
                                                 std::to_string(pos - 2) + " runs past the end of the data");
            }
            for (unsigned i = 0; i < value; ++i) {
                const unsigned byte = bits[pos + (rle4 ? i / 2 : i)];
                put(rle4 ? ((i % 2 == 0) ? byte >> 4 : byte & 0x0F) : byte);
            }
            // The padding byte may be missing at the very end of the data, so pos is clamped to
            // size.
            pos += std::min(padded, size - pos);
        }
    }
    return {};
}

}  // namespace gw::iconfile
