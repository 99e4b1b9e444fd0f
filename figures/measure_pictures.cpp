/*
 * Paints a measurement's plot through the Canvas interface, either with QPainter or as SVG. Paint
 * picks the drawing routine and MeasurePlotSize the matching size, so both outputs show the same
 * plot. The image form runs RenderMeasurePlot on a painter over a scaled QImage.
 */
#include "figures/measure_pictures.h"

#include "figures/svg_canvas.h"
#include "plot/measure/measure_plots.h"
#include "plot/qt/qt_canvas.h"
#include "plot/qt/window_font.h"

#include <QFontInfo>
#include <QPainter>

namespace kvantolab {

namespace {

// A value other than SnOverBits is drawn as the spectrum, and MeasurePlotSize decides the same
// way; a new plot needs a case in both.
void Paint(Canvas& canvas, MeasurePlot plot, const measure::Measurement& measurement) {
    if (plot == MeasurePlot::SnOverBits)
        PaintSnPlot(canvas, measurement);
    else
        PaintSpectrumPlot(canvas, measurement);
}

} // namespace

QSize MeasurePlotSize(MeasurePlot plot) {
    const PictureSize size = plot == MeasurePlot::SnOverBits ? kSnPlotSize : kSpectrumPlotSize;
    return QSize(size.width, size.height);
}

void RenderMeasurePlot(QPainter& painter, MeasurePlot plot,
                       const measure::Measurement& measurement) {
    painter.save();
    {
        // The canvas and its state live only in this block, so both are gone before the painter is
        // restored.
        CanvasState state;
        QtCanvas canvas(painter, state, LoadWindowFont());
        Paint(canvas, plot, measurement);
    }
    painter.restore();
}

QImage RenderMeasurePlotImage(MeasurePlot plot, const measure::Measurement& measurement,
                              int scale) {
    const QSize size = MeasurePlotSize(plot);
    QImage image(size * scale, QImage::Format_RGB32);
    // The ratio lets the plot be painted in its unscaled coordinates: at scale 2, a plot pixel
    // covers 2 x 2 image pixels.
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    QPainter painter(&image);
    RenderMeasurePlot(painter, plot, measurement);
    painter.end();
    return image;
}

std::string MakeMeasurePlotSvg(MeasurePlot plot, const measure::Measurement& measurement) {
    const QFont font = LoadWindowFont();
    const QSize size = MeasurePlotSize(plot);
    SvgCanvas canvas(
        size.width(), size.height(),
        SvgFont{QFontInfo(font).family().toStdString(), font.pixelSize(), TextCellAscent(font)});
    Paint(canvas, plot, measurement);
    return canvas.Document();
}

} // namespace kvantolab
