// Reading a recently-used list whose one element carries very many
// attributes: the scan grows linearly with the text, so 80,000 attributes
// take milliseconds, not seconds.
#include <benchmark/benchmark.h>

#include <string>

#include "settings/xml_scan.h"

namespace {

std::string ManyAttributes(int count) {
    std::string text = "<xbel";
    for (int i = 0; i < count; ++i) text += " a" + std::to_string(i) + "=\"v\"";
    return text + "/>";
}

void BM_ParseManyAttributes(benchmark::State& state) {
    const std::string text = ManyAttributes(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(gw::settings::xml::Parse(text));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ParseManyAttributes)->RangeMultiplier(4)->Range(1000, 80000)->Complexity();

}  // namespace
