#pragma once

// What the page shows, for the parts of the C interface outside api.cpp (the downloads).

#include "model/signal_model.h"
#include "plot/diagram.h"

namespace kvantolab::web {

// The model with the page's entries and selections, and the options of its diagram.
const TSignalModel& PageModel();
DiagramOptions PageOptions();

} // namespace kvantolab::web
