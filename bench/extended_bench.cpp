// The elementary functions of SoftExtended (sine, natural and decimal logarithm, square root) on
// arguments of the model's kind, and ComputeSignals at M = 100 with the model's reals. Built in
// every configuration; the model's reals are SoftExtended only with KVANTOLAB_SOFT_EXTENDED
// (otherwise the counters of the fast evaluations stay 0).
#include "model/admissible_values.h"
#include "model/compute_signals.h"
#include "model/converter.h"
#include "model/extended/fast_path_counts.h"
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

// How often the fast evaluations of the sine and the logarithms gave way, as counters: the
// counts of this thread since `before`, per iteration.
void ReportFallbacks(benchmark::State& state, const extended::FastPathCounts& before) {
    const extended::FastPathCounts& now = extended::ThreadFastPathCounts();
    const auto perIteration = [&](std::uint64_t count, std::uint64_t then) {
        return benchmark::Counter(static_cast<double>(count - then),
                                  benchmark::Counter::kAvgIterations);
    };
    state.counters["sines"] = perIteration(now.sine.evaluations, before.sine.evaluations);
    state.counters["sine_fallbacks"] = perIteration(now.sine.fallbacks, before.sine.fallbacks);
    const std::uint64_t logarithms = now.logarithm.evaluations + now.decimalLogarithm.evaluations;
    const std::uint64_t logarithmsBefore =
        before.logarithm.evaluations + before.decimalLogarithm.evaluations;
    state.counters["logs"] = perIteration(logarithms, logarithmsBefore);
    const std::uint64_t logFallbacks = now.logarithm.fallbacks + now.decimalLogarithm.fallbacks;
    const std::uint64_t logFallbacksBefore =
        before.logarithm.fallbacks + before.decimalLogarithm.fallbacks;
    state.counters["log_fallbacks"] = perIteration(logFallbacks, logFallbacksBefore);
    // And in all.
    state.counters["all_sines"] =
        static_cast<double>(now.sine.evaluations - before.sine.evaluations);
    state.counters["all_sine_fallbacks"] =
        static_cast<double>(now.sine.fallbacks - before.sine.fallbacks);
    state.counters["all_logs"] = static_cast<double>(logarithms - logarithmsBefore);
    state.counters["all_log_fallbacks"] = static_cast<double>(logFallbacks - logFallbacksBefore);
}

// One redraw's computation at t max = 10 ms (M = 100).
void BM_ComputeSignals(benchmark::State& state, Real frequency) {
    TSignalModel model;
    SetModelDefaults(model);
    model.Tmax = TmaxOfTimeRangeItem(10);
    model.Freq = frequency;
    const extended::FastPathCounts before = extended::ThreadFastPathCounts();
    for (auto _ : state) {
        DeriveConverterValues(model);
        ComputeSignals(model);
        benchmark::DoNotOptimize(model);
        benchmark::ClobberMemory();
    }
    state.counters["M"] = model.SampleCount;
    ReportFallbacks(state, before);
}
BENCHMARK_CAPTURE(BM_ComputeSignals, M100_200Hz, Real(200));
BENCHMARK_CAPTURE(BM_ComputeSignals, M100_4kHz, Real(4000));

// A new random parameter set in every iteration, as a user enters them (offset, amplitude, f,
// phi and U max with up to two decimals, a level count from the list, any polarity and time
// range): the set made, the level count applied (two ln) and the computation. The counters tell
// how often the fast evaluations give way on the model's own arguments.
void BM_ComputeSignalsOverRandomSets(benchmark::State& state) {
    std::mt19937_64 engine(7);
    const auto decimal = [&](long low, long high, long divisor) {
        const long n = std::uniform_int_distribution<long>(low, high)(engine);
        return Real(n) / Real(divisor);
    };
    TSignalModel model;
    SetModelDefaults(model);
    const extended::FastPathCounts before = extended::ThreadFastPathCounts();
    for (auto _ : state) {
        model.Uo = decimal(-1000, 1000, 100);
        model.Us = decimal(10, 1000, 100);
        model.Freq = decimal(1000, 40000, 10);
        model.Phi = decimal(-1800, 1800, 10);
        model.Umax = decimal(10, 1500, 100);
        model.Tmax = TmaxOfTimeRangeItem(static_cast<int>(engine() % kTimeRangeItemCount));
        model.Bipolar = engine() % 2 == 0;
        ApplyLevelCount(model, kResolutions[engine() % kResolutions.size()].levels);
        ComputeSignals(model);
        benchmark::DoNotOptimize(model);
    }
    ReportFallbacks(state, before);
}
BENCHMARK(BM_ComputeSignalsOverRandomSets);

} // namespace
