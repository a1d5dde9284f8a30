/*
 * Turns a bitmap embedded in a metafile record into a BMP file in memory by prefixing a 14-byte
 * file header, then decodes it with the BMP decoder. DibAsBmp reads only enough of the bitmap
 * header to size the colour table, find the row order and bound the dimensions. DecodeWmfDib
 * charges the pixel count to the canvas's work budget, then decodes under limits equal to those
 * bounds, so the decoder refuses nothing DibAsBmp let through on size.
 */
#include "iconfile/wmf_dib.h"

#include <algorithm>
#include <cstdlib>

#include "iconfile/decode.h"

namespace gw::iconfile {
namespace {

// DIBs inside a metafile: bounded like every decoded picture, and smaller.
constexpr std::uint32_t kMaxDibSide = 8192;
// 2^22 is 4,194,304 pixels: 2048 x 2048 passes, while 8192 x 8192 fits the side limit but is
// refused here.
constexpr std::uint64_t kMaxDibPixels = std::uint64_t{1} << 22;

// A DIB inside a record (header, colour table, bits; no file header) as a BMP file.
std::optional<Bytes> DibAsBmp(ByteSpan dib, std::uint16_t colourUsage, bool& topDown, std::uint64_t& pixels) {
    // Twelve bytes is the smallest header, so anything shorter gives nothing.
    if (colourUsage != 0 || dib.size() < 12) return std::nullopt;  // palette-index colour tables are not read
    const std::uint32_t headerSize = LoadU32(dib.data());
    std::uint64_t tableBytes = 0;
    std::int64_t width = 0, height = 0;
    // The 12-byte header holds 16-bit width and height at offsets 4 and 6 and the bit count at 10,
    // with 3-byte table entries: 4 bits gives 3 * 16 = 48 table bytes.
    if (headerSize == 12) {
        const int bits = LoadU16(dib.data() + 10);
        width = LoadU16(dib.data() + 4);
        height = LoadU16(dib.data() + 6);
        tableBytes = bits <= 8 ? 3 * (std::uint64_t{1} << bits) : 0;
    } else {
        if (headerSize < 40 || dib.size() < 40) return std::nullopt;
        width = LoadI32(dib.data() + 4);
        height = LoadI32(dib.data() + 8);
        const int bits = LoadU16(dib.data() + 14);
        const std::uint32_t compression = LoadU32(dib.data() + 16);
        const std::uint64_t used = LoadU32(dib.data() + 32);
        // Only a plain 40-byte header is followed by masks: 12 bytes for compression 3, 16 for
        // compression 6.
        if (headerSize == 40 && compression == 3) tableBytes += 12;
        if (headerSize == 40 && compression == 6) tableBytes += 16;
        // Entries take 4 bytes; a stored count of 0 at up to 8 bits means the full table (8 bits:
        // 256 * 4 = 1024 bytes), otherwise the stored count is used even for deeper pixels.
        tableBytes += 4 * (bits <= 8 && used == 0 ? std::uint64_t{1} << std::min(bits, 8) : used);
    }
    // A negative height marks rows stored from the top; the sign is kept in `topDown` before both
    // sides are made positive.
    topDown = height < 0;
    width = std::llabs(width);
    height = std::llabs(height);
    if (width == 0 || height == 0 || width > kMaxDibSide || height > kMaxDibSide) return std::nullopt;
    pixels = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
    if (pixels > kMaxDibPixels) return std::nullopt;
    // Pixel data offset in the built file: e.g. a 40-byte header at 8 bits with count 0 gives 14 +
    // 40 + 1024 = 1078; an offset past the end of the built file is refused.
    const std::uint64_t offset = 14 + std::uint64_t{headerSize} + tableBytes;
    if (offset > 14 + dib.size()) return std::nullopt;
    Bytes bmp;
    bmp.reserve(14 + dib.size());
    AppendU8(bmp, 'B');
    AppendU8(bmp, 'M');
    // The file size is the 14-byte header plus the DIB; the reserved field is 0.
    AppendU32(bmp, static_cast<std::uint32_t>(14 + dib.size()));
    AppendU32(bmp, 0);
    AppendU32(bmp, static_cast<std::uint32_t>(offset));
    bmp.insert(bmp.end(), dib.begin(), dib.end());
    return bmp;
}

}  // namespace

std::optional<core::Image> DecodeWmfDib(ByteSpan dib, std::uint16_t colourUsage, bool& topDown, WmfCanvas& canvas) {
    std::uint64_t pixels = 0;
    const std::optional<Bytes> bmp = DibAsBmp(dib, colourUsage, topDown, pixels);
    // The budget is charged before decoding; a bitmap DibAsBmp refuses costs nothing, but one
    // charged and then refused by the decoder keeps its charge.
    if (!bmp || !canvas.spend(pixels)) return std::nullopt;
    DecodeLimits limits;
    limits.maxWidth = kMaxDibSide;
    limits.maxHeight = kMaxDibSide;
    limits.maxPixels = kMaxDibPixels;
    Result<Picture> picture = DecodeBmp(*bmp, limits);
    if (!picture) return std::nullopt;
    return std::move(picture.value().image);
}

}  // namespace gw::iconfile
