#include "ui/messplatz/sampling_plot_view.h"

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
// Smaller than this share of its size the plot is not made.
constexpr int kSmallestShare = 5;

} // namespace

TSamplingPlotView::TSamplingPlotView(SamplingPlot plot, const QString& title, QWidget* parent)
    : QWidget(parent), plot_(plot), title_(title) {
    setAccessibleName(QStringLiteral("Diagramm ") + title);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QSize TSamplingPlotView::sizeHint() const {
    return SamplingPlotSize(plot_);
}

QSize TSamplingPlotView::minimumSizeHint() const {
    return SamplingPlotSize(plot_) / kSmallestShare;
}

void TSamplingPlotView::ShowPicture(SharedSampling result, QImage picture,
                                    const QString& description) {
    result_ = std::move(result);
    picture_ = std::move(picture);
    setAccessibleDescription(description);
    update();
}

void TSamplingPlotView::CopyToClipboard() const {
    if (!result_)
        return;
    const int scale = std::max(1, qRound(kCopyScaleOverScreen * devicePixelRatioF()));
    auto data = std::make_unique<QMimeData>();
    data->setImageData(RenderSamplingPlotImage(plot_, *result_, scale));
    data->setData(QString::fromLatin1(kSvgMimeType),
                  QByteArray::fromStdString(MakeSamplingPlotSvg(plot_, *result_)));
    QGuiApplication::clipboard()->setMimeData(data.release());
}

void TSamplingPlotView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    const QSize full = SamplingPlotSize(plot_);
    if (picture_.isNull()) {
        painter.fillRect(rect(), Qt::white);
        painter.setPen(Qt::black);
        painter.drawText(rect(), Qt::AlignCenter, title_ + QStringLiteral(" – wird berechnet …"));
        return;
    }
    const qreal fit =
        std::min({1.0, qreal(width()) / full.width(), qreal(height()) / full.height()});
    const QSize shown = (QSizeF(full) * fit).toSize();
    const QRect target(QPoint((width() - shown.width()) / 2, 0), shown);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, fit < 1);
    painter.drawImage(target, picture_);
}

} // namespace kvantolab
