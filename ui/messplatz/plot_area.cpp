/*
 * Paints a framed box with a centred title, which also serves as its accessible name.
 */
#include "ui/messplatz/plot_area.h"

#include <QPainter>

namespace kvantolab {

TPlotArea::TPlotArea(const QString& title, QWidget* parent) : QWidget(parent), title_(title) {
    setAccessibleName(title);
}

void TPlotArea::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(Qt::black);
    // A one-pixel pen draws one pixel past the right and bottom of its rectangle, so 480 x 300 is
    // drawn as 479 x 299 to stay inside.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.drawText(rect(), Qt::AlignCenter, title_);
}

} // namespace kvantolab
