#pragma once

#include "model/real_math.h"
#include "model/signal_model.h"

#if KVANTOLAB_REAL_IS_SOFT
#include "model/extended/bounded_double.h"
#endif

namespace kvantolab {

// Fixed plot geometry, in pixels of the client area.
inline constexpr int kBaseY = 535;  // row of U min
inline constexpr int kTopY = 35;    // row of U max
inline constexpr int kLeftX = 60;   // column of t = 0
inline constexpr int kRightX = 760; // column of t = t max
inline constexpr int kVoltageSpan = 500;
inline constexpr int kColumnSpan = 700;
inline constexpr int kMarkerRadius = 2;

// To the nearest integer, ties to even (llrint). On x86 llrintl is the single x87 instruction
// fistp; issuing it here saves a library call for each of the thousands of values a redraw
// maps, with the same result for every input. The mappings are inline for the same reason: a
// redraw maps a few thousand values, each a division of the model's reals.
namespace detail {

inline int Round(Real value) {
#if !KVANTOLAB_REAL_IS_SOFT && defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
    long long rounded = 0;
    asm("fistpll %0" : "=m"(rounded) : "t"(value) : "st");
    return static_cast<int>(rounded);
#else
    return static_cast<int>(RoundToInt64(value));
#endif
}

#if KVANTOLAB_REAL_IS_SOFT
// A mapping's operations in double precision with a bound on their distance from the extended
// ones (model/extended/bounded_double.h): the same pixel wherever the bound decides it, as it
// does for nearly every value, at a small part of the cost of the software reals.
inline extended::BoundedDouble Bounded(const Real& x) {
    return extended::BoundedDouble::Of(x);
}
inline extended::BoundedDouble Bounded(int x) {
    return extended::BoundedDouble(x);
}
#endif

} // namespace detail

// Row of a voltage: BaseY - Round(((v - Umin) / (Umax - Umin)) * 500).
inline int ValueToY(const TSignalModel& model, Real v) {
#if KVANTOLAB_REAL_IS_SOFT
    using detail::Bounded;
    if (const auto row = extended::DecidedNearest(
            ((Bounded(v) - Bounded(model.Umin)) / (Bounded(model.Umax) - Bounded(model.Umin))) *
            Bounded(kVoltageSpan)))
        return kBaseY - *row;
#endif
    const Real offset = v - model.Umin;
    const Real span = model.Umax - model.Umin;
    return kBaseY - detail::Round((offset / span) * kVoltageSpan);
}

// The row of 0 V.
inline int ZeroY(const TSignalModel& model) {
    return ValueToY(model, 0);
}

// Column of sample i for bars, markers, error staircase and sample grid:
// 60 + Round(((i / Tmax) / 10000) * 700).
inline int SampleX(const TSignalModel& model, int i) {
#if KVANTOLAB_REAL_IS_SOFT
    using detail::Bounded;
    if (const auto column = extended::DecidedNearest(
            ((Bounded(i) / Bounded(model.Tmax)) / Bounded(10000)) * Bounded(kColumnSpan)))
        return kLeftX + *column;
#endif
    return kLeftX + detail::Round(((static_cast<Real>(i) / model.Tmax) / 10000) * kColumnSpan);
}

// Column where the value-discrete staircase steps. Intended to differ from SampleX by a column
// at a few samples of the 4 and 8 ms ranges: 60 + Round(((i * Tabt) / Tmax) * 700).
inline int StepX(const TSignalModel& model, int i) {
#if KVANTOLAB_REAL_IS_SOFT
    using detail::Bounded;
    if (const auto column = extended::DecidedNearest(
            ((Bounded(i) * Bounded(model.Tabt)) / Bounded(model.Tmax)) * Bounded(kColumnSpan)))
        return kLeftX + *column;
#endif
    return kLeftX + detail::Round(((static_cast<Real>(i) * model.Tabt) / model.Tmax) * kColumnSpan);
}

} // namespace kvantolab
