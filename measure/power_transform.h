#pragma once

#include "model/real.h"

#include <span>

namespace kvantolab::measure {

// The squared magnitudes of the real discrete Fourier transform of one length, planned once by
// FFTW and reused: in long double where Real is the x87 long double (the desktop), in double
// where Real is SoftExtended (WebAssembly, whose long double would be a software binary128; see
// power_transform_double.cpp). A transform is used by one thread at a time; several may exist.
class PowerTransform {
public:
    // Throws std::runtime_error when FFTW cannot plan the length.
    explicit PowerTransform(int length);
    ~PowerTransform();
    PowerTransform(const PowerTransform&) = delete;
    PowerTransform& operator=(const PowerTransform&) = delete;

    // |X_k|^2 = Re X_k * Re X_k + Im X_k * Im X_k, in Real, for k = 0 ... length / 2, of the
    // transform X of samples (length values).
    void Powers(std::span<const Real> samples, std::span<Real> powers);

private:
    struct Plan;
    Plan* plan_;
    int length_;
};

} // namespace kvantolab::measure
