#include "model/admissible_values.h"
#include "model/real_math.h"
#include "plot/mappings.h"
#include "plot/stages.h"

namespace kvantolab {

namespace {

void HorizontalGridLine(Canvas& canvas, int y) {
    canvas.MoveTo(kLeftX, y);
    canvas.LineTo(kRightX, y);
}

} // namespace

void DrawLevelGrid(Canvas& canvas, const TSignalModel& model) {
    if (!HasLevelGrid(model.Nbit))
        return;
    canvas.SetPenWidth(1);
    canvas.SetPenColor(kSilver);
    canvas.SetPenStyle(PenStyle::Solid);
    if (model.Bipolar) {
        // Umin + k dU for k = 0 ... Nmax, the level built up by repeated addition.
        Real level = model.Umin - model.dU;
        for (std::int64_t k = 0; k <= model.Nmax; ++k) {
            level = level + model.dU;
            HorizontalGridLine(canvas, ValueToY(model, level));
        }
    } else {
        // k dU for k = 1 ... Nmax; the row of 0 V carries the time axis instead.
        Real level = 0;
        for (std::int64_t k = 1; k <= model.Nmax; ++k) {
            level = level + model.dU;
            const Real fraction = (level - 0) / (model.Umax - 0);
            HorizontalGridLine(canvas,
                               kBaseY - static_cast<int>(RoundToInt64(fraction * kVoltageSpan)));
        }
    }
    canvas.SetPenStyle(PenStyle::Solid);
    canvas.SetPenColor(kBlack);
}

void DrawSampleGrid(Canvas& canvas, const TSignalModel& model) {
    canvas.SetPenWidth(1);
    canvas.SetPenColor(kSilver);
    canvas.SetPenStyle(PenStyle::Solid);
    // Every line starts at the U min row, wherever the zero row lies.
    for (int i = 0; i <= model.SampleCount; ++i) {
        const int x = SampleX(model, i);
        canvas.MoveTo(x, kBaseY);
        canvas.LineTo(x, kTopY);
    }
    canvas.SetPenStyle(PenStyle::Solid);
    canvas.SetPenColor(kBlack);
}

} // namespace kvantolab
