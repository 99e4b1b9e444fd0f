/*
 * Turns one block of real samples into squared magnitudes through a plan and two buffers that
 * belong to the object. The constructor plans on exactly these buffers, so each Powers call copies
 * its samples in, executes, and reads the bins out of the same memory. Planning and destroying
 * take one process-wide lock; executing takes none.
 */
#include "power_transform.h"

#include <fftw3.h>

#include <mutex>
#include <stdexcept>

// FFTW's long double transform: the desktop's, whose Real is the x87 long double.
namespace kvantolab::measure {

namespace {

// FFTW's planner is not safe to call from two threads at once; executing a plan is.
std::mutex& PlannerMutex() {
    static std::mutex mutex;
    return mutex;
}

} // namespace

struct PowerTransform::Plan {
    long double* input = nullptr;
    fftwl_complex* output = nullptr;
    fftwl_plan plan = nullptr;
};

PowerTransform::PowerTransform(int length) : plan_(new Plan), length_(length) {
    const std::lock_guard<std::mutex> lock(PlannerMutex());
    plan_->input = fftwl_alloc_real(static_cast<std::size_t>(length));
    // A real input has a conjugate-symmetric spectrum, so FFTW stores bins 0 ... length / 2 only:
    // 5 bins for length 8.
    plan_->output = fftwl_alloc_complex(static_cast<std::size_t>(length) / 2 + 1);
    if (plan_->input != nullptr && plan_->output != nullptr)
        plan_->plan = fftwl_plan_dft_r2c_1d(length, plan_->input, plan_->output,
                                            FFTW_ESTIMATE | FFTW_DESTROY_INPUT);
    // A failed allocation ends here too, since the plan then stays null. The destructor does not
    // run for a constructor that throws, so everything is released by hand.
    if (plan_->plan == nullptr) {
        fftwl_free(plan_->input);
        fftwl_free(plan_->output);
        delete plan_;
        throw std::runtime_error("FFTW could not plan the spectrum");
    }
}

PowerTransform::~PowerTransform() {
    const std::lock_guard<std::mutex> lock(PlannerMutex());
    fftwl_destroy_plan(plan_->plan);
    fftwl_free(plan_->input);
    fftwl_free(plan_->output);
    delete plan_;
}

void PowerTransform::Powers(std::span<const Real> samples, std::span<Real> powers) {
    for (int n = 0; n < length_; ++n)
        plan_->input[n] = samples[static_cast<std::size_t>(n)];
    // The plan may overwrite its input, which is why the buffer is filled afresh before each
    // execution.
    fftwl_execute(plan_->plan);
    for (int k = 0; k <= length_ / 2; ++k) {
        const Real re = plan_->output[k][0];
        const Real im = plan_->output[k][1];
        powers[static_cast<std::size_t>(k)] = re * re + im * im;
    }
}

} // namespace kvantolab::measure
