/*
 * Measures the contrast of two colours by the WCAG formula and picks black or white by it; alpha
 * plays no part.
 */
#include "ui/contrast.h"

#include <algorithm>
#include <cmath>

namespace kvantolab {

namespace {

// Channel 10 (0.039) still takes the straight piece, 11 (0.043) the power curve.
double Linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

} // namespace

double RelativeLuminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * Linear(rgb.red()) + 0.7152 * Linear(rgb.green()) + 0.0722 * Linear(rgb.blue());
}

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    // The lighter colour goes on top, so the order of arguments is free and the ratio runs from 1
    // to 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ContrastingFrameColour(const QColor& background) {
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    // A tie gives black. Grey 128 has luminance 0.216: black reaches 5.3, white 3.9, so black
    // wins.
    return ContrastRatio(black, background) >= ContrastRatio(white, background) ? black : white;
}

} // namespace kvantolab
