/*
 * Turns an index into a repeatable set of diagram parameters. The index selects resolution, time
 * range and polarity by counting and also seeds the generator for everything else, so the order of
 * the random draws is part of the result: adding or moving one changes the draws after it.
 */
#include "tests/plot/qt/random_diagram_sets.h"

#include "model/converter.h"
#include "model/entry_check.h"
#include "plot/views.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>

namespace kvantolab::test {

namespace {

// A number as a user types it: three decimals, sometimes more.
std::string Typed(std::mt19937_64& random, double lower, double upper) {
    const double value =
        lower + (upper - lower) * std::uniform_real_distribution<double>(0, 1)(random);
    char text[40];
    // One number in four gets nine decimals. The value is drawn first, and equal bounds still use
    // up their draws.
    std::snprintf(text, sizeof text, random() % 4 == 0 ? "%.9f" : "%.3f", value);
    return text;
}

} // namespace

ParameterSet RandomSet(int index) {
    std::mt19937_64 random(static_cast<unsigned>(index) * 7919U + 1);
    ParameterSet set;
    TSignalModel& model = set.model;
    SetModelDefaults(model);
    const auto entry = [&](EntryField field, double lower, double upper) {
        // A failed assertion leaves only this lambda, so the caller must check for a fatal failure
        // after RandomSet.
        ASSERT_EQ(JudgeEntry(model, field, Typed(random, lower, upper)).verdict,
                  EntryVerdict::Accepted);
    };
    if (random() % 4 != 0)
        entry(EntryField::U0, -10, 10);
    entry(EntryField::Us, 0.1, 10);
    if (random() % 8 == 0)
        entry(EntryField::F, 4, 4); // the fastest signal
    else
        entry(EntryField::F, 0.1, 4);
    entry(EntryField::Phi, -180, 180);
    entry(EntryField::Umax, 0.1, 15);
    const auto resolutions = static_cast<int>(kResolutions.size());
    // Resolution changes fastest, then time range, then polarity. With 3 resolutions and 4 time
    // ranges, say, index 17 would give 17 % 3 = 2, 5 % 4 = 1 and 17 / 12 % 2 = 1.
    ApplyBitCount(model, kResolutions[static_cast<std::size_t>(index % resolutions)].bits);
    model.Tmax = TmaxOfTimeRangeItem(index / resolutions % kTimeRangeItemCount);
    ApplyPolarity(model, index / (resolutions * kTimeRangeItemCount) % kPolarities == 0);
    model.Selection = random() % 3 == 0 ? kAllViews : static_cast<std::uint8_t>(random() % 64);
    set.grids = GridSwitches{random() % 4 != 0, random() % 4 != 0};
    return set;
}

std::string Describe(int index, const TSignalModel& m, GridSwitches grids) {
    char text[200];
    std::snprintf(text, sizeof text,
                  "set %d: Uo %Lg Us %Lg f %Lg phi %Lg Umax %Lg N %d %s Tmax %Lg views %d "
                  "grids %d%d",
                  index, m.Uo, m.Us, m.Freq, m.Phi, m.Umax, int(m.Nbit),
                  m.Bipolar ? "bipolar" : "unipolar", m.Tmax, int(m.Selection),
                  int(grids.levelGrid), int(grids.sampleGrid));
    return text;
}

} // namespace kvantolab::test
