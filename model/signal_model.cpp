/*
 * Fills in the start parameters and compares two records bit by bit. After SetModelDefaults,
 * Recompute must run before a picture is painted, because Umin and dU still hold their old values.
 */
#include "signal_model.h"

#include "admissible_values.h"
#include "converter.h"

namespace kvantolab {

void SetModelDefaults(TSignalModel& model) {
    model.Uo = 0;
    model.Us = 10;
    model.Freq = 200;
    model.Phi = 0;
    model.Tmax = TmaxOfTimeRangeItem(kDefaultTimeRangeItem);
    model.Tabt = ExtendedConstant(0.0001L, 0xD1B71758E219652C, 0x3FF1);
    model.Bipolar = true;
    model.Nbit = 4;
    // Reads Nbit, so Nbit must be set first.
    model.Nmax = PowerOfTwo(model.Nbit) - 1;
    model.Umax = 12;
}

namespace {

// The Real overload is called with its namespace because this template hides it here.
template <std::size_t N> bool SameBits(const std::array<Real, N>& a, const std::array<Real, N>& b) {
    for (std::size_t i = 0; i < N; ++i)
        if (!kvantolab::SameBits(a[i], b[i]))
            return false;
    return true;
}

} // namespace

// Positive and negative zero count as different, and NaNs with equal bits as equal. A new field of
// the record must be added here by hand, or a difference in it goes unnoticed.
bool SameModel(const TSignalModel& a, const TSignalModel& b) {
    return SameBits(a.Uo, b.Uo) && SameBits(a.Us, b.Us) && SameBits(a.Umin, b.Umin) &&
           SameBits(a.SigMin, b.SigMin) && SameBits(a.Umax, b.Umax) &&
           SameBits(a.SigMax, b.SigMax) && SameBits(a.Freq, b.Freq) && SameBits(a.Tabt, b.Tabt) &&
           SameBits(a.Tmax, b.Tmax) && SameBits(a.TimeStep, b.TimeStep) && SameBits(a.Phi, b.Phi) &&
           SameBits(a.dU, b.dU) && SameBits(a.dUq, b.dUq) && SameBits(a.UqEff, b.UqEff) &&
           SameBits(a.Ueff, b.Ueff) && SameBits(a.SnDb, b.SnDb) && a.Selection == b.Selection &&
           a.Nbit == b.Nbit && a.Nmax == b.Nmax && a.SampleCount == b.SampleCount &&
           a.Bipolar == b.Bipolar && a.Overdriven == b.Overdriven && SameBits(a.Curve, b.Curve) &&
           SameBits(a.Quantised, b.Quantised) && SameBits(a.Samples, b.Samples) &&
           SameBits(a.SampleError, b.SampleError) && SameBits(a.CurveError, b.CurveError);
}

} // namespace kvantolab
