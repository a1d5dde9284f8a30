// What taking a program's icon and drawing a metafile cost, on ordinary
// files and on the worst a hostile file can ask for. Budget: a hostile file
// is refused in well under a second.
#include <benchmark/benchmark.h>

#include <string>

#include "core/file_read.h"
#include "iconfile/decode.h"
#include "peicon/best_fit.h"
#include "peicon/pe_file.h"

namespace {

using gw::iconfile::Bytes;

// A placeable metafile of one unit a pixel (96 units an inch) with `records`.
Bytes Metafile(int width, int height, const Bytes& records, std::uint32_t largest) {
    Bytes out;
    gw::iconfile::AppendU32(out, 0x9AC6CDD7);
    for (int v : {0, 0, 0, width, height, 96}) gw::iconfile::AppendU16(out, static_cast<std::uint16_t>(v));
    gw::iconfile::AppendU32(out, 0);
    gw::iconfile::AppendU16(out, 0);
    for (int v : {1, 9, 0x300}) gw::iconfile::AppendU16(out, static_cast<std::uint16_t>(v));
    gw::iconfile::AppendU32(out, static_cast<std::uint32_t>((18 + records.size()) / 2));
    gw::iconfile::AppendU16(out, 2);
    gw::iconfile::AppendU32(out, largest);
    gw::iconfile::AppendU16(out, 0);
    out.insert(out.end(), records.begin(), records.end());
    return out;
}

void Record(Bytes& out, std::uint16_t function, std::initializer_list<int> words) {
    gw::iconfile::AppendU32(out, static_cast<std::uint32_t>(3 + words.size()));
    gw::iconfile::AppendU16(out, function);
    for (int w : words) gw::iconfile::AppendU16(out, static_cast<std::uint16_t>(w & 0xFFFF));
}

Bytes PenAndBrush() {
    Bytes r;
    Record(r, 0x02FA, {0, 2, 0, 0, 0});    // a 2-unit black pen
    Record(r, 0x02FC, {0, 0x00FF, 0, 0});  // a red brush
    Record(r, 0x012D, {0});
    Record(r, 0x012D, {1});
    return r;
}

// Clip art of 300 x 200: 200 ellipses and rectangles and a 50-point polygon.
void BM_WmfClipArt(benchmark::State& state) {
    Bytes r = PenAndBrush();
    for (int i = 0; i < 100; ++i) {
        Record(r, 0x0418, {20 + i, 30 + 2 * i, i, 2 * i});
        Record(r, 0x041B, {199 - i, 299 - i, 150 - i, 250 - 2 * i});
    }
    Bytes polygon;
    gw::iconfile::AppendU32(polygon, 4 + 2 * 50);
    gw::iconfile::AppendU16(polygon, 0x0324);
    gw::iconfile::AppendU16(polygon, 50);
    for (int i = 0; i < 50; ++i) {
        gw::iconfile::AppendU16(polygon,
                                static_cast<std::uint16_t>(150 + (i % 2 ? 140 : 60) * (i % 4 < 2 ? 1 : -1) / 2));
        gw::iconfile::AppendU16(polygon, static_cast<std::uint16_t>(i * 4));
    }
    r.insert(r.end(), polygon.begin(), polygon.end());
    const Bytes file = Metafile(300, 200, r, 104);
    for (auto _ : state) benchmark::DoNotOptimize(gw::iconfile::DecodeWmf(file));
}

// The worst: every record covers the largest picture, until the work budget ends it.
void BM_WmfHostileWork(benchmark::State& state) {
    Bytes r = PenAndBrush();
    for (int i = 0; i < 400; ++i) Record(r, 0x041B, {32000, 32000, -32000, -32000});
    const Bytes file = Metafile(1024, 1024, r, 7);
    for (auto _ : state) {
        const auto picture = gw::iconfile::DecodeWmf(file);
        if (picture.ok()) state.SkipWithError("the budget did not stop it");
    }
}

// One PolyPolygon record of 16 million points (64 MB): its points are
// charged to the work budget, and refused, before any is stored.
void BM_WmfHostilePoints(benchmark::State& state) {
    constexpr std::size_t kPolygons = 256, kPointsEach = 65535;
    Bytes r = PenAndBrush();
    const std::size_t words = 1 + kPolygons + 2 * kPolygons * kPointsEach;
    gw::iconfile::AppendU32(r, static_cast<std::uint32_t>(3 + words));
    gw::iconfile::AppendU16(r, 0x0538);
    gw::iconfile::AppendU16(r, kPolygons);
    for (std::size_t i = 0; i < kPolygons; ++i) gw::iconfile::AppendU16(r, kPointsEach);
    r.resize(r.size() + 4 * kPolygons * kPointsEach, 0);
    const Bytes file = Metafile(1024, 1024, r, static_cast<std::uint32_t>(3 + words));
    for (auto _ : state) {
        const auto picture = gw::iconfile::DecodeWmf(file);
        if (picture.ok() || picture.error().message().find("more work") == std::string::npos)
            state.SkipWithError("the points were not refused by the work budget");
    }
}

void BM_ProgramIcon(benchmark::State& state) {
    const auto bytes = gw::core::ReadWholeFile(std::string(GW_SOURCE_DIR) + "/fuzz/corpus/pe/resources64.dll");
    if (!bytes) return state.SkipWithError("no seed library");
    for (auto _ : state) benchmark::DoNotOptimize(gw::peicon::ProgramIcon(bytes.value(), 32));
}

// A 64 MiB library whose root resource directory claims 131070 entries:
// refused before any is read.
void BM_ProgramHostileCount(benchmark::State& state) {
    auto bytes = gw::core::ReadWholeFile(std::string(GW_SOURCE_DIR) + "/fuzz/corpus/pe/resources64.dll");
    if (!bytes) return state.SkipWithError("no seed library");
    Bytes data = bytes.value();
    data.resize(64 << 20, 0);
    const auto pe = gw::peicon::PeFile::Parse(data);
    if (!pe || !pe->resources()) return state.SkipWithError("seed library not readable");
    const auto tree = pe->mapToSectionEnd(pe->resources()->rva, "resources");
    const std::size_t root = static_cast<std::size_t>(tree->data() - data.data());
    for (std::size_t i = 12; i < 16; ++i) data[root + i] = 0xFF;
    for (auto _ : state) {
        if (gw::peicon::ProgramIcon(data, 32).ok()) state.SkipWithError("the count was not refused");
    }
}

}  // namespace

BENCHMARK(BM_WmfClipArt)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WmfHostileWork)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WmfHostilePoints)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProgramIcon)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ProgramHostileCount)->Unit(benchmark::kMicrosecond);
