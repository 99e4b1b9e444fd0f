// The software reals' sine, logarithms and square root, the four basic operations, and
// ComputeSignals at M = 100, timed in WebAssembly under node, where Google Benchmark is not at
// hand. Built with em++ as scripts/web-diff.sh builds the model:
//   NODE_PATH=/usr/share/nodejs em++ -std=c++20 -O2 -I. -sSINGLE_FILE=1 \
//       -DKVANTOLAB_SOFT_EXTENDED model/*.cpp model/extended/*.cpp \
//       bench/extended_node_bench.cpp -o build/extended_node_bench.cjs
//   node build/extended_node_bench.cjs
// Prints the median of 15 rounds of each, in nanoseconds per call.
#include "model/admissible_values.h"
#include "model/compute_signals.h"
#include "model/converter.h"
#include "model/extended/soft_extended.h"
#include "model/signal_model.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <random>
#include <vector>

namespace {

using namespace kvantolab;

// The same arguments as bench/extended_bench.cpp.
std::vector<SoftExtended> Arguments(std::uint64_t seed, long low, long high) {
    std::mt19937_64 engine(seed);
    std::vector<SoftExtended> arguments;
    const SoftExtended scale = SoftExtended(1) / SoftExtended(std::uint64_t{1} << 62);
    for (int i = 0; i < 1024; ++i) {
        const SoftExtended unit = SoftExtended(engine() >> 2) * scale;
        arguments.push_back(SoftExtended(low) + unit * SoftExtended(high - low));
    }
    return arguments;
}

// The median over 15 rounds of the time of one call of `run`, which makes `calls` calls.
template <typename Run> double MedianNanoseconds(int calls, Run run) {
    std::vector<double> rounds;
    for (int r = 0; r < 15; ++r) {
        const auto start = std::chrono::steady_clock::now();
        run();
        const auto stop = std::chrono::steady_clock::now();
        rounds.push_back(std::chrono::duration<double, std::nano>(stop - start).count() / calls);
    }
    std::sort(rounds.begin(), rounds.end());
    return rounds[rounds.size() / 2];
}

volatile std::uint64_t sink = 0;

void TimeFunction(const char* name, const std::vector<SoftExtended>& arguments,
                  SoftExtended (*f)(const SoftExtended&)) {
    constexpr int kPasses = 20;
    const double ns = MedianNanoseconds(kPasses * static_cast<int>(arguments.size()), [&] {
        for (int pass = 0; pass < kPasses; ++pass)
            for (const SoftExtended& x : arguments)
                sink = sink + f(x).Significand();
    });
    std::printf("%-24s %10.0f ns\n", name, ns);
}

// A binary operation over pairs of the arguments (each with the next one).
void TimeOperation(const char* name, const std::vector<SoftExtended>& arguments,
                   SoftExtended (*f)(const SoftExtended&, const SoftExtended&)) {
    constexpr int kPasses = 20;
    const std::size_t count = arguments.size();
    const double ns = MedianNanoseconds(kPasses * static_cast<int>(count), [&] {
        for (int pass = 0; pass < kPasses; ++pass)
            for (std::size_t i = 0; i < count; ++i)
                sink = sink + f(arguments[i], arguments[(i + 1) % count]).Significand();
    });
    std::printf("%-24s %10.0f ns\n", name, ns);
}

SoftExtended Add(const SoftExtended& a, const SoftExtended& b) {
    return a + b;
}
SoftExtended Subtract(const SoftExtended& a, const SoftExtended& b) {
    return a - b;
}
SoftExtended Multiply(const SoftExtended& a, const SoftExtended& b) {
    return a * b;
}
SoftExtended Divide(const SoftExtended& a, const SoftExtended& b) {
    return a / b;
}

void TimeComputeSignals(const char* name, long frequency) {
    TSignalModel model;
    SetModelDefaults(model);
    model.Tmax = TmaxOfTimeRangeItem(10);
    model.Freq = Real(frequency);
    constexpr int kRuns = 20;
    const double ns = MedianNanoseconds(kRuns, [&] {
        for (int run = 0; run < kRuns; ++run) {
            DeriveConverterValues(model);
            ComputeSignals(model);
            sink = sink + model.Samples[1].Significand();
        }
    });
    std::printf("%-24s %10.0f ns\n", name, ns);
}

} // namespace

int main() {
    TimeFunction("Sin", Arguments(1, -30, 260), Sin);
    TimeFunction("Log", Arguments(2, 1, 1000000), Log);
    TimeFunction("Log10", Arguments(3, 1, 1000000), Log10);
    TimeFunction("Sqrt", Arguments(4, 0, 1000), Sqrt);
    TimeOperation("a + b", Arguments(5, -1000, 1000), Add);
    TimeOperation("a - b", Arguments(6, -1000, 1000), Subtract);
    TimeOperation("a * b", Arguments(7, -1000, 1000), Multiply);
    TimeOperation("a / b", Arguments(8, -1000, 1000), Divide);
    TimeComputeSignals("ComputeSignals/M100_200Hz", 200);
    TimeComputeSignals("ComputeSignals/M100_4kHz", 4000);
}
