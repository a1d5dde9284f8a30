// Encoding and decoding a 64 x 64 icon at each depth.
#include <benchmark/benchmark.h>

#include "iconfile/decode.h"
#include "iconfile/write_icon.h"

namespace {

using gw::core::Image;
using gw::core::kDefaultTransparent;

// Many distinct colours (worst case for the nearest-colour memo) and some
// transparent pixels.
Image BenchImage() {
    // Pixels where (x + y) % 9 == 0 become transparent, such as (0, 0) and (4, 5). All other
    // pixels take a gradient like Sample's.
    Image image(64, 64);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            image.setPixel(x, y, (x + y) % 9 == 0 ? kDefaultTransparent
                                                  : gw::core::Rgb(x * 4, y * 4, (x * y) & 0xFF));
        }
    }
    return image;
}

void BM_Encode(benchmark::State& state) {
    const Image image = BenchImage();
    // The depth comes from the Arg list (1, 4, 8 or 24), and each iteration encodes the same image
    // again.
    const int depth = static_cast<int>(state.range(0));
    for (auto _ : state) {
        auto bytes = gw::iconfile::WriteIconFile(image, kDefaultTransparent, depth);
        benchmark::DoNotOptimize(bytes);
    }
}

void BM_Decode(benchmark::State& state) {
    // The file is encoded once, outside the timed loop, and value() relies on that encoding
    // succeeding.
    const auto bytes = gw::iconfile::WriteIconFile(BenchImage(), kDefaultTransparent, static_cast<int>(state.range(0))).value();
    for (auto _ : state) {
        auto picture = gw::iconfile::DecodeIcon(bytes);
        benchmark::DoNotOptimize(picture);
    }
    // Iterations times the encoded file size gives the decode throughput in file bytes.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

BENCHMARK(BM_Encode)->Arg(1)->Arg(4)->Arg(8)->Arg(24);
BENCHMARK(BM_Decode)->Arg(1)->Arg(4)->Arg(8)->Arg(24);

}  // namespace
