#pragma once

#include "model/signal_model.h"

namespace kvantolab {

// Fixed plot geometry, in pixels of the client area.
inline constexpr int kBaseY = 535;  // row of U min
inline constexpr int kTopY = 35;    // row of U max
inline constexpr int kLeftX = 60;   // column of t = 0
inline constexpr int kRightX = 760; // column of t = t max
inline constexpr int kVoltageSpan = 500;
inline constexpr int kColumnSpan = 700;
inline constexpr int kMarkerRadius = 2;

// Row of a voltage: BaseY - Round(((v - Umin) / (Umax - Umin)) * 500).
int ValueToY(const TSignalModel& model, Real v);
// The row of 0 V.
int ZeroY(const TSignalModel& model);
// Column of sample i for bars, markers, error staircase and sample grid:
// 60 + Round(((i / Tmax) / 10000) * 700).
int SampleX(const TSignalModel& model, int i);
// Column where the value-discrete staircase steps. Intended to differ from SampleX by a column
// at a few samples of the 4 and 8 ms ranges: 60 + Round(((i * Tabt) / Tmax) * 700).
int StepX(const TSignalModel& model, int i);

} // namespace kvantolab
