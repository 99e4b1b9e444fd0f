// The elementary functions of SoftExtended (sine, natural and decimal logarithm, square root) on
// arguments of the model's kind, and ComputeSignals at M = 100 with the model's reals. Built in
// every configuration; the model's reals are SoftExtended only with KVANTOLAB_SOFT_EXTENDED.
#include "model/admissible_values.h"
#include "model/compute_signals.h"
#include "model/converter.h"
#include "model/extended/soft_extended.h"
#include "model/signal_model.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

namespace {

using namespace kvantolab;

constexpr int kArguments = 1024;

// Random reals in [low, high): phases of up to some periods, level counts, ratios.
std::vector<SoftExtended> Arguments(std::uint64_t seed, long low, long high) {
    std::mt19937_64 engine(seed);
    std::vector<SoftExtended> arguments;
    const SoftExtended scale = SoftExtended(1) / SoftExtended(std::uint64_t{1} << 62);
    for (int i = 0; i < kArguments; ++i) {
        const SoftExtended unit = SoftExtended(engine() >> 2) * scale;
        arguments.push_back(SoftExtended(low) + unit * SoftExtended(high - low));
    }
    return arguments;
}

void RunOver(benchmark::State& state, const std::vector<SoftExtended>& arguments,
             SoftExtended (*f)(const SoftExtended&)) {
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(f(arguments[i]));
        i = (i + 1) % arguments.size();
    }
}

void BM_Sin(benchmark::State& state) {
    RunOver(state, Arguments(1, -30, 260), Sin);
}
void BM_Log(benchmark::State& state) {
    RunOver(state, Arguments(2, 1, 1000000), Log);
}
void BM_Log10(benchmark::State& state) {
    RunOver(state, Arguments(3, 1, 1000000), Log10);
}
void BM_Sqrt(benchmark::State& state) {
    RunOver(state, Arguments(4, 0, 1000), Sqrt);
}
BENCHMARK(BM_Sin);
BENCHMARK(BM_Log);
BENCHMARK(BM_Log10);
BENCHMARK(BM_Sqrt);

// One redraw's computation at t max = 10 ms (M = 100).
void BM_ComputeSignals(benchmark::State& state, Real frequency) {
    TSignalModel model;
    SetModelDefaults(model);
    model.Tmax = TmaxOfTimeRangeItem(10);
    model.Freq = frequency;
    for (auto _ : state) {
        DeriveConverterValues(model);
        ComputeSignals(model);
        benchmark::DoNotOptimize(model);
        benchmark::ClobberMemory();
    }
    state.counters["M"] = model.SampleCount;
}
BENCHMARK_CAPTURE(BM_ComputeSignals, M100_200Hz, Real(200));
BENCHMARK_CAPTURE(BM_ComputeSignals, M100_4kHz, Real(4000));

} // namespace
