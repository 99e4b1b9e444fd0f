#pragma once

// What the diagram shows besides its computed results: the model's parameters, the views and
// the two grids, and the Messplatz's dither, the one setting of the station a link carries.
// kvantolab-export's options and the page's links set it.

#include "model/signal_model.h"
#include "plot/diagram.h"

#include <cstdint>

namespace kvantolab {

struct DiagramSettings {
    // The window's start values with the settings applied; nothing is computed yet.
    TSignalModel model;
    std::uint8_t selection = 0; // the views' bits (plot/views.h)
    GridSwitches grids{true, true};
    int ditherItem = 0; // the Messplatz's dither, an item of kDitherWords (tables/option_choices.h)
};

// The settings as the window starts: its start values, the converter's values derived from
// them, no view, both grids, no dither.
DiagramSettings DefaultDiagramSettings();

} // namespace kvantolab
