#pragma once

// The sine of the tab "Abtastung" and what the sampler takes of it: the signal at any time, the
// sample at n / f_abt (after the filter, quantised when switched on), and the closed form of the
// ideal reconstruction of the unquantised samples.

#include "sampling.h"

#include "model/sample_rule.h"

namespace kvantolab::measure {

class SampledSine {
public:
    SampledSine(const TSignalModel& model, const SamplingSettings& settings);

    std::int32_t RateHz() const { return rateHz_; }
    const SamplingFigures& Figures() const { return figures_; }
    // The filter is on and f >= f_abt / 2: the sampler sees Uo alone.
    bool Filtered() const { return filtered_; }
    bool Quantised() const { return quantised_; }

    // U(t) = Uo + Us sin(2 pi f t + phi), the phase formed as the window forms it.
    Real Signal(Real t) const;
    // n / f_abt.
    Real TimeOf(std::int64_t n) const;
    // The sample at n / f_abt after the filter, before quantisation.
    Real Unquantised(std::int64_t n) const;
    // The same, limited and quantised by the window's rule when quantisation is on.
    Real Sample(std::int64_t n) const;
    // The band-limited (to f_abt / 2) reconstruction of the unquantised samples, in closed form:
    // Uo after the filter; Uo + Us sin(phi) cos(pi f_abt t) where f is an odd multiple of
    // f_abt / 2; else Uo + Us sin(2 pi (f - k f_abt) t + phi).
    Real Reconstructed(Real t) const;

private:
    Real uo_;
    Real us_;
    ConverterRange range_;
    std::int32_t rateHz_;
    SamplingFigures figures_;
    bool filtered_;
    bool quantised_;
    PhaseTerms signal_;
    PhaseTerms alias_;
};

} // namespace kvantolab::measure
