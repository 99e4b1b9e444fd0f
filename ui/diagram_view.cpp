#include "ui/diagram_view.h"

#include "plot/render.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>

#include <utility>

namespace kvantolab {

TDiagramView::TDiagramView(QWidget* parent, const TSignalModel& model, OptionsSource options)
    : QWidget(parent), model_(model), options_(std::move(options)) {
    setObjectName(QStringLiteral("DiagramView"));
    setGeometry(0, 0, kDiagramWidth, parent->height());
    setFocusPolicy(Qt::NoFocus);
    // Every pixel is painted by the paint event, so Qt need not fill the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TDiagramView::Refresh() {
    update(visibleRegion() & QRect(0, 0, kDiagramWidth, height()));
}

void TDiagramView::paintEvent(QPaintEvent* event) {
    TSignalModel model = model_;
    Recompute(model);
    QPainter painter(this);
    if (devicePixelRatioF() != 1) {
        PaintPicture(painter, model);
        return;
    }
    // On a surface of one pixel per pixel the picture is made on a scratch image of this paint,
    // whose pixels the canvas writes itself, and then copied where the view shows.
    QImage scratch(size(), QImage::Format_RGB32);
    {
        QPainter scratchPainter(&scratch);
        PaintPicture(scratchPainter, model);
    }
    // One copy per rectangle of the region: under a clip of one rectangle the copy is a plain
    // row-by-row blit, where the whole region as clip would send it through span blending.
    for (const QRect& rect : event->region()) {
        painter.setClipRect(rect);
        painter.drawImage(rect.topLeft(), scratch, rect);
    }
}

void TDiagramView::PaintPicture(QPainter& painter, const TSignalModel& model) {
    // Below the diagram the client area is white, as the window's own background.
    if (height() > kDiagramHeight)
        painter.fillRect(0, kDiagramHeight, width(), height() - kDiagramHeight, Qt::white);
    RenderDiagram(painter, model, options_(), font(), cache_);
}

} // namespace kvantolab
