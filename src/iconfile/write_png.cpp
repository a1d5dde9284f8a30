/*
 * Encodes an RGBA image as an 8-bit truecolour-with-alpha PNG in memory with libspng. The pixels
 * are repacked into red, green, blue, alpha bytes and the header is set. The image is then encoded
 * in one finalising call, and the library's output buffer is copied into the returned bytes.
 * PngEffort only tunes the deflate and filter options before encoding; Small keeps the library's
 * defaults.
 */
#include "iconfile/write_png.h"

#include <spng.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace gw::iconfile {
namespace {

// Frees the context on every return path.
struct CtxDeleter {
    void operator()(spng_ctx* ctx) const { spng_ctx_free(ctx); }
};

Error SpngError(const char* what, int err) { return MakeError("PNG", std::string(what) + ": " + spng_strerror(err)); }

}  // namespace

Result<Bytes> WritePngFile(const RgbaImage& image, PngEffort effort) {
    // Checked before any context is made.
    if (image.width < 1 || image.height < 1) return MakeError("PNG", "an image needs at least one pixel");
    std::unique_ptr<spng_ctx, CtxDeleter> ctx(spng_ctx_new(SPNG_CTX_ENCODER));
    if (!ctx) return MakeError("PNG", "out of memory");
    spng_set_option(ctx.get(), SPNG_ENCODE_TO_BUFFER, 1);
    if (effort == PngEffort::Quick) {
        // Most icon images are a few kilobytes: a window and hash table sized
        // for them spare zlib clearing and filling 256 KiB per image.
        const std::uint64_t rowBytes = std::uint64_t{4} * static_cast<std::uint32_t>(image.width) + 1;
        const std::uint64_t filtered = rowBytes * static_cast<std::uint32_t>(image.height);
        // The window is the smallest power of two from 2^9 to 2^15 that covers the filtered data,
        // where each row carries one filter byte. A 16x16 image gives 65 x 16 = 1040 bytes and 11
        // bits; 256x256 gets the full 15.
        int windowBits = 9;
        while (windowBits < 15 && (std::uint64_t{1} << windowBits) < filtered) ++windowBits;
        spng_set_option(ctx.get(), SPNG_IMG_WINDOW_BITS, windowBits);
        spng_set_option(ctx.get(), SPNG_IMG_MEM_LEVEL, 6);
        spng_set_option(ctx.get(), SPNG_IMG_COMPRESSION_LEVEL, 3);
        spng_set_option(ctx.get(), SPNG_FILTER_CHOICE,
                        SPNG_FILTER_CHOICE_SUB | SPNG_FILTER_CHOICE_UP | SPNG_FILTER_CHOICE_PAETH);
    }
    if (effort == PngEffort::Fast) {
        spng_set_option(ctx.get(), SPNG_IMG_COMPRESSION_LEVEL, 1);
        spng_set_option(ctx.get(), SPNG_FILTER_CHOICE, SPNG_FILTER_CHOICE_SUB);
    }
    spng_ihdr ihdr{};
    ihdr.width = static_cast<std::uint32_t>(image.width);
    ihdr.height = static_cast<std::uint32_t>(image.height);
    ihdr.bit_depth = 8;
    ihdr.color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA;
    if (int err = spng_set_ihdr(ctx.get(), &ihdr); err != 0) return SpngError("header", err);

    // Repacked because the library takes bytes in red, green, blue, alpha order, and Rgba is read
    // only through accessors.
    Bytes rgba(image.pixels.size() * 4);
    for (std::size_t i = 0; i < image.pixels.size(); ++i) {
        const Rgba p = image.pixels[i];
        rgba[4 * i] = static_cast<std::uint8_t>(core::Red(p));
        rgba[4 * i + 1] = static_cast<std::uint8_t>(core::Green(p));
        rgba[4 * i + 2] = static_cast<std::uint8_t>(core::Blue(p));
        rgba[4 * i + 3] = static_cast<std::uint8_t>(AlphaOf(p));
    }
    if (int err = spng_encode_image(ctx.get(), rgba.data(), rgba.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE); err != 0) {
        return SpngError("encoding", err);
    }
    std::size_t size = 0;
    int err = 0;
    void* buffer = spng_get_png_buffer(ctx.get(), &size, &err);
    if (buffer == nullptr) return SpngError("encoding", err);
    const auto* begin = static_cast<const std::uint8_t*>(buffer);
    Bytes out(begin, begin + size);
    std::free(buffer);  // the buffer is the caller's, from the context's allocator (malloc)
    return out;
}

}  // namespace gw::iconfile
