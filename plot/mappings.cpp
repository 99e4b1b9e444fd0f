#include "plot/mappings.h"

#include "model/real_math.h"

namespace kvantolab {

namespace {

// To the nearest integer, ties to even (llrint). On x86 llrintl is the single x87 instruction
// fistp; issuing it here saves a library call for each of the thousands of values a redraw
// maps, with the same result for every input.
int Round(Real value) {
#if !KVANTOLAB_REAL_IS_SOFT && defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
    long long rounded = 0;
    asm("fistpll %0" : "=m"(rounded) : "t"(value) : "st");
    return static_cast<int>(rounded);
#else
    return static_cast<int>(RoundToInt64(value));
#endif
}

} // namespace

int ValueToY(const TSignalModel& model, Real v) {
    const Real offset = v - model.Umin;
    const Real span = model.Umax - model.Umin;
    return kBaseY - Round((offset / span) * kVoltageSpan);
}

int ZeroY(const TSignalModel& model) {
    return ValueToY(model, 0);
}

int SampleX(const TSignalModel& model, int i) {
    return kLeftX + Round(((static_cast<Real>(i) / model.Tmax) / 10000) * kColumnSpan);
}

int StepX(const TSignalModel& model, int i) {
    return kLeftX + Round(((static_cast<Real>(i) * model.Tabt) / model.Tmax) * kColumnSpan);
}

} // namespace kvantolab
