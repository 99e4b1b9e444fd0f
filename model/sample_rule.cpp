/*
 * Reduces a squared error sum to the window's figures, both effective values first, since the
 * decibels need their ratio.
 */
#include "sample_rule.h"

#include <limits>

namespace kvantolab {

Real SignalToNoiseDb(Real ueff, Real uqEff) {
    if (uqEff == 0)
        return std::numeric_limits<Real>::infinity();
    // 10 V against 0.1 V gives 40 dB.
    return 20 * Log10(ueff / uqEff);
}

ErrorFigures FiguresOfErrorSum(const TSignalModel& model, Real squaredErrorSum, std::int64_t m) {
    ErrorFigures figures;
    figures.uqEff = EffectiveError(squaredErrorSum, m);
    figures.ueff = SignalEffectiveValue(model);
    figures.snDb = SignalToNoiseDb(figures.ueff, figures.uqEff);
    return figures;
}

} // namespace kvantolab
