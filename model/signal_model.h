#pragma once

#include "real.h"

#include <array>
#include <cstdint>

namespace kvantolab {

// Capacities of the result arrays: one value per plot column (0 ... 700) and one per sample
// (0 ... M, M at most 100).
inline constexpr int kCurveCapacity = 701;
inline constexpr int kSampleCapacity = 702;
inline constexpr int kLastColumn = 700;

// The one record of the model: parameters, converter values, display set and the results of
// the last computation. Before SetModelDefaults every field is zero.
struct TSignalModel {
    Real Uo = 0;                // offset, V
    Real Us = 0;                // amplitude, V
    Real Umin = 0;              // lower converter limit, V (derived)
    Real SigMin = 0;            // Uo - |Us| (result)
    Real Umax = 0;              // upper converter limit, V
    Real SigMax = 0;            // Uo + |Us| (result)
    Real Freq = 0;              // Hz
    Real Tabt = 0;              // sampling period, s
    Real Tmax = 0;              // shown time range, s
    Real TimeStep = 0;          // Tmax / 700 (result)
    Real Phi = 0;               // degrees
    Real dU = 0;                // step height, V (derived)
    Real dUq = 0;               // largest quantisation error, V (derived)
    Real UqEff = 0;             // effective quantisation error, V (result)
    Real Ueff = 0;              // effective signal value, V (result)
    Real SnDb = 0;              // signal-to-noise ratio, dB (result)
    std::uint8_t Selection = 0; // display bits of the views (plot/views.h)
    std::uint8_t Nbit = 0;
    std::int64_t Nmax = 0;
    std::int32_t SampleCount = 0; // M
    bool Bipolar = false;
    bool Overdriven = false;

    std::array<Real, kCurveCapacity> Curve{};
    std::array<Real, kSampleCapacity> Quantised{};
    std::array<Real, kSampleCapacity> Samples{};
    std::array<Real, kSampleCapacity> SampleError{};
    std::array<Real, kCurveCapacity> CurveError{};
};

// The start values of the parameters: Uo 0 V, |Us| 10 V, f 200 Hz, phi 0, t max 5 ms,
// T_abt 100 us, bipolar, 4 bits, U max 12 V. Derived values and results are left alone.
void SetModelDefaults(TSignalModel& model);

// True when every field and every array slot of the two records holds the same bits.
bool SameModel(const TSignalModel& a, const TSignalModel& b);

} // namespace kvantolab
