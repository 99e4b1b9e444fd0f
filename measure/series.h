#pragma once

#include "model/sample_rule.h"
#include "model/signal_model.h"

#include <cstdint>
#include <span>
#include <vector>

namespace kvantolab::measure {

// The sampling of the measurement station: the window's 10 kHz over longer spans.
inline constexpr int kSampleRate = 10000;
inline constexpr std::int64_t kFigureSampleCount = 10000; // M over 1 s: samples 0 ... 10000
inline constexpr std::int64_t kSoundSampleCount = 15000;  // M over 1.5 s: samples 0 ... 15000

// The signal before limiting at the instants 0 ... m, Uo + Us sin(phase(i / 10000)), with the
// window's phase and sample rule. It depends only on Uo, Us, f and phi: it is formed once (the
// sine is the dearest step) and quantised for every converter. A longer series begins with a
// shorter one.
std::vector<Real> UnlimitedSeries(const TSignalModel& model, std::int64_t m);

// The figures of one quantisation over samples 0 ... M, divided by M as the window divides.
struct SeriesFigures {
    Real uqEff = 0;          // effective quantisation error (limited - quantised), V
    Real snDb = 0;           // the window's S/N: 20 lg(U eff / Uq eff)
    Real totalEff = 0;       // effective total error (quantised - unlimited), V
    Real totalSnDb = 0;      // 20 lg(U eff / total error eff)
    Real ueff = 0;           // the window's U eff of the ideal signal, V
    bool overdriven = false; // some sample 0 ... M lies outside the range before limiting
};

// One quantisation of an unlimited series, slot for slot.
struct QuantisedSeries {
    std::vector<Real> limited;     // the samples limited to [Umin, Umax]
    std::vector<Real> quantised;   // their quantised values (with dither, if any)
    std::vector<Real> sampleError; // limited - quantised (as the window's SampleError)
    std::vector<Real> totalError;  // quantised - unlimited
    SeriesFigures figures;         // over samples 0 ... figureM
};

// Quantises every sample of the unlimited series for the converter range with the window's
// rule; unitDither (empty, or at least as long as the series) is added in units of dU before
// rounding. The figures cover samples 0 ... figureM (figureM + 1 <= the series' length) and are
// bit for bit those of the window's computation run with M = figureM. The buffers of result
// are reused. Throws std::invalid_argument when the lengths do not fit.
void QuantiseSeries(const TSignalModel& signal, const ConverterRange& range,
                    std::span<const Real> unlimited, std::span<const Real> unitDither,
                    std::int64_t figureM, QuantisedSeries& result);

// The figures alone, for a table over many converters: no arrays kept beyond scratch space.
SeriesFigures FiguresOfSeries(const TSignalModel& signal, const ConverterRange& range,
                              std::span<const Real> unlimited, std::span<const Real> unitDither,
                              std::int64_t figureM, QuantisedSeries& scratch);

} // namespace kvantolab::measure
