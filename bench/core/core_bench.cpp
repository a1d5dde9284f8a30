// The grid redraw, the size change and the undo history at the largest icon size.
#include <benchmark/benchmark.h>

#include "core/document.h"
#include "core/resize.h"

using namespace gw::core;

namespace {

Image Busy(int w, int h, int colours) {
    Image image(w, h);
    for (int i = 0; i < w * h; ++i) image.data()[i] = static_cast<Color>((i * 2654435761u) % static_cast<unsigned>(colours)) * 0x010203u;
    return image;
}

void BM_RenderGrid64(benchmark::State& state) {
    Document doc;
    doc.setPicture(Busy(64, 64, 16));
    Image grid;
    for (auto _ : state) {
        doc.renderGrid(grid);
        benchmark::DoNotOptimize(grid.data());
    }
}
BENCHMARK(BM_RenderGrid64);

void BM_Resize32To64(benchmark::State& state) {
    const Image source = Busy(32, 32, 16);
    for (auto _ : state) benchmark::DoNotOptimize(ResizeNearest(source, 64, 64));
}
BENCHMARK(BM_Resize32To64);

// Arg: colours in the image (16 for a typical icon, 4096 for a photo-like one).
void BM_PushSnapshot64(benchmark::State& state) {
    const Image image = Busy(64, 64, static_cast<int>(state.range(0)));
    UndoHistory history;
    for (auto _ : state) history.push(image);
    state.counters["bytes/push"] = benchmark::Counter(static_cast<double>(history.bytes()) / static_cast<double>(history.undoCount()));
}
BENCHMARK(BM_PushSnapshot64)->Arg(16)->Arg(256)->Arg(4096);

void BM_Undo64(benchmark::State& state) {
    Document doc;
    doc.setPicture(Busy(64, 64, static_cast<int>(state.range(0))));
    doc.pushUndo();
    doc.pushUndo();
    for (auto _ : state) {
        doc.undo();
        doc.redo();
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_Undo64)->Arg(16)->Arg(4096);

}  // namespace
