#pragma once

// The tab "Abtastung": a sine at the tab's own f, sampled at f_abt, with or without the
// anti-aliasing filter and the window's quantisation; everything the tab shows of it, for every
// front end. Standard C++ for either kind of the model's real.

#include "model/code_words.h"
#include "model/sampling_figures.h"
#include "model/sampling_rates.h"
#include "model/signal_model.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace kvantolab::measure {

// The tab's own settings; U0, |Us|, phi and the converter are the window's.
struct SamplingSettings {
    Real freqHz = 0; // the tab's f: the window's f until a value is typed
    int rateItem = kDefaultSamplingRateItem;
    int timeRangeItem = kDefaultSamplingTimeRangeItem;
    bool antiAlias = false; // an ideal low-pass at f_abt / 2 before the sampler
    bool quantised = false; // the samples quantised as the window quantises its samples
};

// The two clips: the sine at f rendered at 48 kHz, and the samples at f_abt brought to 48 kHz.
enum class SamplingSource { Original, Sampled };

// A line of the spectrum plot: the signal at f, an image k f_abt +- f, or the image in the base
// band 0 ... f_abt / 2, the alias (the signal itself where k = 0).
enum class SpectrumLineKind { Signal, Image, Alias };
struct SpectrumLine {
    Real hz = 0;
    SpectrumLineKind kind = SpectrumLineKind::Image;
};

// The spectrum plot reaches up to 24 kHz (half the highest sampling frequency).
inline constexpr std::int32_t kSamplingSpectrumTopHz = 24000;
// Each clip: 1.5 s at 48 kHz.
inline constexpr std::size_t kSamplingClipLength = 72000;
// With quantisation the error of the samples is interpolated over this many samples before the
// time range and after it.
inline constexpr int kInterpolationReach = 256;

struct SamplingResult {
    SamplingSettings settings;
    std::int32_t rateHz = 0; // f_abt
    int bits = 0;            // the window's N
    SamplingFigures figures;
    bool filtered = false; // the filter is on and takes the sine away (f >= f_abt / 2)
    Real offset = 0;       // Uo, V
    Real amplitude = 0;    // |Us|, V
    Real umin = 0;         // the window's converter range: the value axis of the plot
    Real umax = 0;

    // The plot over the tab's time range, one value per column k = 0 ... 700 at
    // t = k (t max / 700), and the samples n = 0 ... floor(t max f_abt) at n / f_abt.
    Real tmax = 0; // s
    std::array<Real, kCurveCapacity> signal{};
    std::array<Real, kCurveCapacity> reconstruction{};
    std::vector<Real> sampleTimes;  // s
    std::vector<Real> sampleValues; // V, after the filter, quantised when switched on

    std::vector<SpectrumLine> lines; // the signal first

    std::vector<float> original; // kSamplingClipLength samples each, in [-1, 1]
    std::vector<float> sampled;
    Real gain = 0;        // the Messplatz's g = 10^(-12/20) / A_FS per volt
    bool clipped = false; // some sample had to be limited to [-1, 1]

    std::vector<CodeWord> codeWords; // the window's samples 0 ... M
};

// Everything from the window's model (recomputed, for the code words) and the tab's settings.
SamplingResult ComputeSampling(const TSignalModel& model, const SamplingSettings& settings);

const std::vector<float>& ClipOf(const SamplingResult& result, SamplingSource source);

// The last sample of a time range: floor(t max f_abt), from t max in tenths of a millisecond.
std::int64_t LastSampleOf(int timeRangeItem, std::int32_t rateHz);

} // namespace kvantolab::measure
