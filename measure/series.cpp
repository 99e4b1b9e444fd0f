/*
 * Forms the unlimited signal once and quantises it for a given converter range, with figures over
 * a leading part of the series. QuantiseSeries and FiguresOfSeries share one core, Quantise; the
 * first also fills the total error for every sample, the second cuts the input to the samples the
 * figures need.
 */
#include "series.h"

#include "model/real_math.h"

#include <algorithm>
#include <stdexcept>

namespace kvantolab::measure {

std::vector<Real> UnlimitedSeries(const TSignalModel& model, std::int64_t m) {
    const PhaseTerms terms = MakePhaseTerms(model);
    std::vector<Real> series(static_cast<std::size_t>(m + 1));
    for (std::int64_t i = 0; i <= m; ++i)
        series[static_cast<std::size_t>(i)] = SignalValue(model, Sin(SamplePhase(terms, i)));
    return series;
}

namespace {

// The total error is left out because the core does not write it; QuantiseSeries sizes that array
// itself.
void Resize(QuantisedSeries& series, std::size_t count) {
    series.limited.resize(count);
    series.quantised.resize(count);
    series.sampleError.resize(count);
}

// Quantises samples [first, last) into the series' arrays.
QuantisationRun QuantisePart(const ConverterRange& range, std::span<const Real> unlimited,
                             std::span<const Real> unitDither, std::size_t first, std::size_t last,
                             QuantisedSeries& series) {
    // Input, dither and output are all shifted by first, so slot i keeps the same instant in every
    // array. A null pointer stands for no dither.
    const Real* dither = unitDither.empty() ? nullptr : unitDither.data() + first;
    return QuantiseSamples(range, unlimited.data() + first, dither,
                           static_cast<std::int64_t>(last - first), series.limited.data() + first,
                           series.quantised.data() + first, series.sampleError.data() + first);
}

// Everything but the total error's array: the figures over 0 ... figureM.
SeriesFigures Quantise(const TSignalModel& signal, const ConverterRange& range,
                       std::span<const Real> unlimited, std::span<const Real> unitDither,
                       std::int64_t figureM, QuantisedSeries& series) {
    const std::size_t count = unlimited.size();
    const auto figureCount = static_cast<std::size_t>(figureM + 1);
    // A negative figureM would wrap in the cast to figureCount, but the first condition already
    // catches it. The check precedes the resizing, so a rejected call leaves the arrays as they
    // were.
    if (figureM < 1 || figureCount > count || (!unitDither.empty() && unitDither.size() < count))
        throw std::invalid_argument("QuantiseSeries: series, dither and M do not fit");
    Resize(series, count);
    // The series is quantised in two runs because the error sum and the overdriven flag must cover
    // samples 0 ... figureM only. With 15001 samples and figureM = 10000 the first run takes 10001
    // and the second 5000, whose sums are dropped.
    const QuantisationRun figureRun =
        QuantisePart(range, unlimited, unitDither, 0, figureCount, series);
    QuantisePart(range, unlimited, unitDither, figureCount, count, series);

    SeriesFigures figures;
    const ErrorFigures window = FiguresOfErrorSum(signal, figureRun.squaredErrorSum, figureM);
    figures.uqEff = window.uqEff;
    figures.snDb = window.snDb;
    figures.ueff = window.ueff;
    figures.overdriven = figureRun.overdriven;

    Real totalSum = 0;
    // Measured against the unlimited signal, the difference also holds what limiting cut off,
    // which uqEff does not see.
    for (std::size_t i = 0; i < figureCount; ++i) {
        const Real difference = series.quantised[i] - unlimited[i];
        totalSum = totalSum + difference * difference;
    }
    figures.totalEff = EffectiveError(totalSum, figureM);
    figures.totalSnDb = SignalToNoiseDb(figures.ueff, figures.totalEff);
    return figures;
}

} // namespace

void QuantiseSeries(const TSignalModel& signal, const ConverterRange& range,
                    std::span<const Real> unlimited, std::span<const Real> unitDither,
                    std::int64_t figureM, QuantisedSeries& result) {
    result.figures = Quantise(signal, range, unlimited, unitDither, figureM, result);
    result.totalError.resize(unlimited.size());
    for (std::size_t i = 0; i < unlimited.size(); ++i)
        result.totalError[i] = result.quantised[i] - unlimited[i];
}

SeriesFigures FiguresOfSeries(const TSignalModel& signal, const ConverterRange& range,
                              std::span<const Real> unlimited, std::span<const Real> unitDither,
                              std::int64_t figureM, QuantisedSeries& scratch) {
    const auto figureCount = static_cast<std::size_t>(figureM + 1);
    // The minimum keeps first() within the span; a series that is too short then reaches the
    // length check in Quantise and throws there.
    return Quantise(signal, range, unlimited.first(std::min(figureCount, unlimited.size())),
                    unitDither, figureM, scratch);
}

} // namespace kvantolab::measure
