#pragma once

// The measuring station's plots as pictures: painted with QPainter on any device, as an image
// for PNG and the clipboard, and as SVG.

#include "measure/station.h"

#include <QImage>

#include <string>

class QPainter;

namespace kvantolab {

enum class MeasurePlot {
    SnOverBits, // "S/N über N", kSnPlotSize
    Spectrum,   // "Spektrum", kSpectrumPlotSize
};

// The plot's size in pixels (plot/measure/measure_plots.h).
QSize MeasurePlotSize(MeasurePlot plot);

// Paints the plot in the window's font with its top-left corner at the painter's origin; the
// painter's state is left as it was. Needs a QGuiApplication.
void RenderMeasurePlot(QPainter& painter, MeasurePlot plot,
                       const measure::Measurement& measurement);

// The plot as an image at `scale` device pixels per pixel (as RenderPicture makes the
// diagram's); EncodePng (figures/png_picture.h) makes a PNG of it.
QImage RenderMeasurePlotImage(MeasurePlot plot, const measure::Measurement& measurement, int scale);

// The plot as an SVG document in its own pixel coordinates, texts in the window's font family.
std::string MakeMeasurePlotSvg(MeasurePlot plot, const measure::Measurement& measurement);

} // namespace kvantolab
