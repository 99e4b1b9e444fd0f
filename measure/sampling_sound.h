#pragma once

// The two clips of the tab "Abtastung", 1.5 s at 48 kHz with the Messplatz's level rule.

#include "sampled_sine.h"

#include <vector>

namespace kvantolab::measure {

struct SamplingClips {
    std::vector<float> original;
    std::vector<float> sampled;
    Real gain = 0;
    bool clipped = false;
};

// "Original": U(j / 48000) for j = 0 ... 71999. "Abgetastet": the samples n = 0 ...
// ceil(1.5 f_abt) - 1 (after the filter, quantised when switched on) brought to 48 kHz by the
// Messplatz's resampler (resampler.h), its first 72000 samples: the band-limited
// reconstruction. Each loses its own mean, is multiplied by g = 10^(-12/20) / A_FS and faded
// in and out over 20 ms (sound_clips.h).
SamplingClips MakeSamplingClips(const SampledSine& sine, Real fullScale);

} // namespace kvantolab::measure
