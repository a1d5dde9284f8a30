#pragma once
// Pixel rows of device-independent bitmaps, shared by the BMP and icon
// decoders. Callers validate the header and check that the row data is all
// there before calling DecodeDibRows; the RLE decoder checks its own input.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "core/color.h"
#include "core/image.h"
#include "iconfile/byte_io.h"
#include "iconfile/result.h"

namespace gw::iconfile {

constexpr std::uint32_t kBiRgb = 0;
constexpr std::uint32_t kBiRle8 = 1;
constexpr std::uint32_t kBiRle4 = 2;
constexpr std::uint32_t kBiBitfields = 3;
constexpr std::uint32_t kBiAlphaBitfields = 6;

struct DibLayout {
    int width = 0;
    int height = 0;            // rows stored
    int bitCount = 0;          // 1, 4, 8, 16, 24 or 32
    bool topDown = false;      // first stored row is the top one
    std::span<const core::Color> palette;  // bit counts 1 to 8; indexes past it read as black
    // Red, green, blue and alpha masks for 16 and 32 bits (bit fields or the defaults).
    std::array<std::uint32_t, 4> masks{};
};

// Red, green, blue, alpha masks a 16- or 32-bit BI_RGB bitmap implies:
// 5-5-5 at 16 bits, 8-8-8 with the alpha byte at 32 bits.
std::array<std::uint32_t, 4> DefaultMasks(int bitCount);

// Bytes of one stored row: width * bitCount bits padded to 32 bits.
std::uint64_t DibRowSize(std::uint64_t width, int bitCount);

// Reads `count` palette entries (blue, green, red[, reserved]) of
// `entrySize` bytes at data[offset]; the caller has checked they are there.
std::vector<core::Color> LoadPalette(ByteSpan data, std::size_t offset, std::size_t count, int entrySize);

// Decodes uncompressed rows into `out` (already width x height). When
// `alpha` is not null and the layout has an alpha mask, it receives one alpha
// byte per pixel, row-major from the top. `bits` holds at least
// DibRowSize(width, bitCount) * height bytes.
void DecodeDibRows(ByteSpan bits, const DibLayout& layout, core::Image& out, std::vector<std::uint8_t>* alpha);

// Decodes RLE8 (bitCount 8) or RLE4 (bitCount 4) data, bottom row first, into
// `out`, whose pixels start as palette entry 0. Data ending without an
// end-of-bitmap code keeps what was decoded; data ending inside a code is an error.
Status DecodeRle(ByteSpan bits, const DibLayout& layout, core::Image& out);

}  // namespace gw::iconfile
