#pragma once

// The tab "Abtastung"'s answer for the worker as one JSON text: the texts the tab shows (its
// four figures, the plots' description, the code words' legend and table cell by cell, the
// field's text of the f computed with) and the clips' gain. The plots' fields go as bytes
// (web/plots/sampling_bytes.h), the clips as arrays (sampling_api.cpp).

#include "measure/sampling.h"
#include "model/signal_model.h"

#include <string>

namespace kvantolab::web {

// `model`: the window's model the result was computed from.
std::string SamplingJson(const measure::SamplingResult& result, const TSignalModel& model);

} // namespace kvantolab::web
