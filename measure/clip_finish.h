#pragma once

// The steps every clip of the Messplatz goes through: the series loses its mean, then, after it
// has been brought to 48 kHz, it is multiplied by the gain, faded (sound_clips.h: FadeGain) and
// held to the float format's [-1, 1].

#include "model/real.h"

#include <span>
#include <vector>

namespace kvantolab::measure {

// The gain of every clip, g = 10^(-12/20) / A_FS per volt: a sine that fills the converter's
// range (amplitude A_FS) peaks at -12 dBFS.
Real ClipGain(Real fullScale);

// The series without its mean (the sum in index order divided by the count), as doubles.
std::vector<double> WithoutMean(std::span<const Real> series);

// Gain, fade and the limits of the float format; `clipped` is set when a sample had to be
// limited.
std::vector<float> FinishClip(const std::vector<double>& samples, double gain, bool& clipped);

// The largest magnitude of the samples.
double PeakOf(const std::vector<double>& samples);

} // namespace kvantolab::measure
