// Each filter and transform on a whole 64 x 64 image; blur and sharpen also
// on a 256 x 256 image with alpha, whose blocks all take the premultiplied path.
#include <benchmark/benchmark.h>

#include "effects/filters.h"
#include "effects/transforms.h"

namespace {

using namespace gw;

// Fills a 64 x 64 gradient: red is x * 4 (0..252), green is y * 4, and blue is the low byte of x *
// y, so pixel (10, 20) becomes Rgb(40, 80, 200).
core::Image Sample() {
    core::Image img(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) img.setPixel(x, y, core::Rgb(x * 4, y * 4, (x * y) & 0xFF));
    return img;
}

// Every pixel partly transparent, alpha 1..255.
core::Image AlphaSample256() {
    // Red and green take x and y directly across 0..255. Alpha is 1 + (x + y) % 255, so (200, 100)
    // gets 1 + 45 = 46.
    core::Image img(256, 256);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) img.setPixel(x, y, core::Rgba(x, y, (x * y) & 0xFF, 1 + (x + y) % 255));
    return img;
}

// The image is taken by value and filtered in place, so each iteration works on the previous
// iteration's output. The whole-image region is computed once, before timing starts.
template <class Filter>
void RunFilter(benchmark::State& state, Filter filter, core::Image img = Sample()) {
    const effects::Region whole = effects::WholeImage(img);
    for (auto _ : state) {
        filter(img, whole);
        benchmark::DoNotOptimize(img.data());
    }
}

// Each lambda adapts an effect to the (Image&, Region) call that RunFilter makes. Inverse and
// Sharpen also get the default transparent colour.
void BM_Gray64(benchmark::State& s) { RunFilter(s, [](core::Image& i, const effects::Region& r) { effects::Gray(i, r); }); }
void BM_Inverse64(benchmark::State& s) {
    RunFilter(s, [](core::Image& i, const effects::Region& r) { effects::Inverse(i, r, core::kDefaultTransparent); });
}
void BM_Blur64(benchmark::State& s) { RunFilter(s, [](core::Image& i, const effects::Region& r) { effects::Blur(i, r); }); }
void BM_Sharpen64(benchmark::State& s) {
    RunFilter(s, [](core::Image& i, const effects::Region& r) { effects::Sharpen(i, r, core::kDefaultTransparent); });
}
BENCHMARK(BM_Gray64);
BENCHMARK(BM_Inverse64);
BENCHMARK(BM_Blur64);
BENCHMARK(BM_Sharpen64);
void BM_BlurAlpha256(benchmark::State& s) {
    RunFilter(s, [](core::Image& i, const effects::Region& r) { effects::Blur(i, r); }, AlphaSample256());
}
void BM_SharpenAlpha256(benchmark::State& s) {
    // Sharpen here gets std::nullopt in place of a transparent colour, unlike the 64 x 64 run.
    RunFilter(
        s, [](core::Image& i, const effects::Region& r) { effects::Sharpen(i, r, std::nullopt); }, AlphaSample256());
}
BENCHMARK(BM_BlurAlpha256);
BENCHMARK(BM_SharpenAlpha256);

// Each result is assigned back to img, so every iteration transforms the previous output rather
// than a fresh sample.
template <class Transform>
void RunTransform(benchmark::State& state, Transform t) {
    core::Image img = Sample();
    for (auto _ : state) {
        img = t(img);
        benchmark::DoNotOptimize(img.data());
    }
}
// The effect functions are passed directly, so Transform is deduced as a function pointer.
void BM_FlipHorizontal64(benchmark::State& s) { RunTransform(s, effects::FlipHorizontal); }
void BM_RotatePlus90_64(benchmark::State& s) { RunTransform(s, effects::RotatePlus90); }
void BM_ShiftLeft64(benchmark::State& s) { RunTransform(s, effects::ShiftLeft); }
BENCHMARK(BM_FlipHorizontal64);
BENCHMARK(BM_RotatePlus90_64);
BENCHMARK(BM_ShiftLeft64);

}  // namespace
