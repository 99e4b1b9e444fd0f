#pragma once

#include "model/signal_model.h"
#include "plot/canvas.h"

#include <cstdint>
#include <string>

namespace kvantolab {

// The checked states of the two grid boxes, read by every redraw.
struct GridSwitches {
    bool levelGrid = false;  // CB_udisk
    bool sampleGrid = false; // CB_tabt
};

// Steps 1 to 3 of a redraw: converter values, base row, computation of every result.
void PrepareDiagram(TSignalModel& model);

// The painting steps of a redraw: background, grids, overdrive marking, axes with their texts,
// the t max line and the views of `selection`. Reads the model as PrepareDiagram left it.
void PaintDiagram(Canvas& canvas, const TSignalModel& model, std::uint8_t selection,
                  GridSwitches grids);

// One whole redraw of the diagram for `selection`: PrepareDiagram, then PaintDiagram.
void DrawDiagram(Canvas& canvas, TSignalModel& model, std::uint8_t selection, GridSwitches grids);

// Sets the pen black and draws the diagram with the model's own selection.
void Redraw(Canvas& canvas, TSignalModel& model, GridSwitches grids);

// What a redraw shows in the window's controls besides the diagram.
struct DiagramControls {
    bool overdriveMarked = false; // P_ueber shown and coloured orange
    std::string tminCaption;      // P_tmin, placed at kTminPanelPos
    std::string tmaxCaption;      // P_tmax, placed at kTmaxPanelPos
    bool figuresShown = false;    // the five figure labels; their captions only when shown
    std::string uqeffCaption;     // L_uqeff
    std::string sn3Caption;       // L_sn3
    std::string ueffCaption;      // L_ueff
};
DiagramControls DiagramControlsFor(const TSignalModel& model, std::uint8_t selection);

inline constexpr Point kTminPanelPos{30, 543};
inline constexpr Point kTmaxPanelPos{720, 543};

} // namespace kvantolab
