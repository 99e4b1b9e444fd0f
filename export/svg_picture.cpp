/*
 * Draws the diagram onto an SVG canvas of the picture's size and returns the finished document.
 */
#include "export/svg_picture.h"

#include "export/svg_canvas.h"
#include "plot/window_font.h"

#include <QFont>
#include <QFontInfo>

namespace kvantolab {

std::string MakeSvgPicture(const TSignalModel& model, const DiagramOptions& options) {
    const QFont font = LoadWindowFont();
    const PictureSize size = PictureSizeFor(options);
    // QFontInfo names the family that was actually matched, which can differ from the one
    // requested.
    SvgCanvas canvas(
        size.width, size.height,
        SvgFont{QFontInfo(font).family().toStdString(), font.pixelSize(), TextCellAscent(font)});
    PaintDiagram(canvas, model, options);
    return canvas.Document();
}

} // namespace kvantolab
