// The computation of one redraw: converter values, then every array and figure, at the time
// ranges of 0.5, 5 and 10 ms (M = 5, 50 and 100 samples).
#include "model/admissible_values.h"
#include "model/compute_signals.h"
#include "model/converter.h"
#include "model/signal_model.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace kvantolab;

void ComputeSignalsAt(benchmark::State& state, int timeRangeItem, Real frequency) {
    TSignalModel model;
    SetModelDefaults(model);
    model.Tmax = TmaxOfTimeRangeItem(timeRangeItem);
    model.Freq = frequency;
    for (auto _ : state) {
        DeriveConverterValues(model);
        ComputeSignals(model);
        benchmark::DoNotOptimize(model);
        benchmark::ClobberMemory();
    }
    state.counters["M"] = model.SampleCount;
}

const bool registered = [] {
    for (const int item : {0, 5, 10}) {
        const int m = item == 0 ? 5 : item * 10;
        benchmark::RegisterBenchmark(
            ("ComputeSignals/M=" + std::to_string(m)).c_str(),
            [item](benchmark::State& s) { ComputeSignalsAt(s, item, 200); });
    }
    // A fast signal at the longest time range.
    benchmark::RegisterBenchmark("ComputeSignals/M=100/f=4kHz",
                                 [](benchmark::State& s) { ComputeSignalsAt(s, 10, 4000); });
    return true;
}();

} // namespace
