#include "ui/diagram_view.h"
#include "model/recompute.h"

#include "plot/qt/render.h"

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

void TDiagramView::paintEvent(QPaintEvent*) {
    const TSignalModel model = Recomputed(model_);
    // On a window of one pixel per pixel the painter paints into the window's backing store
    // through the region that the controls above leave free, and the canvas writes the pixels
    // of its lines and boxes there itself.
    QPainter painter(this);
    // Below the diagram the client area is white, as the window's own background.
    if (height() > kDiagramHeight)
        painter.fillRect(0, kDiagramHeight, width(), height() - kDiagramHeight, Qt::white);
    RenderDiagram(painter, model, options_(), font(), cache_);
}

} // namespace kvantolab
