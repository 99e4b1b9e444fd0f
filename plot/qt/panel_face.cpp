#include "plot/qt/panel_face.h"

#include "plot/colours.h"
#include "plot/qt/qt_colour.h"

#include <QPainter>
#include <QRect>

namespace kvantolab {

namespace {

const QColor kHighlight = ToQColor(kWhite);
const QColor kShadow = ToQColor(kGrey);

// Draws `width` rings of a bevel inside `rect`: light on the top and left, dark on the bottom
// and right for a raised bevel, the other way round for a lowered one. Returns what is inside.
QRect DrawBevel(QPainter& painter, QRect rect, int width, bool raised) {
    const QColor topLeft = raised ? kHighlight : kShadow;
    const QColor bottomRight = raised ? kShadow : kHighlight;
    for (int i = 0; i < width; ++i) {
        painter.fillRect(rect.left(), rect.top(), rect.width(), 1, topLeft);
        painter.fillRect(rect.left(), rect.top(), 1, rect.height(), topLeft);
        painter.fillRect(rect.left(), rect.bottom(), rect.width(), 1, bottomRight);
        painter.fillRect(rect.right(), rect.top(), 1, rect.height(), bottomRight);
        rect.adjust(1, 1, -1, -1);
    }
    return rect;
}

} // namespace

void PaintPanelFace(QPainter& painter, const QRect& rect, const QColor& fill, PanelBevel bevel,
                    const QString& caption, const QColor& textColour) {
    painter.fillRect(rect, fill);
    if (bevel == PanelBevel::Group) {
        const QRect inner = DrawBevel(painter, rect, 2, true);
        DrawBevel(painter, inner, 2, false);
    } else {
        DrawBevel(painter, rect, 1, true);
    }
    if (!caption.isEmpty()) {
        painter.setPen(textColour);
        painter.drawText(rect, Qt::AlignCenter | Qt::TextSingleLine, caption);
    }
}

} // namespace kvantolab
