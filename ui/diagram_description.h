#pragma once

#include "model/signal_model.h"
#include "plot/diagram.h"

#include <QString>

#include <cstdint>

namespace kvantolab {

// The accessible name of the diagram.
QString DiagramAccessibleName();

// What the diagram shows, for a screen reader: the views that are on, the two grids, the time
// range, the resolution and whether the converter is overdriven. Reads the model as the last
// redraw left it.
QString DiagramDescription(const TSignalModel& model, std::uint8_t selection, GridSwitches grids);

} // namespace kvantolab
