#pragma once

#include "real_math.h"
#include "signal_model.h"

#include <cstdint>

namespace kvantolab {

// The rule by which the window turns one sampling instant into its sample, its quantised value
// and its error, and the sum of the squared errors into the figures. ComputeSignals runs it over
// the M + 1 samples of the shown time range; the measurement station runs it over 1 s and
// 1.5 s. The steps are inline so that the window's computation keeps its speed.

// The two parts of the phase that do not depend on t: (2 pi f) and (pi phi) / 180.
struct PhaseTerms {
    Real angularFrequency = 0;
    Real phaseOffset = 0;
};

inline PhaseTerms MakePhaseTerms(const TSignalModel& model) {
    return {kTwoPi * model.Freq, (kPi * model.Phi) / 180};
}

// The phase at sampling instant i. Intended: t = i divided by 10000, not i multiplied by Tabt;
// the two differ in the last bit.
inline Real SamplePhase(const PhaseTerms& terms, std::int64_t i) {
    const Real t = static_cast<Real>(i) / 10000;
    return terms.angularFrequency * t + terms.phaseOffset;
}

// The signal before limiting, from the sine of its phase: Uo + Us sin(phase).
inline Real SignalValue(const TSignalModel& model, Real sine) {
    return model.Uo + model.Us * sine;
}

// The converter as the sampling sees it: its limits and its step height.
struct ConverterRange {
    Real umin = 0;
    Real umax = 0;
    Real dU = 0;
};

inline ConverterRange RangeOf(const TSignalModel& model) {
    return {model.Umin, model.Umax, model.dU};
}

// A value equal to a limit is not overdrive.
inline bool OutsideRange(const ConverterRange& range, Real value) {
    return value > range.umax || value < range.umin;
}

// First the upper limit, then the lower one.
inline Real LimitToRange(const ConverterRange& range, Real value) {
    if (value > range.umax)
        value = range.umax;
    if (value < range.umin)
        value = range.umin;
    return value;
}

// The nearest multiple of dU (ties to the even multiple), limited again: the limits are
// multiples of dU themselves, so this only removes rounding residues of the product.
inline Real QuantiseValue(const ConverterRange& range, Real value) {
    const auto q = static_cast<std::int32_t>(RoundToInt64(value / range.dU));
    return LimitToRange(range, static_cast<Real>(q) * range.dU);
}

// What a run of samples gives beside its arrays.
struct QuantisationRun {
    Real squaredErrorSum = 0; // sum of (limited - quantised)^2, in index order
    bool overdriven = false;  // some sample before limiting lay outside the range
};

// Limits, quantises and takes the error of samples [0, count): limited[i] is unlimited[i]
// limited to the range, quantised[i] its quantised value and error[i] = limited[i] -
// quantised[i]. unlimited and limited may be the same array. When unitDither is not null,
// unitDither[i] times dU is added to the limited sample before it is rounded; the error is
// still taken against the limited sample without it.
inline QuantisationRun QuantiseSamples(const ConverterRange& range, const Real* unlimited,
                                       const Real* unitDither, std::int64_t count, Real* limited,
                                       Real* quantised, Real* error) {
    QuantisationRun run;
    for (std::int64_t i = 0; i < count; ++i) {
        const Real sample = unlimited[i];
        if (OutsideRange(range, sample))
            run.overdriven = true;
        const Real kept = LimitToRange(range, sample);
        limited[i] = kept;
        const Real rounded = unitDither == nullptr
                                 ? QuantiseValue(range, kept)
                                 : QuantiseValue(range, kept + unitDither[i] * range.dU);
        quantised[i] = rounded;
        const Real difference = kept - rounded;
        error[i] = difference;
        run.squaredErrorSum = run.squaredErrorSum + difference * difference;
    }
    return run;
}

// The three figures of the window.
struct ErrorFigures {
    Real uqEff = 0; // effective quantisation error, V
    Real ueff = 0;  // effective value of the signal, V
    Real snDb = 0;  // signal-to-noise ratio, dB; positive infinity when UqEff is 0
};

// Intended: the sum runs over the M + 1 samples 0 ... M but is divided by M, and U eff is that
// of the ideal signal, not one computed from the samples.
inline Real EffectiveError(Real squaredErrorSum, std::int64_t m) {
    return Sqrt(squaredErrorSum / static_cast<Real>(m));
}
inline Real SignalEffectiveValue(const TSignalModel& model) {
    return Sqrt(model.Uo * model.Uo + (model.Us * model.Us) / 2);
}
Real SignalToNoiseDb(Real ueff, Real uqEff);

ErrorFigures FiguresOfErrorSum(const TSignalModel& model, Real squaredErrorSum, std::int64_t m);

} // namespace kvantolab
