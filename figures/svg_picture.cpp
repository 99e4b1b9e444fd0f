/*
 * Turns a signal model into SVG text. The window font gives family, pixel size and ascent; the
 * options give the picture size. PaintDiagram then draws onto a canvas prepared for one of two
 * text forms.
 */
#include "figures/svg_picture.h"

#include "figures/svg_canvas.h"
#include "figures/svg_glyphs.h"
#include "plot/qt/window_font.h"

#include <QFont>
#include <QFontInfo>

#include <optional>

namespace kvantolab {

namespace {

// The window's family first, then Tahoma, then a face of nearly Tahoma's widths that most Linux
// desktops have, then the viewer's own sans-serif face.
std::string FamilyList(const std::string& windowFamily) {
    std::string list = windowFamily;
    for (const char* fallback : {"Tahoma", "DejaVu Sans Condensed", "sans-serif"}) {
        // Compares contents, so a window family of Tahoma is not listed twice: the result is
        // Tahoma, 'DejaVu Sans Condensed', sans-serif.
        if (fallback == windowFamily)
            continue;
        const std::string name = fallback;
        list += ", ";
        list += name.find(' ') == std::string::npos ? name : "'" + name + "'";
    }
    return list;
}

} // namespace

std::string MakeSvgPicture(const TSignalModel& model, const DiagramOptions& options,
                           SvgTexts texts) {
    const QFont font = LoadWindowFont();
    const PictureSize size = DiagramPictureSize(options);
    const std::string family = QFontInfo(font).family().toStdString();
    SvgFont face{texts == SvgTexts::Editable ? FamilyList(family) : family, font.pixelSize(),
                 TextCellAscent(font)};
    SvgGlyphOutlines glyphs(font);
    std::optional<SvgCanvas> canvas;
    if (texts == SvgTexts::Outlines) {
        canvas.emplace(size.width, size.height, face, glyphs);
    } else {
        // The canvas receives face at construction, so width must be set first. The lambda refers
        // to glyphs, which is declared before canvas and so outlives it.
        face.width = [&glyphs](std::string_view text) { return glyphs.Advance(text); };
        canvas.emplace(size.width, size.height, face);
    }
    PaintDiagram(*canvas, model, options);
    return canvas->Document();
}

} // namespace kvantolab
