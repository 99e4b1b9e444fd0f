#include "figures/svg_picture.h"

#include "figures/svg_canvas.h"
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
    return canvas.Document();
}

} // namespace kvantolab
