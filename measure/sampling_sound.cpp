/*
 * Renders the original directly at 48 kHz and the sampled clip by way of the resampler, then
 * finishes both with the same gain so that their levels can be compared.
 */
#include "sampling_sound.h"

#include "clip_finish.h"
#include "resampler.h"

#include "model/real_math.h"

namespace kvantolab::measure {

SamplingClips MakeSamplingClips(const SampledSine& sine, Real fullScale) {
    SamplingClips clips;
    clips.gain = ClipGain(fullScale);
    const double gain = ToDouble(clips.gain);

    std::vector<Real> original(kSamplingClipLength);
    for (std::size_t j = 0; j < original.size(); ++j)
        original[j] = sine.Signal(static_cast<Real>(j) / kOutputRate);
    clips.original = FinishClip(WithoutMean(original), gain, clips.clipped);

    // Rounds 1.5 f_abt up in integers: 11025 Hz gives 33076 / 2 = 16538 samples, from 16537.5.
    const std::int64_t count = (std::int64_t{3} * sine.RateHz() + 1) / 2;
    std::vector<Real> samples(static_cast<std::size_t>(count));
    for (std::int64_t n = 0; n < count; ++n)
        samples[static_cast<std::size_t>(n)] = sine.Sample(n);
    // The mean is taken off at the sampler's rate, before resampling; the original loses its own
    // at 48 kHz.
    const std::vector<double> sampled =
        ResampleTo48k(WithoutMean(samples), sine.RateHz(), kSamplingClipLength);
    clips.sampled = FinishClip(sampled, gain, clips.clipped);
    return clips;
}

} // namespace kvantolab::measure
