/*
 * Draws the diagram as a picture of its own, through a Canvas or directly with a QPainter.
 * RenderDiagram wraps the painter in a QtCanvas, has PaintDiagram draw the diagram and the figure
 * strip, and then adds the time panels itself, as they need the QPainter. Strip and panels take
 * their texts from DiagramControlsFor. The paint functions get the model as const, so Recompute
 * has to run before them.
 */
#include "export/diagram_picture.h"

#include "plot/colours.h"
#include "plot/qt_canvas.h"
#include "plot/window_font.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

namespace kvantolab {

namespace {

// Decides for both DiagramPictureSize and PaintDiagram, so the height grows by the strip exactly
// when it is painted: 595 + 25 = 620.
bool ShowsFigureStrip(const DiagramOptions& options) {
    return options.captions && (options.selection & kShowErrorStaircase) != 0;
}

// The figure texts as the window's labels word them, in one row below the diagram.
void PaintFigureStrip(Canvas& canvas, const TSignalModel& model, std::uint8_t selection) {
    const DiagramControls texts = DiagramControlsFor(model, selection);
    canvas.SetBrushColor(kWhite);
    canvas.SetBrushStyle(BrushStyle::Solid);
    canvas.SetPenColor(kWhite);
    canvas.SetPenWidth(1);
    canvas.Rectangle(0, kDiagramHeight, kDiagramWidth, kDiagramHeight + kFigureStripHeight);
    canvas.SetBrushStyle(BrushStyle::Clear);
    canvas.SetPenColor(kBlack);
    // 595 + (25 - 13) / 2 = 601: a 13-pixel row with 6 pixels free above and below.
    const int row = kDiagramHeight + (kFigureStripHeight - 13) / 2;
    canvas.TextOut(60, row, texts.ueffCaption);
    canvas.TextOut(260, row, texts.uqeffCaption);
    canvas.TextOut(500, row, texts.sn3Caption);
}

// A time panel as the window paints P_tmin and P_tmax: sky blue, a raised 1-pixel bevel and
// the caption centred.
void PaintTimePanel(QPainter& painter, Point at, const std::string& caption) {
    const QRect rect(at.x, at.y, kTimePanelWidth, kTimePanelHeight);
    painter.fillRect(rect, QColor(kSkyBlue.r, kSkyBlue.g, kSkyBlue.b));
    const QColor light(kWhite.r, kWhite.g, kWhite.b);
    const QColor dark(kGrey.r, kGrey.g, kGrey.b);
    painter.fillRect(rect.left(), rect.top(), rect.width(), 1, light);
    painter.fillRect(rect.left(), rect.top(), 1, rect.height(), light);
    // bottom() and right() of a QRect lie inside it, here at y + 17 and x + 99. Painted last, the
    // dark lines take the corners they share with the light ones.
    painter.fillRect(rect.left(), rect.bottom(), rect.width(), 1, dark);
    painter.fillRect(rect.right(), rect.top(), 1, rect.height(), dark);
    painter.setPen(QGuiApplication::palette().color(QPalette::WindowText));
    painter.drawText(rect, Qt::AlignCenter | Qt::TextSingleLine, QString::fromStdString(caption));
}

} // namespace

PictureSize DiagramPictureSize(const DiagramOptions& options) {
    return {kDiagramWidth, kDiagramHeight + (ShowsFigureStrip(options) ? kFigureStripHeight : 0)};
}

void Recompute(TSignalModel& model) {
    PrepareDiagram(model);
}

void PaintDiagram(Canvas& canvas, const TSignalModel& model, const DiagramOptions& options) {
    PaintDiagram(canvas, model, options.selection, options.grids);
    if (ShowsFigureStrip(options))
        PaintFigureStrip(canvas, model, options.selection);
}

void RenderDiagram(QPainter& painter, const TSignalModel& model, const DiagramOptions& options) {
    const QFont font = LoadWindowFont();
    painter.save();
    {
        CanvasState state;
        QtCanvas canvas(painter, state, font);
        PaintDiagram(canvas, model, options);
    }
    if (options.captions) {
        const DiagramControls texts = DiagramControlsFor(model, options.selection);
        // PaintTimePanel draws with the painter's current font, so it is set here; restore() gives
        // the caller's back.
        painter.setFont(font);
        PaintTimePanel(painter, kTminPanelPos, texts.tminCaption);
        PaintTimePanel(painter, kTmaxPanelPos, texts.tmaxCaption);
    }
    painter.restore();
}

} // namespace kvantolab
