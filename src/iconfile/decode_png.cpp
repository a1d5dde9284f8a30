// PNG through libspng.
#include <spng.h>

#include <memory>
#include <string>

#include "iconfile/decode.h"

namespace gw::iconfile {
namespace {

struct CtxDeleter {
    void operator()(spng_ctx* ctx) const { spng_ctx_free(ctx); }
};

// Deflate expands at most about 1032 to 1, so rows that would need more
// compressed data than the file holds are refused before any pixels are
// allocated: a few bytes can then never claim a picture of gigabytes.
constexpr std::uint64_t kMaxDeflateRatio = 1040;

std::uint64_t ChannelsOf(std::uint8_t colourType) {
    switch (colourType) {
        case 0: return 1;  // gray
        case 2: return 3;  // RGB
        case 3: return 1;  // palette index
        case 4: return 2;  // gray and alpha
        case 6: return 4;  // RGBA
        default: return 4;
    }
}

}  // namespace

Result<Picture> DecodePng(ByteSpan data, const DecodeLimits& limits) {
    std::unique_ptr<spng_ctx, CtxDeleter> ctx(spng_ctx_new(0));
    if (!ctx) return MakeError("PNG", "out of memory");
    spng_set_image_limits(ctx.get(), limits.maxWidth, limits.maxHeight);
    // Ancillary chunks (text, ICC profiles) are not needed: keep them small.
    spng_set_chunk_limits(ctx.get(), std::size_t{1} << 26, std::size_t{1} << 26);
    spng_set_png_buffer(ctx.get(), data.data(), data.size());

    spng_ihdr ihdr{};
    if (int err = spng_get_ihdr(ctx.get(), &ihdr); err != 0) return MakeError("PNG header", spng_strerror(err));
    if (Status s = CheckDimensions(ihdr.width, ihdr.height, limits, "PNG header"); !s) return s.error();
    const std::uint64_t rowBits = std::uint64_t{ihdr.width} * ChannelsOf(ihdr.color_type) * ihdr.bit_depth;
    const std::uint64_t rawBytes = ((rowBits + 7) / 8 + 1) * ihdr.height;
    if (rawBytes / kMaxDeflateRatio > data.size()) {
        return MakeError("PNG data", "a " + std::to_string(ihdr.width) + "x" + std::to_string(ihdr.height) +
                                         " image cannot fit in " + std::to_string(data.size()) + " bytes");
    }
    std::size_t size = 0;
    if (int err = spng_decoded_image_size(ctx.get(), SPNG_FMT_RGBA8, &size); err != 0) {
        return MakeError("PNG header", spng_strerror(err));
    }

    Picture picture;
    picture.format = PictureFormat::Png;
    picture.bitCount = static_cast<int>(ChannelsOf(ihdr.color_type)) * ihdr.bit_depth;
    const int w = static_cast<int>(ihdr.width), h = static_cast<int>(ihdr.height);
    picture.image = core::Image(w, h);
    picture.mask.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
    auto takeRow = [&picture, w](int y, const std::uint8_t* rgba) {
        const std::size_t first = static_cast<std::size_t>(y) * static_cast<std::size_t>(w);
        core::Color* px = picture.image.data() + first;
        std::uint8_t* mask = picture.mask.data() + first;
        for (int x = 0; x < w; ++x, rgba += 4) {
            if (rgba[3] < 128) {
                mask[x] = 1;  // colour bits stay black
            } else {
                px[x] = core::Rgb(rgba[0], rgba[1], rgba[2]);
            }
        }
    };
    const std::size_t rowBytes = size / static_cast<std::size_t>(h);
    if (ihdr.interlace_method == SPNG_INTERLACE_NONE) {
        // Row by row: a picture of many megapixels never needs a second
        // full-size buffer.
        if (int err = spng_decode_image(ctx.get(), nullptr, 0, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS | SPNG_DECODE_PROGRESSIVE);
            err != 0) {
            return MakeError("PNG data", spng_strerror(err));
        }
        std::vector<std::uint8_t> row(rowBytes);
        for (int y = 0; y < h; ++y) {
            // The last row reports the end of the image.
            const int err = spng_decode_row(ctx.get(), row.data(), row.size());
            if (err != 0 && (err != SPNG_EOI || y != h - 1)) return MakeError("PNG data", spng_strerror(err));
            takeRow(y, row.data());
        }
    } else {
        std::vector<std::uint8_t> rgba(size);
        if (int err = spng_decode_image(ctx.get(), rgba.data(), rgba.size(), SPNG_FMT_RGBA8, SPNG_DECODE_TRNS); err != 0) {
            return MakeError("PNG data", spng_strerror(err));
        }
        for (int y = 0; y < h; ++y) takeRow(y, rgba.data() + static_cast<std::size_t>(y) * rowBytes);
    }
    return picture;
}

}  // namespace gw::iconfile
