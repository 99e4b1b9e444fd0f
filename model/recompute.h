#pragma once

// The model's whole computation from its parameters, as every redraw and every picture runs it.

#include "model/signal_model.h"

namespace kvantolab {

// Changes the model: derives the converter values and computes every result from the
// parameters (the base row is fixed at 535). Every picture is painted from a model recomputed
// this way.
void Recompute(TSignalModel& model);
// A recomputed copy of `model`, which stays as it is.
TSignalModel Recomputed(const TSignalModel& model);

} // namespace kvantolab
