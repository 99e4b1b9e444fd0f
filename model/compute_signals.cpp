#include "compute_signals.h"

#include "real_math.h"
#include "sample_rule.h"

#if KVANTOLAB_REAL_IS_SOFT
#include "model/extended/bounded_double.h"
#endif

#include <array>
#include <cstdint>

namespace kvantolab {

Real Phase(const TSignalModel& model, Real t) {
    return (kTwoPi * model.Freq) * t + (kPi * model.Phi) / 180;
}

int HoldIndex(const TSignalModel& model, int column) {
#if KVANTOLAB_REAL_IS_SOFT
    // In double precision with a bound on the distance from the extended operations
    // (model/extended/bounded_double.h): the same index wherever the bound decides it.
    using extended::BoundedDouble;
    if (const auto index =
            extended::DecidedNearest((BoundedDouble(column) * BoundedDouble::Of(model.TimeStep)) /
                                         BoundedDouble::Of(model.Tabt) -
                                     BoundedDouble::Of(kHoldShift)))
        return *index;
#endif
    const Real t = static_cast<Real>(column) * model.TimeStep;
    return static_cast<int>(RoundToInt64(t / model.Tabt - kHoldShift));
}

void ComputeSignals(TSignalModel& model) {
    model.TimeStep = model.Tmax / kLastColumn;
    model.SampleCount = static_cast<std::int32_t>(RoundToInt64(model.Tmax * 10000));
    const int m = model.SampleCount;
    model.Overdriven = false;
    const ConverterRange range = RangeOf(model);

    // The two parts of the phase that do not depend on t, formed once: Phase() evaluates the
    // same operations in the same order for every t.
    const PhaseTerms terms = MakePhaseTerms(model);

    // The phase of every column is kept for the samples below: a sample whose phase has the same
    // bits as that of a column has the same value, and the sine (by far the dearest step) is not
    // evaluated again.
    std::array<Real, kCurveCapacity> columnPhase;
    for (int k = 0; k <= kLastColumn; ++k) {
        const Real t = static_cast<Real>(k) * model.TimeStep;
        columnPhase[k] = terms.angularFrequency * t + terms.phaseOffset;
        model.Curve[k] = SignalValue(model, Sin(columnPhase[k]));
        if (OutsideRange(range, model.Curve[k]))
            model.Overdriven = true;
    }
    model.SigMin = model.Uo - Fabs(model.Us);
    model.SigMax = model.Uo + Fabs(model.Us);

    // The samples before limiting; the sample rule limits them in place.
    for (int i = 0; i <= m; ++i) {
        const Real phase = SamplePhase(terms, i);
        // The column at the time of the sample, when there is one: 700 i / M.
        const std::int64_t columnTimesM = std::int64_t{i} * kLastColumn;
        const std::int64_t column = m > 0 ? columnTimesM / m : -1;
        if (m > 0 && column * m == columnTimesM && column <= kLastColumn &&
            SameBits(phase, columnPhase[column]))
            model.Samples[i] = model.Curve[column];
        else
            model.Samples[i] = SignalValue(model, Sin(phase));
    }
    const QuantisationRun run =
        QuantiseSamples(range, model.Samples.data(), nullptr, std::int64_t{m} + 1,
                        model.Samples.data(), model.Quantised.data(), model.SampleError.data());
    if (run.overdriven)
        model.Overdriven = true;

    const ErrorFigures figures = FiguresOfErrorSum(model, run.squaredErrorSum, m);
    model.UqEff = figures.uqEff;
    model.Ueff = figures.ueff;
    model.SnDb = figures.snDb;

    for (int k = 0; k <= kLastColumn; ++k)
        model.CurveError[k] = model.Curve[k] - model.Quantised[HoldIndex(model, k)];
}

} // namespace kvantolab
