/*
 * Compares two inputs for computing the same result: t max and f go by their bits, so 0.0 and -0.0
 * differ, the list items and switches by value.
 */
#include "ui/messplatz/sampling_input.h"

#include "ui/messplatz/station_input.h"

namespace kvantolab {

bool SameSamplingInput(const SamplingInput& a, const SamplingInput& b) {
    const measure::SamplingSettings& x = a.settings;
    const measure::SamplingSettings& y = b.settings;
    return SameSignalAndConverter(a.model, b.model) && SameBits(a.model.Tmax, b.model.Tmax) &&
           SameBits(x.freqHz, y.freqHz) && x.rateItem == y.rateItem &&
           x.timeRangeItem == y.timeRangeItem && x.antiAlias == y.antiAlias &&
           x.quantised == y.quantised;
}

} // namespace kvantolab
