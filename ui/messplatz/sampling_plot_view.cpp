/*
 * Shows a plot that was painted elsewhere and keeps the result behind it, because copying does not
 * reuse the picture on screen but renders afresh from that result. ShowPicture replaces both
 * together, and painting reads only the picture.
 */
#include "ui/messplatz/sampling_plot_view.h"

#include "ui/messplatz/plot_picture.h"

#include <utility>

namespace kvantolab {

namespace {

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
    // A fifth of the plot's own size: a width of 760 gives 152.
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
    // Before the first ShowPicture there is no result, and the clipboard stays as it was.
    if (!result_)
        return;
    PutPlotOnClipboard(RenderSamplingPlotImage(plot_, *result_, PlotCopyScale(*this)),
                       MakeSamplingPlotSvg(plot_, *result_));
}

void TSamplingPlotView::paintEvent(QPaintEvent*) {
    PaintPlotPicture(*this, SamplingPlotSize(plot_), picture_, title_);
}

} // namespace kvantolab
