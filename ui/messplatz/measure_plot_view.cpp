/*
 * Shows a finished picture of one plot and keeps the measurement it belongs to. ShowPicture stores
 * the two together; after that paintEvent needs only the picture, while CopyToClipboard renders
 * afresh from the measurement.
 */
#include "ui/messplatz/measure_plot_view.h"

#include "ui/clipboard_data.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>

#include <algorithm>

namespace kvantolab {

namespace {

// The picture on the clipboard has twice the pixels of the screen's, as the diagram's has.
constexpr qreal kCopyScaleOverScreen = 2;

} // namespace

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
    // This reads the member because the parameter has been moved from. It dereferences the
    // pointer, so callers must pass a measurement that is not null.
    setAccessibleDescription(title_ + QStringLiteral(", Fensterfunktion ") +
                             QString::fromStdString(measurement_->windowName));
    update();
}

void TMeasurePlotView::CopyToClipboard() const {
    if (!measurement_)
        return;
    // The renderer takes a whole-number scale: a pixel ratio of 1.25 gives 2.5, rounded to 3.
    const int scale = std::max(1, qRound(kCopyScaleOverScreen * devicePixelRatioF()));
    auto data = std::make_unique<QMimeData>();
    data->setImageData(RenderMeasurePlotImage(plot_, *measurement_, scale));
    data->setData(QString::fromLatin1(kSvgMimeType),
                  QByteArray::fromStdString(MakeMeasurePlotSvg(plot_, *measurement_)));
    // The clipboard takes ownership of the data, hence the release.
    QGuiApplication::clipboard()->setMimeData(data.release());
}

void TMeasurePlotView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    const QSize full = MeasurePlotSize(plot_);
    if (picture_.isNull()) {
        painter.fillRect(rect(), Qt::white);
        painter.setPen(Qt::black);
        painter.drawText(rect(), Qt::AlignCenter, title_ + QStringLiteral(" – wird berechnet …"));
        return;
    }
    // The cap of 1 prevents enlarging. For a plot of 600 by 400 in a widget of 300 by 400 the
    // factors are 1, 0.5 and 1, so it is drawn at 300 by 200.
    const qreal fit =
        std::min({1.0, qreal(width()) / full.width(), qreal(height()) / full.height()});
    const QSize shown = (QSizeF(full) * fit).toSize();
    const QRect target(QPoint((width() - shown.width()) / 2, 0), shown);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, fit < 1);
    painter.drawImage(target, picture_);
}

} // namespace kvantolab
