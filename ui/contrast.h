#pragma once

#include <QColor>

namespace kvantolab {

// Relative luminance of an sRGB colour, 0 for black to 1 for white (WCAG 2).
double RelativeLuminance(const QColor& colour);

// Contrast ratio of two colours, 1 (the same) to 21 (black on white) (WCAG 2).
double ContrastRatio(const QColor& a, const QColor& b);

// Black or white, whichever stands out more against `background`.
QColor ContrastingFrameColour(const QColor& background);

} // namespace kvantolab
