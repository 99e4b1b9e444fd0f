#include "plot/mappings.h"

#include <cmath>

namespace kvantolab {

namespace {

int Round(Real value) {
    return static_cast<int>(std::llrint(value));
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
