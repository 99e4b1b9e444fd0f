#include "figures/svg_picture.h"

#include "figures/svg_canvas.h"
#include "plot/colours.h"
#include "plot/qt/window_font.h"

#include <QFont>
#include <QFontInfo>

namespace kvantolab {

std::string MakeSvgPicture(const TSignalModel& model, const DiagramOptions& options) {
    const QFont font = LoadWindowFont();
    const PictureSize size = DiagramPictureSize(options);
    SvgCanvas canvas(
        size.width, size.height,
        SvgFont{QFontInfo(font).family().toStdString(), font.pixelSize(), TextCellAscent(font)});
    PaintDiagram(canvas, model, options);
    if (options.captions) {
        const DiagramControls texts = DiagramControlsFor(model, options.selection);
        canvas.Panel(kTminPanelPos.x, kTminPanelPos.y, kTimePanelWidth, kTimePanelHeight, kSkyBlue,
                     texts.tminCaption);
        canvas.Panel(kTmaxPanelPos.x, kTmaxPanelPos.y, kTimePanelWidth, kTimePanelHeight, kSkyBlue,
                     texts.tmaxCaption);
    }
    return canvas.Document();
}

} // namespace kvantolab
