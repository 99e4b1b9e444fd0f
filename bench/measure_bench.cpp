// The measurement station after a parameter change: the S/N table for N = 2 ... 24, both
// spectra and the three sound clips, together and one by one. Budget: 50 ms for all of it.
#include "measure/station.h"
#include "model/converter.h"

#include <benchmark/benchmark.h>

namespace {

using namespace kvantolab;
using namespace kvantolab::measure;

TSignalModel StartModel(int bits) {
    TSignalModel model;
    SetModelDefaults(model);
    ApplyBitCount(model, static_cast<std::uint8_t>(bits));
    return model;
}

// Every pass changes f, so nothing of the previous pass can be reused; the spectral window
// switches between rectangular (whole hertz) and Kaiser.
void StationUpdate(benchmark::State& state, DitherKind dither) {
    MeasurementStation station;
    TSignalModel model = StartModel(static_cast<int>(state.range(0)));
    const StationSettings settings{dither, 20};
    int pass = 0;
    for (auto _ : state) {
        model.Freq = (pass++ % 2 == 0) ? 997 : 1234.5L;
        benchmark::DoNotOptimize(station.Update(model, settings));
    }
}

void Table(benchmark::State& state) {
    const TSignalModel model = StartModel(8);
    for (auto _ : state) {
        const std::vector<Real> unlimited = UnlimitedSeries(model, kFigureSampleCount);
        benchmark::DoNotOptimize(MakeSnTable(model, unlimited, {}));
    }
}

void Spectra(benchmark::State& state) {
    TSignalModel model = StartModel(8);
    model.Freq = 1234.5L;
    const std::vector<Real> unlimited = UnlimitedSeries(model, kFigureSampleCount);
    QuantisedSeries series;
    QuantiseSeries(model, RangeOf(model), unlimited, {}, kFigureSampleCount, series);
    SpectrumAnalyser analyser;
    std::vector<Real> quantised;
    std::vector<Real> error;
    const Real fullScale = FullScaleAmplitude(RangeOf(model));
    for (auto _ : state) {
        const SpectralWindow& window = analyser.WindowFor(model.Freq);
        analyser.Levels(series.quantised, window, fullScale, quantised);
        analyser.Levels(series.sampleError, window, fullScale, error);
        benchmark::DoNotOptimize(error.data());
    }
}

void Sound(benchmark::State& state) {
    const TSignalModel model = StartModel(8);
    const std::vector<Real> unlimited = UnlimitedSeries(model, kSoundSampleCount);
    QuantisedSeries series;
    QuantiseSeries(model, RangeOf(model), unlimited, {}, kFigureSampleCount, series);
    const Real fullScale = FullScaleAmplitude(RangeOf(model));
    for (auto _ : state)
        benchmark::DoNotOptimize(
            MakeSoundClips(unlimited, series.quantised, series.totalError, fullScale, 20));
}

BENCHMARK_CAPTURE(StationUpdate, none, DitherKind::None)
    ->Arg(4)
    ->Arg(16)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StationUpdate, triangular, DitherKind::Triangular)
    ->Arg(16)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Table)->Unit(benchmark::kMillisecond);
BENCHMARK(Spectra)->Unit(benchmark::kMillisecond);
BENCHMARK(Sound)->Unit(benchmark::kMillisecond);

} // namespace
