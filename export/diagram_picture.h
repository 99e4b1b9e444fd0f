#pragma once

// The diagram as a picture of its own: what the window paints on its drawing area, and with
// captions also the t min / t max panels over it and, with the error staircase, a strip below
// it with the figures.

#include "model/signal_model.h"
#include "plot/canvas.h"
#include "plot/diagram.h"

#include <cstdint>

namespace kvantolab {

struct DiagramOptions {
    std::uint8_t selection = 0;
    GridSwitches grids;
    bool captions = false;
};

inline constexpr int kDiagramWidth = 820;
inline constexpr int kDiagramHeight = 595;

struct PictureSize {
    int width = kDiagramWidth;
    int height = kDiagramHeight;
};
PictureSize PictureSizeFor(const DiagramOptions& options);

// Derives the converter values and computes every result, as a redraw does first.
void Recompute(TSignalModel& model);

// Paints the picture from a recomputed model.
void PaintDiagram(Canvas& canvas, const TSignalModel& model, const DiagramOptions& options);

} // namespace kvantolab
