#pragma once

#include "model/real.h"

#include <span>
#include <vector>

namespace kvantolab::measure {

// The three clips of the listening station: 1.5 s at 48 kHz, float samples in [-1, 1].
enum class SoundSource { Signal, Quantised, Error };

// A sine that fills the converter's range peaks at this level.
inline constexpr Real kFullRangePeakDb = -12;
// Fade in and fade out: a raised cosine over 20 ms.
inline constexpr int kFadeSamples = 960;

struct SoundClips {
    std::vector<float> signal;    // the unlimited samples
    std::vector<float> quantised; // the quantised samples
    std::vector<float> error;     // quantised - signal, with the boost applied
    Real gain = 0;                // g = 10^(-12/20) / A_FS, per volt, for all three
    Real appliedBoostDb = 0;      // the error's boost actually applied, dB
    bool clipped = false;         // some sample had to be limited to [-1, 1]
};

// The clip of one source.
const std::vector<float>& ClipOf(const SoundClips& clips, SoundSource source);

// The gain of the fade at output sample j of a clip of length n: 1/2 (1 - cos(pi (j + 1/2) /
// 960)) over the first 960 samples, the mirror image over the last 960, 1 between.
Real FadeGain(std::size_t j, std::size_t n);

// The clips from the series of the sound span (samples 0 ... 15000): unlimited, quantised and
// quantised - unlimited (the error formed at 10 kHz; the resampler is linear, so its clip is the
// quantised clip minus the signal clip). Each series loses its own mean and is resampled to
// 48 kHz; all three are multiplied by g, the error also by the requested boost (0, 20 or 40 dB)
// but only as far as its peak stays at or below -12 dBFS (never below 0 dB); then faded.
SoundClips MakeSoundClips(std::span<const Real> unlimited, std::span<const Real> quantised,
                          std::span<const Real> error, Real fullScale, Real requestedBoostDb);

} // namespace kvantolab::measure
