// The grid redraw, the size change and the undo history at the largest icon size.
#include <benchmark/benchmark.h>

#include "core/document.h"
#include "core/grid_render.h"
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
        RenderGrid(doc.image(), doc.geometry(), doc.gridBackground(), grid);
        benchmark::DoNotOptimize(grid.data());
    }
}
BENCHMARK(BM_RenderGrid64);

void BM_Resize32To64(benchmark::State& state) {
    const Image source = Busy(32, 32, 16);
    for (auto _ : state) benchmark::DoNotOptimize(ResizeNearest(source, 64, 64));
}
BENCHMARK(BM_Resize32To64);

// Pushes of whole-image changes (every pixel differs from the state before).
// Arg: colours in the image (16 for a typical icon, 4096 for a photo-like one).
void BM_PushSnapshot64(benchmark::State& state) {
    const Image images[2] = {Busy(64, 64, static_cast<int>(state.range(0))), Busy(64, 64, 3)};
    UndoHistory history;
    std::size_t next = 0;
    for (auto _ : state) history.push(images[next++ % 2]);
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

// History bytes one pencil stroke adds: a stroke from corner to corner (the
// longest straight one) on an image of side Arg, stored at 32 bits with
// alpha, one undo step each. Budgets: 1 KiB at 32, 64 KiB at 256.
void BM_PencilStrokeHistoryBytes(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    Document doc;
    IconFamily family;
    FamilyImage image = EmptyFamilyImage(side, side, StoredForm::Bits32);
    for (std::size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = static_cast<FamilyPixel>(i * 2654435761u);
    family.append(std::move(image));
    doc.setFamily(std::move(family), 0);
    doc.pushUndo();
    const std::size_t start = doc.history().bytes();
    Color colour = 1;
    for (auto _ : state) {
        for (int i = 0; i < side; ++i) doc.image().setPixel(i, i, colour);
        doc.pushUndo();
        ++colour;
    }
    const double strokes = static_cast<double>(doc.history().undoCount() - 1);
    state.counters["bytes/stroke"] = benchmark::Counter(static_cast<double>(doc.history().bytes() - start) / strokes);
}
BENCHMARK(BM_PencilStrokeHistoryBytes)->Arg(32)->Arg(256);

}  // namespace
