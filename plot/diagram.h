#pragma once

// The diagram as one picture: the painting of the whole diagram on a Canvas, from a model
// recomputed by model/recompute.h. The window and any other output (an image, a printout) use the
// same entry points; plot/render.h paints them with QPainter.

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

// What one picture of the diagram shows.
struct DiagramOptions {
    std::uint8_t selection = 0; // display bits of the views (plot/views.h)
    GridSwitches grids;
    // The t min / t max captions on their panels, and with the error staircase the figure
    // texts in a strip below the diagram: a picture that is complete without the window.
    bool captions = false;
};

// The diagram's area, from the top-left corner of the window's client area.
inline constexpr int kDiagramWidth = 820;
inline constexpr int kDiagramHeight = 595;
// The strip below the diagram that holds the figure texts of a captioned picture.
inline constexpr int kFigureStripHeight = 25;

struct PictureSize {
    int width;
    int height;
    friend constexpr bool operator==(PictureSize, PictureSize) = default;
};
// The size of the picture that PaintDiagram (and RenderDiagram) paint with these options.
PictureSize DiagramPictureSize(const DiagramOptions& options);

// Paints the diagram from a recomputed model: background, grids, overdrive marking, axes with
// their texts, the t max line and the selected views; with captions also the figure strip and
// the t min / t max panels. Every output paints its picture through this one routine.
void PaintDiagram(Canvas& canvas, const TSignalModel& model, const DiagramOptions& options);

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

// Where every redraw puts the two time panels, and their size.
inline constexpr Point kTminPanelPos{30, 543};
inline constexpr Point kTmaxPanelPos{720, 543};
inline constexpr int kTimePanelWidth = 100;
inline constexpr int kTimePanelHeight = 18;

} // namespace kvantolab
