/*
 * Paints the whole diagram as a fixed sequence of stages, each over the ones before it, and gives
 * the picture size to match. The stages share the canvas's pen and brush, so their order matters
 * for state as well as for what covers what. With captions and the error staircase selected, a
 * strip of figure texts is added below; one test decides this for both size and painting.
 */
#include "plot/diagram.h"

#include "model/admissible_values.h"
#include "model/compute_signals.h"
#include "model/converter.h"
#include "plot/stages.h"
#include "plot/views.h"

namespace kvantolab {

namespace {

bool ShowsFigureStrip(const DiagramOptions& options) {
    return options.captions && (options.selection & kShowErrorStaircase) != 0;
}

// The figure texts as the window's labels word them, in one row below the diagram.
void PaintFigureStrip(Canvas& canvas, const TSignalModel& model, std::uint8_t selection) {
    const DiagramControls texts = DiagramControlsFor(model, selection);
    // PaintBackground ends at row 594, so the strip has to fill its own rows.
    canvas.SetBrushColor(kWhite);
    canvas.SetBrushStyle(BrushStyle::Solid);
    canvas.SetPenColor(kWhite);
    canvas.SetPenWidth(1);
    canvas.Rectangle(0, kDiagramHeight, kDiagramWidth, kDiagramHeight + kFigureStripHeight);
    canvas.SetBrushStyle(BrushStyle::Clear);
    canvas.SetPenColor(kBlack);
    // Centres the 13-row text cell in the strip: 595 + (25 - 13) / 2 = 601.
    const int row = kDiagramHeight + (kFigureStripHeight - 13) / 2;
    canvas.TextOut(60, row, texts.ueffCaption);
    canvas.TextOut(260, row, texts.uqeffCaption);
    canvas.TextOut(500, row, texts.sn3Caption);
}

// The t min / t max panels where the window has P_tmin and P_tmax, with their captions.
void PaintTimePanels(Canvas& canvas, const TSignalModel& model, std::uint8_t selection) {
    const DiagramControls texts = DiagramControlsFor(model, selection);
    canvas.Panel(kTminPanelPos.x, kTminPanelPos.y, kTimePanelWidth, kTimePanelHeight, kSkyBlue,
                 texts.tminCaption);
    canvas.Panel(kTmaxPanelPos.x, kTmaxPanelPos.y, kTimePanelWidth, kTimePanelHeight, kSkyBlue,
                 texts.tmaxCaption);
}

} // namespace

PictureSize DiagramPictureSize(const DiagramOptions& options) {
    // 595 rows, or 620 with the strip.
    return {kDiagramWidth, kDiagramHeight + (ShowsFigureStrip(options) ? kFigureStripHeight : 0)};
}

void PaintDiagram(Canvas& canvas, const TSignalModel& model, const DiagramOptions& options) {
    PaintBackground(canvas);
    // DrawLevelGrid itself leaves out the grid above 6 bits.
    if (options.grids.levelGrid)
        DrawLevelGrid(canvas, model);
    if (options.grids.sampleGrid)
        DrawSampleGrid(canvas, model);
    DrawOverdriveMarking(canvas, model);
    // DrawAxes sets no pen and relies on the black 1-pixel one left by the earlier stages; the
    // views need the zero row it returns.
    const int zeroY = DrawAxes(canvas, model);
    DrawTmaxLine(canvas);
    DrawViews(canvas, model, options.selection, zeroY);
    if (ShowsFigureStrip(options))
        PaintFigureStrip(canvas, model, options.selection);
    if (options.captions)
        PaintTimePanels(canvas, model, options.selection);
}

} // namespace kvantolab
