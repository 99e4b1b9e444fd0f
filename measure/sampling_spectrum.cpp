/*
 * Lists the signal and its images around the multiples of the sampling frequency, marking the one
 * that falls into the base band.
 */
#include "sampling_spectrum.h"

#include "model/real_math.h"

namespace kvantolab::measure {

std::vector<SpectrumLine> SamplingSpectrumLines(Real freqHz, std::int32_t rateHz,
                                                const SamplingFigures& figures, bool filtered) {
    std::vector<SpectrumLine> lines{{freqHz, SpectrumLineKind::Signal}};
    if (filtered)
        return lines;
    const Real top = kSamplingSpectrumTopHz;
    for (std::int64_t m = 1;; ++m) {
        const Real multiple = static_cast<Real>(m * rateHz);
        // The lower image rises with m from here on and the upper one lies above it, so no later
        // line fits. For f = 3000 and 10000 Hz, m = 3 gives 27000 and ends the loop.
        if (multiple - freqHz > top)
            break;
        const Real below = Fabs(multiple - freqHz);
        if (below <= top)
            lines.push_back(
                {below, m == figures.k ? SpectrumLineKind::Alias : SpectrumLineKind::Image});
        const Real above = multiple + freqHz;
        if (above <= top)
            lines.push_back({above, SpectrumLineKind::Image});
    }
    // The loop starts at m = 1 and so cannot mark an alias for k = 0.
    if (figures.k == 0)
        lines.push_back({freqHz, SpectrumLineKind::Alias});
    return lines;
}

} // namespace kvantolab::measure
