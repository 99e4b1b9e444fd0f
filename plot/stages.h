#pragma once

// The painting stages of one redraw, in the order PaintDiagram runs them. Each sets on the
// canvas what it needs and leaves the rest as it found it.

#include "model/signal_model.h"
#include "plot/canvas.h"

#include <cstdint>

namespace kvantolab {

// White background over the whole diagram, then a black 1-pixel pen and a clear brush.
void PaintBackground(Canvas& canvas);

// Silver lines at the possible signal values (only up to 6 bits) and at the sampling instants.
// Both leave the pen black, 1 pixel, solid; the level grid leaves the pen alone above 6 bits.
void DrawLevelGrid(Canvas& canvas, const TSignalModel& model);
void DrawSampleGrid(Canvas& canvas, const TSignalModel& model);

// Orange hatching of the bands above U max and below U min that the signal reaches; only when
// the model is overdriven.
void DrawOverdriveMarking(Canvas& canvas, const TSignalModel& model);

// Ticks, both axes with their arrow heads, the three scale texts and "Zeit". Returns the row of
// 0 V, which the views use as their zero row.
int DrawAxes(Canvas& canvas, const TSignalModel& model);

// The vertical line at t max.
void DrawTmaxLine(Canvas& canvas);

// The views of `selection`, in the order of their bits.
void DrawViews(Canvas& canvas, const TSignalModel& model, std::uint8_t selection, int zeroY);

} // namespace kvantolab
