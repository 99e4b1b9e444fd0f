/*
 * Evaluates a sine, its samples and their ideal reconstruction from terms fixed at construction,
 * so each later call is a pure function of t or n.
 */
#include "sampled_sine.h"

namespace kvantolab::measure {

namespace {

// The window's phase terms of its model's sine at another frequency.
PhaseTerms PhaseTermsAt(const TSignalModel& model, Real freqHz) {
    TSignalModel sine = model;
    sine.Freq = freqHz;
    return MakePhaseTerms(sine);
}

} // namespace

// The initialisers build on one another in the order the members are declared: the rate feeds the
// figures, and these feed the filter flag and the alias terms. Reordering the members would read
// unset values.
SampledSine::SampledSine(const TSignalModel& model, const SamplingSettings& settings)
    : uo_(model.Uo), us_(model.Us), range_(RangeOf(model)),
      rateHz_(kSamplingRates.at(static_cast<std::size_t>(settings.rateItem)).hz),
      figures_(MakeSamplingFigures(settings.freqHz, rateHz_, model.Nbit)),
      filtered_(settings.antiAlias && !figures_.theoremHolds), quantised_(settings.quantised),
      signal_(PhaseTermsAt(model, settings.freqHz)),
      alias_(PhaseTermsAt(model, figures_.signedAliasHz)) {}

Real SampledSine::Signal(Real t) const {
    return uo_ + us_ * Sin(signal_.angularFrequency * t + signal_.phaseOffset);
}

Real SampledSine::TimeOf(std::int64_t n) const {
    return static_cast<Real>(n) / static_cast<Real>(rateHz_);
}

Real SampledSine::Unquantised(std::int64_t n) const {
    return filtered_ ? uo_ : Signal(TimeOf(n));
}

Real SampledSine::Sample(std::int64_t n) const {
    const Real value = Unquantised(n);
    // Limiting comes before rounding. With the filter on, the value is the constant Uo, which is
    // quantised like any other.
    return quantised_ ? QuantiseValue(range_, LimitToRange(range_, value)) : value;
}

Real SampledSine::Reconstructed(Real t) const {
    if (filtered_)
        return uo_;
    // At t = n / f_abt the cosine is (-1)^n, just as the sampled sine is (-1)^n sin(phi) there, so
    // the curve meets the unquantised samples.
    if (figures_.atHalfRate)
        return uo_ + us_ * Sin(signal_.phaseOffset) * Cos(kPi * static_cast<Real>(rateHz_) * t);
    return uo_ + us_ * Sin(alias_.angularFrequency * t + alias_.phaseOffset);
}

} // namespace kvantolab::measure
