// The whole diagram for a few hundred seeded random parameter sets, written directly into the
// image by the Qt canvas, painted by QPainter and painted by the standard-C++ pixel canvas,
// texts, figure strip and time panels included: pixel for pixel the same.

#include "model/admissible_values.h"
#include "model/converter.h"
#include "model/entry_check.h"
#include "plot/diagram.h"
#include "plot/views.h"
#include "tests/plot/qt/raster_surface.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>

namespace kvantolab {
namespace {

constexpr int kPolarities = 2;
// Every resolution with every time range and both polarities.
constexpr int kSets = static_cast<int>(kResolutions.size()) * kTimeRangeItemCount * kPolarities;

// A number as a user types it: three decimals, sometimes more.
std::string Typed(std::mt19937_64& random, double lower, double upper) {
    const double value =
        lower + (upper - lower) * std::uniform_real_distribution<double>(0, 1)(random);
    char text[40];
    std::snprintf(text, sizeof text, random() % 4 == 0 ? "%.9f" : "%.3f", value);
    return text;
}

struct ParameterSet {
    TSignalModel model;
    GridSwitches grids;
};

// Set `index` has its own resolution, time range and polarity; the signal, the range, the views
// and the grids are drawn at random.
ParameterSet RandomSet(int index) {
    std::mt19937_64 random(static_cast<unsigned>(index) * 7919U + 1);
    ParameterSet set;
    TSignalModel& model = set.model;
    SetModelDefaults(model);
    const auto entry = [&](EntryField field, double lower, double upper) {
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

TEST(RasterDiagramTest, WrittenDiagramsAreThePaintedOnes) {
    // The diagram's image in the window's format, the other format of a window surface and a
    // rectangular clip such as a paint event's, each with its canvas state carried from one
    // set to the next as in the window.
    // Every third picture is captioned: as high as a picture with the figure strip.
    const int height = DiagramPictureSize({kAllViews, {}, true}).height;
    test::RasterPair rgb32(820, height, QImage::Format_RGB32);
    test::RasterPair premultiplied(820, height, QImage::Format_ARGB32_Premultiplied);
    test::RasterPair clipped(820, height, QImage::Format_RGB32, QRect(45, 20, 700, 540));
    int overdriven = 0;
    for (int index = 0; index < kSets; ++index) {
        const ParameterSet set = RandomSet(index);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        test::RasterPair& other = index % 2 == 0 ? premultiplied : clipped;
        const TSignalModel model = Recomputed(set.model);
        overdriven += model.Overdriven ? 1 : 0;
        for (test::RasterPair* pair : {&rgb32, &other}) {
            pair->Paint([&](Canvas& canvas) {
                PaintDiagram(canvas, model, {model.Selection, set.grids, index % 3 == 0});
            });
            ASSERT_EQ(pair->Difference(index % 3 == 0), "")
                << Describe(index, set.model, set.grids);
        }
    }
    // The sets include overdriven signals and signals in range.
    EXPECT_GT(overdriven, kSets / 10);
    EXPECT_LT(overdriven, kSets * 9 / 10);
}

} // namespace
} // namespace kvantolab
