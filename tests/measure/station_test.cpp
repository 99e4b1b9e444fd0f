// The station as a whole: one update gives the table, the spectra and the clips of the same
// state, with the dither switch applied to all of them.
#include "measure/station.h"
#include "test_signals.h"

#include <gtest/gtest.h>

namespace kvantolab::measure {
namespace {

using testing::WindowModel;

TEST(MeasurementStation, OneUpdateForTableSpectraAndClips) {
    MeasurementStation station;
    TSignalModel model = WindowModel(0.5L, 9, 997, 0, 12, true, 10);
    const Measurement& m = station.Update(model, {DitherKind::None, 20});
    ASSERT_EQ(m.table.size(), 23u);
    // The table's row for the window's own N holds the window's figures over 1 s.
    const SnRow& own = m.table[10 - kTableFirstBits];
    EXPECT_TRUE(SameBits(own.snDb, m.figures.snDb));
    EXPECT_TRUE(SameBits(own.uqEff, m.figures.uqEff));
    EXPECT_EQ(m.fullScale, (model.Umax - model.Umin) / 2);
    EXPECT_EQ(m.floorDb, FloorLineDb(model.dU, m.fullScale));
    EXPECT_EQ(m.windowName, "Rechteckfenster");
    EXPECT_EQ(m.quantisedDb.size(), 5001u);
    EXPECT_EQ(m.errorDb.size(), 5001u);
    EXPECT_EQ(m.sound.error.size(), 72005u);
    EXPECT_EQ(m.sound.appliedBoostDb, 20);
    EXPECT_EQ(&station.Last(), &m);

    // A frequency between bins switches to the Kaiser window.
    model.Freq = 997.25L;
    EXPECT_EQ(station.Update(model, {}).windowName.rfind("Kaiser-Fenster", 0), 0u);
}

TEST(MeasurementStation, DitherReachesTableSpectraAndClips) {
    MeasurementStation station;
    const TSignalModel model = WindowModel(0, 9, 997, 0, 12, true, 8);
    const Measurement plain = station.Update(model, {DitherKind::None, 0});
    const Measurement dithered = station.Update(model, {DitherKind::Triangular, 0});
    for (std::size_t r = 0; r < plain.table.size(); ++r)
        EXPECT_LT(dithered.table[r].snDb, plain.table[r].snDb) << r;
    EXPECT_LT(dithered.figures.snDb, plain.figures.snDb - 4);
    EXPECT_NE(dithered.errorDb, plain.errorDb);
    EXPECT_NE(dithered.sound.quantised, plain.sound.quantised);
    // The signal itself carries no dither.
    EXPECT_EQ(dithered.sound.signal, plain.sound.signal);
}

} // namespace
} // namespace kvantolab::measure
