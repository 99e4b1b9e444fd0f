#include "power_transform.h"

#include "model/real_math.h"

#include <fftw3.h>

#include <mutex>
#include <stdexcept>

// FFTW's double transform, for WebAssembly: there long double is a binary128 in software, and
// FFTW in it would make the page's module larger than 3 MB. In double the levels of the spectrum
// stay within 1.6e-5 dB of the desktop's long double transform in the bins above -250 dB (the
// worst over 16 spectra of eight parameter sets; bins of the error series within 7.3e-10 dB).
// ndarray-fft (npm), a Bluestein transform in JavaScript, was measured too and rejected: up to
// 24.4 dB off, its floor near -190 dB re A_FS buries the 24-bit floor (about -183 dB).
namespace kvantolab::measure {

namespace {

// FFTW's planner is not safe to call from two threads at once (a native build with software
// reals may have several); executing a plan is.
std::mutex& PlannerMutex() {
    static std::mutex mutex;
    return mutex;
}

} // namespace

struct PowerTransform::Plan {
    double* input = nullptr;
    fftw_complex* output = nullptr;
    fftw_plan plan = nullptr;
};

PowerTransform::PowerTransform(int length) : plan_(new Plan), length_(length) {
    const std::lock_guard<std::mutex> lock(PlannerMutex());
    plan_->input = fftw_alloc_real(static_cast<std::size_t>(length));
    plan_->output = fftw_alloc_complex(static_cast<std::size_t>(length) / 2 + 1);
    if (plan_->input != nullptr && plan_->output != nullptr)
        plan_->plan = fftw_plan_dft_r2c_1d(length, plan_->input, plan_->output,
                                           FFTW_ESTIMATE | FFTW_DESTROY_INPUT);
    if (plan_->plan == nullptr) {
        fftw_free(plan_->input);
        fftw_free(plan_->output);
        delete plan_;
        throw std::runtime_error("FFTW could not plan the spectrum");
    }
}

PowerTransform::~PowerTransform() {
    const std::lock_guard<std::mutex> lock(PlannerMutex());
    fftw_destroy_plan(plan_->plan);
    fftw_free(plan_->input);
    fftw_free(plan_->output);
    delete plan_;
}

void PowerTransform::Powers(std::span<const Real> samples, std::span<Real> powers) {
    for (int n = 0; n < length_; ++n)
        plan_->input[n] = ToDouble(samples[static_cast<std::size_t>(n)]);
    fftw_execute(plan_->plan);
    for (int k = 0; k <= length_ / 2; ++k) {
        const Real re = FromDouble(plan_->output[k][0]);
        const Real im = FromDouble(plan_->output[k][1]);
        powers[static_cast<std::size_t>(k)] = re * re + im * im;
    }
}

} // namespace kvantolab::measure
