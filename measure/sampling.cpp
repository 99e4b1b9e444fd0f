/*
 * Collects all the tab shows into one SamplingResult. A single SampledSine is built first and
 * supplies the curves, the samples and the clips, while its figures steer the spectrum lines, so
 * all parts agree on rate, filter and quantisation.
 */
#include "sampling.h"

#include "sampled_sine.h"
#include "sampling_reconstruction.h"
#include "sampling_sound.h"
#include "sampling_spectrum.h"
#include "spectrum.h"

#include "model/admissible_values.h"
#include "model/real_math.h"

namespace kvantolab::measure {

std::int64_t LastSampleOf(int timeRangeItem, std::int32_t rateHz) {
    // The time range becomes a whole number of tenths of a millisecond first, so the floor is
    // taken in exact integers: 25 ms at 44100 Hz is 250 * 44100 / 10000 = 1102.
    const std::int64_t tenths = RoundToInt64(TmaxOfTimeRangeItem(timeRangeItem) * 10000);
    return tenths * rateHz / 10000;
}

SamplingResult ComputeSampling(const TSignalModel& model, const SamplingSettings& settings) {
    const SampledSine sine(model, settings);
    SamplingResult result;
    result.settings = settings;
    result.rateHz = sine.RateHz();
    result.bits = model.Nbit;
    result.figures = sine.Figures();
    result.filtered = sine.Filtered();
    result.offset = model.Uo;
    result.amplitude = model.Us;
    result.umin = model.Umin;
    result.umax = model.Umax;

    result.tmax = TmaxOfTimeRangeItem(settings.timeRangeItem);
    // The reconstruction is given the same step, so both curves have their values at the same
    // instants, column for column.
    const Real timeStep = result.tmax / kLastColumn;
    for (int k = 0; k <= kLastColumn; ++k)
        result.signal[static_cast<std::size_t>(k)] = sine.Signal(static_cast<Real>(k) * timeStep);
    const std::int64_t last = LastSampleOf(settings.timeRangeItem, result.rateHz);
    result.reconstruction = ReconstructColumns(sine, timeStep, last);
    for (std::int64_t n = 0; n <= last; ++n) {
        result.sampleTimes.push_back(sine.TimeOf(n));
        result.sampleValues.push_back(sine.Sample(n));
    }

    result.lines =
        SamplingSpectrumLines(settings.freqHz, result.rateHz, result.figures, result.filtered);

    SamplingClips clips = MakeSamplingClips(sine, FullScaleAmplitude(RangeOf(model)));
    result.original = std::move(clips.original);
    result.sampled = std::move(clips.sampled);
    result.gain = clips.gain;
    result.clipped = clips.clipped;

    // The code words come from the window's model alone; the tab's frequency and rate do not
    // enter.
    result.codeWords = MakeCodeWords(model);
    return result;
}

// The reference points into result and is valid only as long as result lives and its clip is not
// replaced.
const std::vector<float>& ClipOf(const SamplingResult& result, SamplingSource source) {
    return source == SamplingSource::Original ? result.original : result.sampled;
}

} // namespace kvantolab::measure
