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

}  // namespace

Result<Picture> DecodePng(ByteSpan data, const DecodeLimits& limits) {
    Result<PictureProbe> probe = ProbePng(data, limits);
    if (!probe) return probe.error();
    std::unique_ptr<spng_ctx, CtxDeleter> ctx(spng_ctx_new(0));
    if (!ctx) return MakeError("PNG", "out of memory");
    spng_set_image_limits(ctx.get(), limits.maxWidth, limits.maxHeight);
    // Ancillary chunks (text, ICC profiles) are not needed: keep them small.
    spng_set_chunk_limits(ctx.get(), std::size_t{1} << 26, std::size_t{1} << 26);
    spng_set_png_buffer(ctx.get(), data.data(), data.size());

    spng_ihdr ihdr{};
    if (int err = spng_get_ihdr(ctx.get(), &ihdr); err != 0) return MakeError("PNG header", spng_strerror(err));
    std::size_t size = 0;
    if (int err = spng_decoded_image_size(ctx.get(), SPNG_FMT_RGBA8, &size); err != 0) {
        return MakeError("PNG header", spng_strerror(err));
    }
    const int w = probe->width, h = probe->height;
    const std::size_t n = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
    if (size != 4 * n) return MakeError("PNG header", "the decoder sees another size than the header says");
    std::vector<std::uint8_t> rgba(size);
    if (int err = spng_decode_image(ctx.get(), rgba.data(), rgba.size(), SPNG_FMT_RGBA8, SPNG_DECODE_TRNS); err != 0) {
        return MakeError("PNG data", spng_strerror(err));
    }

    Picture picture;
    picture.format = PictureFormat::Png;
    picture.bitCount = probe->bitCount;
    picture.image = core::Image(w, h);
    picture.mask.assign(n, 0);
    // Files with an alpha channel or a transparency chunk keep straight
    // colour and alpha; in the others every pixel is opaque anyway.
    const bool keepAlpha = probe->alpha == AlphaUse::Alpha;
    if (keepAlpha) picture.alpha.resize(n);
    core::Color* px = picture.image.data();
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint8_t* p = rgba.data() + 4 * i;
        px[i] = core::Rgb(p[0], p[1], p[2]);
        if (keepAlpha) picture.alpha[i] = p[3];
        if (p[3] < 128) picture.mask[i] = 1;
    }
    return picture;
}

}  // namespace gw::iconfile
