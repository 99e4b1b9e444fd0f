#pragma once

// The diagram painted with QPainter on any paint device: a widget, an image (also one with a
// device pixel ratio above 1), a printer or an SVG generator.

#include "model/signal_model.h"
#include "plot/diagram.h"

class QFont;
class QPainter;

namespace kvantolab {

class QtCanvasCache;

// Paints the whole diagram of a recomputed model (Recompute) in the window's font, with the
// top-left corner of the diagram at the painter's origin; the picture's size is
// DiagramPictureSize(options). With options.captions the t min / t max panels are painted as the
// window paints P_tmin and P_tmax. The painter's state is left as it was.
void RenderDiagram(QPainter& painter, const TSignalModel& model, const DiagramOptions& options);

// The same in a given font, with a cache of laid-out texts that outlives one paint (the
// window's diagram view keeps one).
void RenderDiagram(QPainter& painter, const TSignalModel& model, const DiagramOptions& options,
                   const QFont& font, QtCanvasCache& cache);

} // namespace kvantolab
