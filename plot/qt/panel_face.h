#pragma once

#include <QColor>
#include <QString>

class QPainter;
class QRect;

namespace kvantolab {

// The bevels of a panel: the group panels have a raised outer and a lowered inner bevel,
// 2 pixels each; every other panel one raised pixel.
enum class PanelBevel { Group, Raised };

// The face of a panel: its colour, its bevel and its caption centred in the painter's font.
// The window's panels and the captions of a rendered diagram are painted by this one routine,
// so both look the same to the pixel.
void PaintPanelFace(QPainter& painter, const QRect& rect, const QColor& fill, PanelBevel bevel,
                    const QString& caption, const QColor& textColour);

} // namespace kvantolab
