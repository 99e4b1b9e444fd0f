#pragma once

#include "model/signal_model.h"
#include "plot/diagram.h"

#include <cstdint>
#include <string>

namespace kvantolab {

// What the diagram shows, for a screen reader, in German (UTF-8): the views that are on, the two
// grids, the time range, the resolution and whether the converter is overdriven. Reads the
// model as the last redraw left it.
std::string DiagramDescription(const TSignalModel& model, std::uint8_t selection,
                               GridSwitches grids);

} // namespace kvantolab
