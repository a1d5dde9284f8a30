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

// The signature (8 bytes) and the whole IHDR chunk (25 bytes).
constexpr std::size_t kPngHeaderBytes = 33;

}  // namespace

Result<Picture> DecodePng(ByteSpan data, const DecodeLimits& limits) {
    std::unique_ptr<spng_ctx, CtxDeleter> ctx(spng_ctx_new(0));
    if (!ctx) return MakeError("PNG", "out of memory");
    spng_set_image_limits(ctx.get(), limits.maxWidth, limits.maxHeight);
    // Ancillary chunks (text, ICC profiles) are not needed: keep them small.
    spng_set_chunk_limits(ctx.get(), std::size_t{1} << 26, std::size_t{1} << 26);
    // libspng calls a missing header an internal error; it is a file cut short.
    if (data.size() < kPngHeaderBytes) {
        return MakeError(ErrorKind::CutShort, "PNG header",
                         "file is " + std::to_string(data.size()) + " bytes, shorter than the 33-byte header");
    }
    spng_set_png_buffer(ctx.get(), data.data(), data.size());

    spng_ihdr ihdr{};
    if (int err = spng_get_ihdr(ctx.get(), &ihdr); err != 0) return PngError("PNG header", err);
    if (Status s = CheckDimensions(ihdr.width, ihdr.height, limits, "PNG header"); !s) return s.error();
    const std::uint64_t rowBits = std::uint64_t{ihdr.width} * ChannelsOf(ihdr.color_type) * ihdr.bit_depth;
    const std::uint64_t rawBytes = ((rowBits + 7) / 8 + 1) * ihdr.height;
    if (rawBytes / kMaxDeflateRatio > data.size()) {
        return MakeError(ErrorKind::CutShort, "PNG data", "a " + std::to_string(ihdr.width) + "x" + std::to_string(ihdr.height) +
                                         " image cannot fit in " + std::to_string(data.size()) + " bytes");
    }
    std::size_t size = 0;
    if (int err = spng_decoded_image_size(ctx.get(), SPNG_FMT_RGBA8, &size); err != 0) {
        return PngError("PNG header", err);
    }
    std::vector<std::uint8_t> rgba(size);
    if (int err = spng_decode_image(ctx.get(), rgba.data(), rgba.size(), SPNG_FMT_RGBA8, SPNG_DECODE_TRNS); err != 0) {
        return PngError("PNG data", err);
    }

    Picture picture;
    picture.format = PictureFormat::Png;
    picture.bitCount = static_cast<int>(ChannelsOf(ihdr.color_type)) * ihdr.bit_depth;
    const int w = static_cast<int>(ihdr.width), h = static_cast<int>(ihdr.height);
    picture.image = core::Image(w, h);
    const std::size_t n = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
    picture.mask.assign(n, 0);
    core::Color* px = picture.image.data();
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint8_t* p = rgba.data() + 4 * i;
        if (p[3] < 128) {
            picture.mask[i] = 1;  // colour bits stay black
        } else {
            px[i] = core::Rgb(p[0], p[1], p[2]);
        }
    }
    return picture;
}

}  // namespace gw::iconfile
