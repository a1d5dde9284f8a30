// PNG through libspng.
#include <spng.h>

#include <memory>
#include <string>

#include "iconfile/decode.h"
#include "iconfile/probe.h"

namespace gw::iconfile {
namespace {

struct CtxDeleter {
    void operator()(spng_ctx* ctx) const { spng_ctx_free(ctx); }
};

// libspng's error `err` as an Error: data that ends early means a file cut
// short, sizes past the limits set below a picture too large.
Error PngError(const char* field, int err) {
    ErrorKind kind = ErrorKind::Damaged;
    switch (err) {
        case SPNG_IO_EOF:
        case SPNG_IO_ERROR:
        case SPNG_EIO:
        case SPNG_EOF:
        case SPNG_EIDAT_TOO_SHORT: kind = ErrorKind::CutShort; break;
        case SPNG_EUSER_WIDTH:
        case SPNG_EUSER_HEIGHT:
        case SPNG_ECHUNK_LIMITS:
        case SPNG_EMEM: kind = ErrorKind::TooLarge; break;
        default: break;
    }
    return MakeError(kind, field, spng_strerror(err));
}

}  // namespace

Result<Picture> DecodePng(ByteSpan data, const DecodeLimits& limits) {
    Result<PictureProbe> probe = ProbePng(data, limits);
    if (!probe) return probe.error();
    std::unique_ptr<spng_ctx, CtxDeleter> ctx(spng_ctx_new(0));
    if (!ctx) return MakeError(ErrorKind::SystemFailure, "PNG", "out of memory");
    spng_set_image_limits(ctx.get(), limits.maxWidth, limits.maxHeight);
    // Ancillary chunks (text, ICC profiles) are not needed: keep them small.
    spng_set_chunk_limits(ctx.get(), std::size_t{1} << 26, std::size_t{1} << 26);
    spng_set_png_buffer(ctx.get(), data.data(), data.size());

    spng_ihdr ihdr{};
    if (int err = spng_get_ihdr(ctx.get(), &ihdr); err != 0) return PngError("PNG header", err);
    std::size_t size = 0;
    if (int err = spng_decoded_image_size(ctx.get(), SPNG_FMT_RGBA8, &size); err != 0) {
        return PngError("PNG header", err);
    }
    const int w = probe->width, h = probe->height;
    const std::size_t n = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
    if (size != 4 * n) return MakeError("PNG header", "the decoder sees another size than the header says");

    Picture picture;
    picture.format = PictureFormat::Png;
    picture.bitCount = probe->bitCount;
    picture.image = core::Image(w, h);
    picture.mask.assign(n, 0);
    // Files with an alpha channel or a transparency chunk keep straight
    // colour and alpha; in the others every pixel is opaque anyway.
    const bool keepAlpha = probe->alpha == AlphaUse::Alpha;
    if (keepAlpha) picture.alpha.resize(n);
    auto takeRow = [&picture, w, keepAlpha](int y, const std::uint8_t* rgba) {
        const std::size_t first = static_cast<std::size_t>(y) * static_cast<std::size_t>(w);
        core::Color* px = picture.image.data() + first;
        std::uint8_t* mask = picture.mask.data() + first;
        std::uint8_t* alpha = keepAlpha ? picture.alpha.data() + first : nullptr;
        for (int x = 0; x < w; ++x, rgba += 4) {
            px[x] = core::Rgb(rgba[0], rgba[1], rgba[2]);
            if (alpha != nullptr) alpha[x] = rgba[3];
            if (rgba[3] < 128) mask[x] = 1;
        }
    };
    const std::size_t rowBytes = 4 * static_cast<std::size_t>(w);
    if (ihdr.interlace_method == SPNG_INTERLACE_NONE) {
        // Row by row: a picture of many megapixels never needs a second
        // full-size buffer.
        if (int err = spng_decode_image(ctx.get(), nullptr, 0, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS | SPNG_DECODE_PROGRESSIVE);
            err != 0) {
            return PngError("PNG data", err);
        }
        std::vector<std::uint8_t> row(rowBytes);
        for (int y = 0; y < h; ++y) {
            // The last row reports the end of the image.
            const int err = spng_decode_row(ctx.get(), row.data(), row.size());
            if (err != 0 && (err != SPNG_EOI || y != h - 1)) return PngError("PNG data", err);
            takeRow(y, row.data());
        }
    } else {
        std::vector<std::uint8_t> rgba(size);
        if (int err = spng_decode_image(ctx.get(), rgba.data(), rgba.size(), SPNG_FMT_RGBA8, SPNG_DECODE_TRNS); err != 0) {
            return PngError("PNG data", err);
        }
        for (int y = 0; y < h; ++y) takeRow(y, rgba.data() + static_cast<std::size_t>(y) * rowBytes);
    }
    return picture;
}

}  // namespace gw::iconfile
