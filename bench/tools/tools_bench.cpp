// Cost of the pointer handlers' logic per event: one pencil move (stamp,
// read-outs, and the widget rectangles of the touched cells) and a flood fill.
#include <benchmark/benchmark.h>

#include "tools/fill.h"
#include "tools/pointer_controller.h"

namespace {

using namespace gw;

void BM_PencilMove(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    const int width = static_cast<int>(state.range(1));
    core::Image image(size, size, core::kDefaultTransparent);
    tools::PointerController ctl(image);
    ctl.setReadoutTexts({"Pointer position", "Color: ", "(X,Y) is"});
    ctl.settings().brushRadius = width - 1;
    const core::GridGeometry g = ctl.geometry();
    ctl.press(tools::PointerEvent{tools::kLeftButton, 5, 5});
    int step = 0;
    for (auto _ : state) {
        step = (step + 7) % g.scaleWidth();
        const tools::PointerResult r =
            ctl.move(tools::PointerEvent{tools::kLeftButton, static_cast<double>(step), static_cast<double>(g.scaleHeight() - step)});
        long area = 0;
        if (r.stamped) {
            const core::IntRect& c = r.stamped->cells;
            for (int y = c.y0; y < c.y1; ++y)
                for (int x = c.x0; x < c.x1; ++x) {
                    const core::IntRect px = g.cellInterior(x, y);
                    area += px.width() * px.height();
                }
        }
        benchmark::DoNotOptimize(area);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_PencilMove)->ArgNames({"size", "brush"})->Args({32, 1})->Args({32, 5})->Args({64, 1})->Args({64, 5});

void BM_FloodFill64(benchmark::State& state) {
    core::Image image(64, 64, 0);
    for (int x = 0; x < 64; x += 3) image.setPixel(x, 31, 0xFFFFFF);  // a dotted wall to go around
    core::Color fill = 1;
    for (auto _ : state) {
        fill ^= 3;  // alternate between two colours so each fill repaints everything
        benchmark::DoNotOptimize(tools::FloodFill(image, 1, 1, fill));
    }
}
BENCHMARK(BM_FloodFill64);

}  // namespace
