#include "compute_signals.h"

#include "real_math.h"

#include <array>
#include <cstdint>
#include <limits>

namespace kvantolab {

Real Phase(const TSignalModel& model, Real t) {
    return (kTwoPi * model.Freq) * t + (kPi * model.Phi) / 180;
}

int HoldIndex(const TSignalModel& model, int column) {
    const Real t = static_cast<Real>(column) * model.TimeStep;
    return static_cast<int>(RoundToInt64(t / model.Tabt - kHoldShift));
}

namespace {

bool OutsideRange(const TSignalModel& model, Real value) {
    return value > model.Umax || value < model.Umin;
}

} // namespace

void ComputeSignals(TSignalModel& model) {
    model.TimeStep = model.Tmax / kLastColumn;
    model.SampleCount = static_cast<std::int32_t>(RoundToInt64(model.Tmax * 10000));
    const int m = model.SampleCount;
    model.Overdriven = false;

    // The two parts of the phase that do not depend on t, formed once: Phase() evaluates the
    // same operations in the same order for every t.
    const Real angularFrequency = kTwoPi * model.Freq;
    const Real phaseOffset = (kPi * model.Phi) / 180;

    // The phase of every column is kept for the samples below: a sample whose phase has the same
    // bits as that of a column has the same value, and the sine (by far the dearest step) is not
    // evaluated again.
    std::array<Real, kCurveCapacity> columnPhase;
    for (int k = 0; k <= kLastColumn; ++k) {
        const Real t = static_cast<Real>(k) * model.TimeStep;
        columnPhase[k] = angularFrequency * t + phaseOffset;
        model.Curve[k] = model.Uo + model.Us * Sin(columnPhase[k]);
        if (OutsideRange(model, model.Curve[k]))
            model.Overdriven = true;
    }
    model.SigMin = model.Uo - Fabs(model.Us);
    model.SigMax = model.Uo + Fabs(model.Us);

    for (int i = 0; i <= m; ++i) {
        // Intended: divided by 10000, not multiplied by Tabt; the two differ in the last bit.
        const Real t = static_cast<Real>(i) / 10000;
        const Real phase = angularFrequency * t + phaseOffset;
        // The column at the time of the sample, when there is one: 700 i / M.
        const std::int64_t columnTimesM = std::int64_t{i} * kLastColumn;
        const std::int64_t column = m > 0 ? columnTimesM / m : -1;
        Real sample = 0;
        if (m > 0 && column * m == columnTimesM && column <= kLastColumn &&
            SameBits(phase, columnPhase[column]))
            sample = model.Curve[column];
        else
            sample = model.Uo + model.Us * Sin(phase);
        if (OutsideRange(model, sample))
            model.Overdriven = true;
        if (sample > model.Umax)
            sample = model.Umax;
        if (sample < model.Umin)
            sample = model.Umin;
        model.Samples[i] = sample;
    }

    for (int i = 0; i <= m; ++i) {
        const auto q = static_cast<std::int32_t>(RoundToInt64(model.Samples[i] / model.dU));
        Real quantised = static_cast<Real>(q) * model.dU;
        if (quantised > model.Umax)
            quantised = model.Umax;
        if (quantised < model.Umin)
            quantised = model.Umin;
        model.Quantised[i] = quantised;
    }

    Real sum = 0;
    for (int i = 0; i <= m; ++i) {
        model.SampleError[i] = model.Samples[i] - model.Quantised[i];
        sum = sum + model.SampleError[i] * model.SampleError[i];
    }
    // Intended: the sum runs over the M + 1 samples 0 ... M but is divided by M.
    model.UqEff = Sqrt(sum / static_cast<Real>(m));
    // Intended: the effective value of the ideal signal, not one computed from the samples.
    model.Ueff = Sqrt(model.Uo * model.Uo + (model.Us * model.Us) / 2);
    if (model.UqEff == 0)
        model.SnDb = std::numeric_limits<Real>::infinity();
    else
        model.SnDb = 20 * Log10(model.Ueff / model.UqEff);

    for (int k = 0; k <= kLastColumn; ++k)
        model.CurveError[k] = model.Curve[k] - model.Quantised[HoldIndex(model, k)];
}

} // namespace kvantolab
