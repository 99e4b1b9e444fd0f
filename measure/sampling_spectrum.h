#pragma once

// The lines of the spectrum of the samples, 0 ... 24 kHz.

#include "sampling.h"

#include <vector>

namespace kvantolab::measure {

// The signal at f first. Unless the filter took the sine away, then every image |m f_abt - f|
// and m f_abt + f (m = 1, 2, ...) up to 24 kHz, in the order of m; the image with m = k below
// f_abt / 2 is the alias, and where k = 0 the alias is the signal itself (a line of its own at
// f, after the others).
std::vector<SpectrumLine> SamplingSpectrumLines(Real freqHz, std::int32_t rateHz,
                                                const SamplingFigures& figures, bool filtered);

} // namespace kvantolab::measure
