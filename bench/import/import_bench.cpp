// Opening and fitting a very large picture for import. Budget: an
// 8000 x 8000 picture opens (decode, draw over the transparent colour) in
// under a second, and a double click (both previews of the whole picture)
// takes well under half a second.
#include <benchmark/benchmark.h>
#include <spng.h>

#include <cstdlib>
#include <vector>

#include "iconfile/decode.h"
#include "import/fitting.h"

namespace {

using gw::core::kDefaultTransparent;

constexpr int kSide = 8000;

// A photo-like picture: gradients with a few bits of noise in every
// channel (about 90 MiB of PNG; pure noise would be the worst case).
gw::iconfile::Bytes LargePng() {
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(kSide) * kSide * 3);
    std::uint32_t seed = 1;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            seed = seed * 1664525u + 1013904223u;
            std::uint8_t* p = rgb.data() + (static_cast<std::size_t>(y) * kSide + x) * 3;
            p[0] = static_cast<std::uint8_t>(x * 255 / kSide ^ (seed >> 27));
            p[1] = static_cast<std::uint8_t>(y * 255 / kSide ^ (seed >> 28));
            p[2] = static_cast<std::uint8_t>((x + y) * 255 / (2 * kSide) ^ (seed >> 26));
        }
    spng_ctx* ctx = spng_ctx_new(SPNG_CTX_ENCODER);
    spng_set_option(ctx, SPNG_ENCODE_TO_BUFFER, 1);
    spng_set_option(ctx, SPNG_IMG_COMPRESSION_LEVEL, 1);
    spng_ihdr ihdr{};
    ihdr.width = ihdr.height = kSide;
    ihdr.bit_depth = 8;
    ihdr.color_type = SPNG_COLOR_TYPE_TRUECOLOR;
    spng_set_ihdr(ctx, &ihdr);
    spng_encode_image(ctx, rgb.data(), rgb.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE);
    std::size_t len = 0;
    int err = 0;
    auto* buffer = static_cast<std::uint8_t*>(spng_get_png_buffer(ctx, &len, &err));
    spng_ctx_free(ctx);
    gw::iconfile::Bytes bytes(buffer, buffer + len);
    std::free(buffer);
    return bytes;
}

void BM_OpenLargePng(benchmark::State& state) {
    const gw::iconfile::Bytes png = LargePng();
    for (auto _ : state) {
        auto picture = gw::iconfile::DecodePng(png);
        gw::core::Image image = gw::iconfile::ComposeOver(std::move(picture.value()), kDefaultTransparent);
        benchmark::DoNotOptimize(image.data());
    }
    state.counters["MiB"] = static_cast<double>(png.size()) / (1 << 20);
}

void BM_FitWholeLargePicture(benchmark::State& state) {
    gw::core::Image picture(kSide, kSide);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) picture.setPixel(x, y, gw::core::Rgb(x & 0xFF, y & 0xFF, (x ^ y) & 0x7F));
    const gw::import::PixelArea all{0, 0, kSide, kSide};
    for (auto _ : state) {
        auto fill = gw::import::FillPreview(picture, all, 64, 64, kDefaultTransparent);
        auto ratio = gw::import::RatioPreview(picture, all, 64, 64, kDefaultTransparent);
        benchmark::DoNotOptimize(fill.data());
        benchmark::DoNotOptimize(ratio.data());
    }
}

BENCHMARK(BM_OpenLargePng)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_FitWholeLargePicture)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
