#include "plot/qt/render.h"

#include "plot/qt/qt_canvas.h"
#include "plot/qt/window_font.h"

#include <QPainter>

namespace kvantolab {

void RenderDiagram(QPainter& painter, const TSignalModel& model, const DiagramOptions& options) {
    QtCanvasCache cache;
    RenderDiagram(painter, model, options, LoadWindowFont(), cache);
}

void RenderDiagram(QPainter& painter, const TSignalModel& model, const DiagramOptions& options,
                   const QFont& font, QtCanvasCache& cache) {
    painter.save();
    {
        // Pen and brush start afresh: no picture depends on what an earlier one left.
        CanvasState state;
        QtCanvas canvas(painter, state, font, cache);
        PaintDiagram(canvas, model, options);
    }
    painter.restore();
}

} // namespace kvantolab
