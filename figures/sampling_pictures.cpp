/*
 * Both output forms run the same drawing calls through one Canvas interface, so image and SVG
 * differ only in the canvas behind it.
 */
#include "figures/sampling_pictures.h"

#include "figures/svg_canvas.h"
#include "plot/measure/sampling_plots.h"
#include "plot/qt/qt_canvas.h"
#include "plot/qt/window_font.h"

#include <QFontInfo>
#include <QPainter>

namespace kvantolab {

namespace {

void Paint(Canvas& canvas, SamplingPlot plot, const measure::SamplingResult& result) {
    if (plot == SamplingPlot::Signal)
        PaintSamplingPlot(canvas, result);
    else
        PaintSamplingSpectrumPlot(canvas, result);
}

} // namespace

QSize SamplingPlotSize(SamplingPlot plot) {
    const PictureSize size =
        plot == SamplingPlot::Signal ? kSamplingPlotSize : kSamplingSpectrumPlotSize;
    return QSize(size.width, size.height);
}

QImage RenderSamplingPlotImage(SamplingPlot plot, const measure::SamplingResult& result,
                               int scale) {
    const QSize size = SamplingPlotSize(plot);
    QImage image(size * scale, QImage::Format_RGB32);
    // At scale 2 the image has twice the plot's width and height in device pixels; this ratio, set
    // before the painter opens, keeps drawing coordinates in plot pixels.
    image.setDevicePixelRatio(scale);
    // A new QImage has uninitialised pixels.
    image.fill(Qt::white);
    QPainter painter(&image);
    {
        // The block ends the canvas before the painter it draws with; the state is declared first
        // so that it outlives the canvas.
        CanvasState state;
        QtCanvas canvas(painter, state, LoadWindowFont());
        Paint(canvas, plot, result);
    }
    painter.end();
    return image;
}

std::string MakeSamplingPlotSvg(SamplingPlot plot, const measure::SamplingResult& result) {
    const QFont font = LoadWindowFont();
    const QSize size = SamplingPlotSize(plot);
    // QFontInfo gives the family actually matched, not the one requested. SvgFont::width stays
    // empty, so no textLength is written.
    SvgCanvas canvas(
        size.width(), size.height(),
        SvgFont{QFontInfo(font).family().toStdString(), font.pixelSize(), TextCellAscent(font)});
    Paint(canvas, plot, result);
    return canvas.Document();
}

} // namespace kvantolab
