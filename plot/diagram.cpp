#include "plot/diagram.h"

#include "model/admissible_values.h"
#include "model/compute_signals.h"
#include "model/converter.h"
#include "plot/stages.h"

namespace kvantolab {

void PrepareDiagram(TSignalModel& model) {
    UpdateConverterValues(model);
    // The base row is fixed at 535 (kBaseY); nothing is painted before the model is computed.
    ComputeSignals(model);
}

void PaintDiagram(Canvas& canvas, const TSignalModel& model, std::uint8_t selection,
                  GridSwitches grids) {
    PaintBackground(canvas);
    if (grids.levelGrid && model.Nbit <= kMaxBitsWithLevelGrid)
        DrawLevelGrid(canvas, model);
    if (grids.sampleGrid)
        DrawSampleGrid(canvas, model);
    DrawOverdriveMarking(canvas, model);
    const int zeroY = DrawAxes(canvas, model);
    DrawTmaxLine(canvas);
    DrawViews(canvas, model, selection, zeroY);
}

void DrawDiagram(Canvas& canvas, TSignalModel& model, std::uint8_t selection, GridSwitches grids) {
    PrepareDiagram(model);
    PaintDiagram(canvas, model, selection, grids);
}

void Redraw(Canvas& canvas, TSignalModel& model, GridSwitches grids) {
    canvas.SetPenColor(kBlack);
    DrawDiagram(canvas, model, model.Selection, grids);
}

} // namespace kvantolab
