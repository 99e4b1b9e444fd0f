#pragma once

// The two plots of the tab "Abtastung" on the Canvas interface, so that the Messplatz window,
// kvantolab-export and a pixel canvas paint the same picture. Each has a fixed size; the
// picture's top-left corner is at (0, 0). They read nothing but the result's fields.

#include "measure/sampling.h"
#include "plot/canvas.h"
#include "plot/colours.h"
#include "plot/diagram.h"
#include "plot/measure/plot_frame.h"

namespace kvantolab {

// "Abtastung": over the tab's time range, U(t) at f, the samples at n / f_abt and the ideal
// reconstruction from them, one column per plot column k = 0 ... 700 of the window; the value
// axis from U min (or the signal's lowest value, if lower) to U max (or its highest); a legend
// below.
inline constexpr PictureSize kSamplingPlotSize{760, 380};
inline constexpr measureplot::PlotBox kSamplingPlotBox{52, 30, 752, 300};

// U(t) and the samples in the colours of the window's legend for U(t), U1 and U3
// (plot/views.h); the reconstruction, and the alias in the spectrum, in a colour of its own.
inline constexpr Rgb kSamplingSignalInk = kLime;
inline constexpr Rgb kSamplingSampleInk = kRed;
inline constexpr Rgb kSamplingQuantisedInk = kGreen;
inline constexpr Rgb kSamplingReconstructionInk{0, 128, 160};
inline constexpr Rgb kSamplingImageInk{140, 140, 140};
inline constexpr Rgb kSamplingZeroInk{200, 200, 200};
inline constexpr int kSamplingSignalWidth = 3;
inline constexpr int kSamplingReconstructionWidth = 2;
// Stems from the 0 V row are drawn where the samples lie at least this many columns apart.
inline constexpr int kSamplingStemSpacing = 6;
// Closer than this, the markers are drawn a size smaller.
inline constexpr int kSamplingFullMarkerSpacing = 4;

// The value axis: [min(U min, Uo - |Us|), max(U max, Uo + |Us|)].
measureplot::AxisRange SamplingValueRange(const measure::SamplingResult& result);

void PaintSamplingPlot(Canvas& canvas, const measure::SamplingResult& result);

// "Spektrum der Abtastwerte": the lines 0 ... 24 kHz, all of the sine's amplitude |Us| and so
// of one height: the images k f_abt +- f in grey, the signal at f, the alias, and f_abt / 2
// dashed; 24000 / 720 Hz per column.
inline constexpr PictureSize kSamplingSpectrumPlotSize{760, 200};
inline constexpr measureplot::PlotBox kSamplingSpectrumPlotBox{28, 30, 748, 136};
inline constexpr measureplot::AxisRange kSamplingSpectrumHzRange{0,
                                                                 measure::kSamplingSpectrumTopHz};

void PaintSamplingSpectrumPlot(Canvas& canvas, const measure::SamplingResult& result);

} // namespace kvantolab
