#include "plot/qt/render.h"

#include "plot/qt/panel_face.h"
#include "plot/qt/qt_canvas.h"
#include "plot/qt/qt_colour.h"
#include "plot/qt/window_font.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

namespace kvantolab {

namespace {

void PaintTimePanels(QPainter& painter, const TSignalModel& model, std::uint8_t selection,
                     const QFont& font) {
    const DiagramControls texts = DiagramControlsFor(model, selection);
    // The panels take the text colour of the window's palette, as P_tmin and P_tmax do.
    const QColor textColour = QGuiApplication::palette().color(QPalette::WindowText);
    painter.setFont(font);
    const auto panel = [&](Point at, const std::string& caption) {
        PaintPanelFace(painter, QRect(at.x, at.y, kTimePanelWidth, kTimePanelHeight),
                       ToQColor(kSkyBlue), PanelBevel::Raised, QString::fromStdString(caption),
                       textColour);
    };
    panel(kTminPanelPos, texts.tminCaption);
    panel(kTmaxPanelPos, texts.tmaxCaption);
}

} // namespace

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
    if (options.captions)
        PaintTimePanels(painter, model, options.selection, font);
    painter.restore();
}

} // namespace kvantolab
