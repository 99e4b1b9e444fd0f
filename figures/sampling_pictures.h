#pragma once

// The plots of the tab "Abtastung" as pictures: painted with QPainter as an image for PNG and
// the clipboard, and as SVG.

#include "measure/sampling.h"

#include <QImage>

#include <string>

namespace kvantolab {

enum class SamplingPlot {
    Signal,   // "Abtastung", kSamplingPlotSize
    Spectrum, // "Spektrum der Abtastwerte", kSamplingSpectrumPlotSize
};

// The plot's size in pixels (plot/measure/sampling_plots.h).
QSize SamplingPlotSize(SamplingPlot plot);

// The plot as an image at `scale` device pixels per pixel, in the window's font. Needs a
// QGuiApplication.
QImage RenderSamplingPlotImage(SamplingPlot plot, const measure::SamplingResult& result, int scale);

// The plot as an SVG document in its own pixel coordinates, texts in the window's font family.
std::string MakeSamplingPlotSvg(SamplingPlot plot, const measure::SamplingResult& result);

} // namespace kvantolab
