#pragma once

// The diagram's entry points for pictures of their own: the options of one picture, its size,
// the computation it is drawn from, the painting on a Canvas, and the painting with QPainter
// that adds the t min / t max panels as the window paints them.

#include "model/signal_model.h"
#include "plot/canvas.h"
#include "plot/diagram.h"

#include <cstdint>

class QPainter;

namespace kvantolab {

struct DiagramOptions {
    std::uint8_t selection = 0;
    GridSwitches grids;
    // The t min / t max captions on their panels, and with the error staircase the figure
    // texts in a strip below the diagram.
    bool captions = false;
};

inline constexpr int kDiagramWidth = 820;
inline constexpr int kDiagramHeight = 595;
inline constexpr int kFigureStripHeight = 25;
inline constexpr int kTimePanelWidth = 100;
inline constexpr int kTimePanelHeight = 18;

struct PictureSize {
    int width;
    int height;
};
PictureSize DiagramPictureSize(const DiagramOptions& options);

// Derives the converter values and computes every result, as a redraw does first.
void Recompute(TSignalModel& model);

// Paints the diagram from a recomputed model, with captions also the figure strip; the time
// panels are left to RenderDiagram.
void PaintDiagram(Canvas& canvas, const TSignalModel& model, const DiagramOptions& options);

// The whole picture with QPainter in the window's font, the time panels included.
void RenderDiagram(QPainter& painter, const TSignalModel& model, const DiagramOptions& options);

} // namespace kvantolab
