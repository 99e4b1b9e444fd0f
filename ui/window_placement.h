#pragma once

#include "layout/control_row.h"

#include <QPoint>
#include <QSize>

namespace kvantolab {

// The window's outer size, frame included, and its client area.
inline constexpr QSize kOuterWindowSize{1020, 700};
inline constexpr QSize kClientSize{kClientWidth, kClientHeight};

// The top-left corner of the window on a screen: centred across, and centred above a 58-pixel
// strip at the bottom; integer division truncates toward zero and nothing is clamped, so a
// small screen gives negative coordinates.
QPoint WindowPosition(QSize screen, QSize outer = kOuterWindowSize);

} // namespace kvantolab
