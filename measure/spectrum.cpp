/*
 * Computes level spectra in dB relative to full scale with one FFTW plan per analyser. The
 * constructor allocates the buffers, ties the plan to them and prepares both windows; Levels then
 * copies the weighted samples in, executes the plan and scales the bins. Since the buffers are
 * overwritten by each call, two threads must not share an analyser. WindowFor and Levels are
 * separate steps, so the caller can use one window for several series.
 */
#include "spectrum.h"

#include <fftw3.h>

#include <cmath>
#include <mutex>
#include <stdexcept>

namespace kvantolab::measure {

namespace {

// FFTW's planner is not safe to call from two threads at once; executing a plan is.
std::mutex& PlannerMutex() {
    // One mutex for the whole process, since the planner state it guards is shared by all
    // analysers.
    static std::mutex mutex;
    return mutex;
}

} // namespace

struct SpectrumAnalyser::Plan {
    long double* input = nullptr;
    fftwl_complex* output = nullptr;
    fftwl_plan plan = nullptr;
};

Real FullScaleAmplitude(const ConverterRange& range) {
    return (range.umax - range.umin) / 2;
}

Real FloorLineDb(Real dU, Real fullScale) {
    const Real power = dU * dU / 12;
    // For dU = 0.1 V and a full scale of 1 V the power is 0.000833, and the line lies at about
    // -64.8 dB.
    return 10 * std::log10(2 * power / (5000 * fullScale * fullScale));
}

SpectrumAnalyser::SpectrumAnalyser()
    : plan_(new Plan), rectangular_(RectangularWindow(kSpectrumLength)),
      kaiser_(KaiserWindow(kSpectrumLength, kKaiserBeta)) {
    const std::lock_guard<std::mutex> lock(PlannerMutex());
    plan_->input = fftwl_alloc_real(kSpectrumLength);
    plan_->output = fftwl_alloc_complex(kSpectrumBins);
    // FFTW_ESTIMATE plans without trial runs. FFTW_DESTROY_INPUT lets the transform overwrite its
    // input, which is harmless because Levels refills it before each execution.
    if (plan_->input != nullptr && plan_->output != nullptr)
        plan_->plan = fftwl_plan_dft_r2c_1d(kSpectrumLength, plan_->input, plan_->output,
                                            FFTW_ESTIMATE | FFTW_DESTROY_INPUT);
    // A failed allocation also ends here, as the plan then stays null. The destructor does not run
    // when a constructor throws, so everything is released by hand.
    if (plan_->plan == nullptr) {
        fftwl_free(plan_->input);
        fftwl_free(plan_->output);
        delete plan_;
        throw std::runtime_error("FFTW could not plan the spectrum");
    }
}

SpectrumAnalyser::~SpectrumAnalyser() {
    // Destroying a plan touches the planner's shared state too, hence the same lock.
    const std::lock_guard<std::mutex> lock(PlannerMutex());
    fftwl_destroy_plan(plan_->plan);
    fftwl_free(plan_->input);
    fftwl_free(plan_->output);
    delete plan_;
}

const SpectralWindow& SpectrumAnalyser::WindowFor(Real frequency) const {
    return HoldsWholePeriods(frequency) ? rectangular_ : kaiser_;
}

void SpectrumAnalyser::Levels(std::span<const Real> series, const SpectralWindow& window,
                              Real fullScale, std::vector<Real>& levels) {
    if (series.size() < kSpectrumLength || window.weights.size() != kSpectrumLength)
        throw std::invalid_argument("SpectrumAnalyser: fewer than 10000 samples");
    for (int n = 0; n < kSpectrumLength; ++n)
        plan_->input[n] =
            series[static_cast<std::size_t>(n)] * window.weights[static_cast<std::size_t>(n)];
    fftwl_execute(plan_->plan);

    const Real scale =
        1 / (static_cast<Real>(kSpectrumLength) * window.sumOfSquares * fullScale * fullScale);
    levels.resize(kSpectrumBins);
    for (int k = 0; k < kSpectrumBins; ++k) {
        const Real re = plan_->output[k][0];
        const Real im = plan_->output[k][1];
        // Bins inside the band have a mirror image at negative frequencies, the two edge bins have
        // none. With the rectangular window a sine of amplitude 1 on a bin gives |X| = 5000, and 4
        // * 5000^2 / 10000^2 = 1, which is 0 dB at full scale 1.
        const Real edge = k == 0 || k == kSpectrumBins - 1 ? 1 : 4;
        levels[static_cast<std::size_t>(k)] = 10 * std::log10(edge * (re * re + im * im) * scale);
    }
}

} // namespace kvantolab::measure
