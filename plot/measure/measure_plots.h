#pragma once

// The measuring station's two plots on the Canvas interface, so that the Messplatz window,
// kvantolab-export (PNG through the Qt canvas, SVG through the SVG canvas) and a pixel canvas
// paint the same picture. Each has a fixed size; the picture's top-left corner is at (0, 0).

#include "measure/station.h"
#include "plot/canvas.h"
#include "plot/diagram.h"
#include "plot/measure/plot_frame.h"

namespace kvantolab {

// "S/N über N": the measured S/N for N = 2 ... 24 (filled circles: the window's S/N, orange on
// an overdriven row; hollow squares: against the total error), the theory 20 lg(U eff sqrt(12) /
// dU) as a solid line and the textbook line 6.02 N + 1.76 dB dashed, a legend below.
inline constexpr PictureSize kSnPlotSize{640, 480};
inline constexpr measureplot::PlotBox kSnPlotBox{70, 44, 598, 376};
// N = 2 on the box's left column, N = 24 on its right one: 24 columns per bit.
inline constexpr measureplot::AxisRange kSnBitRange{2, 24};
inline constexpr int kSnDbStep = 20;

inline constexpr Rgb kSnWindowInk{0, 70, 200};
inline constexpr Rgb kSnOverdrivenInk = kOrange;
inline constexpr Rgb kSnTotalInk{200, 30, 30};
inline constexpr Rgb kSnTheoryInk{0, 140, 60};
inline constexpr Rgb kSnTextbookInk{90, 90, 90};
inline constexpr int kSnMarkerRadius = 6;

// 0 ... 160 dB, widened to multiples of 20 dB to hold every finite value of the table.
measureplot::AxisRange SnValueRange(const measure::Measurement& measurement);

void PaintSnPlot(Canvas& canvas, const measure::Measurement& measurement);

// "Spektrum": the levels of the quantised series and of the quantisation error over 0 ... 5000
// Hz, each bin's level in the column nearest its frequency and every column drawn from the
// lowest to the highest level it holds; the floor line across; the spectral window's name at
// the top right; a legend below.
inline constexpr PictureSize kSpectrumPlotSize{760, 480};
inline constexpr measureplot::PlotBox kSpectrumPlotBox{70, 44, 695, 376};
// 0 Hz on the box's left column, 5000 Hz on its right one: 8 Hz per column.
inline constexpr measureplot::AxisRange kSpectrumHzRange{0, 5000};
inline constexpr int kSpectrumDbStep = 20;

inline constexpr Rgb kSpectrumQuantisedInk{0, 90, 200};
inline constexpr Rgb kSpectrumErrorInk{220, 60, 40};
inline constexpr Rgb kSpectrumFloorInk{0, 110, 40};
inline constexpr int kSpectrumFloorWidth = 3;

// From 20 dB down to 40 dB below the floor line, at least to -100 dB, in multiples of 20 dB.
// Levels below the range (no power: minus infinity) are drawn on its bottom row.
measureplot::AxisRange SpectrumLevelRange(const measure::Measurement& measurement);

void PaintSpectrumPlot(Canvas& canvas, const measure::Measurement& measurement);

} // namespace kvantolab
