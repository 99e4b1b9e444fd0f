#include "model/recompute.h"

#include "model/compute_signals.h"
#include "model/converter.h"

namespace kvantolab {

void Recompute(TSignalModel& model) {
    DeriveConverterValues(model);
    // The base row is fixed at 535 (kBaseY); nothing is painted before the model is computed.
    ComputeSignals(model);
}

TSignalModel Recomputed(const TSignalModel& model) {
    TSignalModel copy = model;
    Recompute(copy);
    return copy;
}

} // namespace kvantolab
