#include "export/diagram_picture.h"

#include "plot/colours.h"
#include "plot/window_font.h"

#include <QFontMetricsF>
#include <QString>

#include <string>

namespace kvantolab {

namespace {

constexpr int kCaptionPanelWidth = 100;
constexpr int kCaptionPanelHeight = 18;
constexpr int kFigureStripHeight = 24;
constexpr int kFigureStripMargin = 10;
constexpr int kFigureGap = 24;
constexpr int kTextCellHeight = 13;

bool HasFigureStrip(const DiagramOptions& options) {
    return options.captions && (options.selection & kShowErrorStaircase) != 0;
}

qreal TextWidth(const std::string& text) {
    static const QFontMetricsF metrics(LoadWindowFont());
    return metrics.horizontalAdvance(QString::fromStdString(text));
}

// A time panel as the window shows it: sky blue, a raised 1-pixel bevel and the caption in its
// middle.
void CaptionPanel(Canvas& canvas, Point at, const std::string& caption) {
    const int right = at.x + kCaptionPanelWidth - 1;
    const int bottom = at.y + kCaptionPanelHeight - 1;
    canvas.SetPenWidth(1);
    canvas.SetPenColor(kSkyBlue);
    canvas.SetBrushColor(kSkyBlue);
    canvas.SetBrushStyle(BrushStyle::Solid);
    canvas.Rectangle(at.x, at.y, right + 1, bottom + 1);
    canvas.SetPenColor(kWhite);
    canvas.MoveTo(at.x, bottom);
    canvas.LineTo(at.x, at.y);
    canvas.LineTo(right + 1, at.y);
    canvas.SetPenColor(kGrey);
    canvas.MoveTo(at.x, bottom);
    canvas.LineTo(right, bottom);
    canvas.LineTo(right, at.y - 1);
    canvas.SetBrushStyle(BrushStyle::Clear);
    canvas.TextOut(at.x + qRound((kCaptionPanelWidth - TextWidth(caption)) / 2),
                   at.y + (kCaptionPanelHeight - kTextCellHeight) / 2, caption);
}

// The figures below the diagram, in the words of the window's labels, side by side.
void FigureStrip(Canvas& canvas, const DiagramControls& controls) {
    canvas.SetPenWidth(1);
    canvas.SetPenColor(kWhite);
    canvas.SetBrushColor(kWhite);
    canvas.SetBrushStyle(BrushStyle::Solid);
    canvas.Rectangle(0, kDiagramHeight, kDiagramWidth, kDiagramHeight + kFigureStripHeight);
    canvas.SetBrushStyle(BrushStyle::Clear);
    canvas.SetPenColor(kBlack);
    const int top = kDiagramHeight + (kFigureStripHeight - kTextCellHeight) / 2;
    int x = kFigureStripMargin;
    for (const std::string& text :
         {controls.ueffCaption, controls.uqeffCaption, std::string("Abstand Signal / Geräusch"),
          std::string("S / N = U eff / Uq eff  "), controls.sn3Caption}) {
        canvas.TextOut(x, top, text);
        x += qRound(TextWidth(text)) + kFigureGap;
    }
}

} // namespace

PictureSize PictureSizeFor(const DiagramOptions& options) {
    PictureSize size;
    if (HasFigureStrip(options))
        size.height += kFigureStripHeight;
    return size;
}

void Recompute(TSignalModel& model) {
    PrepareDiagram(model);
}

void PaintDiagram(Canvas& canvas, const TSignalModel& model, const DiagramOptions& options) {
    canvas.SetPenColor(kBlack);
    PaintDiagram(canvas, model, options.selection, options.grids);
    if (!options.captions)
        return;
    const DiagramControls controls = DiagramControlsFor(model, options.selection);
    CaptionPanel(canvas, kTminPanelPos, controls.tminCaption);
    CaptionPanel(canvas, kTmaxPanelPos, controls.tmaxCaption);
    if (HasFigureStrip(options))
        FigureStrip(canvas, controls);
}

} // namespace kvantolab
