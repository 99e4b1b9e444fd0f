#include "model/admissible_values.h"
#include "model/compute_signals.h"
#include "model/entry_check.h"
#include "model/real_math.h"
#include "model/signal_model.h"

#include <gtest/gtest.h>

namespace kvantolab {
namespace {

// The model's decimal constants are the extended reals nearest to their decimal values, whether
// Real is the native long double (the literal) or SoftExtended (the bits written beside it).
TEST(RealConstants, AreTheNearestExtendedReals) {
    const struct {
        const char* name;
        Real value;
        const char* decimal;
    } kCases[] = {
        {"pi", kPi, "3.14159265358979323846264338327950288419716939937510582097494"},
        {"2 pi", kTwoPi, "6.28318530717958647692528676655900576839433879875021164194989"},
        {"t max of item 0", TmaxOfTimeRangeItem(0), "0.0005"},
        {"the time range step", TmaxOfTimeRangeItem(1), "0.001"},
        {"the hold shift", kHoldShift, "0.499"},
        {"lower limit of |Us|", RuleOf(EntryField::Us).lower, "0.1"},
        {"lower limit of f", RuleOf(EntryField::F).lower, "0.1"},
        {"lower limit of U max", RuleOf(EntryField::Umax).lower, "0.1"},
    };
    for (const auto& c : kCases)
        EXPECT_TRUE(SameBits(c.value, ParseDecimal(c.decimal))) << c.name;

    TSignalModel model;
    SetModelDefaults(model);
    EXPECT_TRUE(SameBits(model.Tabt, ParseDecimal("0.0001")));
}

} // namespace
} // namespace kvantolab
