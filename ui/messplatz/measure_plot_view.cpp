/*
 * Keeps one finished picture together with the measurement it was painted from: a paint reuses the
 * picture, while a copy to the clipboard renders image and SVG afresh from the measurement.
 */
#include "ui/messplatz/measure_plot_view.h"

#include "ui/messplatz/plot_picture.h"

#include <utility>

namespace kvantolab {

TMeasurePlotView::TMeasurePlotView(MeasurePlot plot, const QString& title, QWidget* parent)
    : QWidget(parent), plot_(plot), title_(title) {
    setAccessibleName(QStringLiteral("Diagramm ") + title);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QSize TMeasurePlotView::sizeHint() const {
    return MeasurePlotSize(plot_);
}

QSize TMeasurePlotView::minimumSizeHint() const {
    return MeasurePlotSize(plot_) / 3;
}

void TMeasurePlotView::ShowPicture(SharedMeasurement measurement, QImage picture) {
    measurement_ = std::move(measurement);
    picture_ = std::move(picture);
    // Reads the member, because the parameter was emptied by the move above; the measurement must
    // not be null here.
    setAccessibleDescription(title_ + QStringLiteral(", Fensterfunktion ") +
                             QString::fromStdString(measurement_->windowName));
    update();
}

void TMeasurePlotView::CopyToClipboard() const {
    // Before the first ShowPicture there is nothing to render, and the clipboard keeps what it
    // holds.
    if (!measurement_)
        return;
    PutPlotOnClipboard(RenderMeasurePlotImage(plot_, *measurement_, PlotCopyScale(*this)),
                       MakeMeasurePlotSvg(plot_, *measurement_));
}

void TMeasurePlotView::paintEvent(QPaintEvent*) {
    PaintPlotPicture(*this, MeasurePlotSize(plot_), picture_, title_);
}

} // namespace kvantolab
