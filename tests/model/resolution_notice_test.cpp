/*
 * Checks the German notice about the step height dU, once as a whole and then in parts for other
 * bit counts, polarities and values of U max.
 */
#include "model/converter.h"
#include "model/resolution_notice.h"

#include <gtest/gtest.h>

namespace kvantolab {
namespace {

// The defaults come first so that they cannot overwrite the settings under test.
std::string NoticeFor(int bits, bool bipolar, Real umax = 12) {
    TSignalModel model;
    SetModelDefaults(model);
    model.Umax = umax;
    ApplyPolarity(model, bipolar);
    ApplyBitCount(model, static_cast<std::uint8_t>(bits));
    return ResolutionNoticeText(model);
}

TEST(ResolutionNotice, WholeTextBipolarSevenBits) {
    EXPECT_EQ(
        NoticeFor(7, true),
        "Bei der gewählten Auflösung von 7 Bit inklusive Vorzeichen unterscheiden sich die\r"
        "diskretisierten Signalwerte voneinander nur um   dU =  187.500 mV.\r\r"
        "Eine Darstellung des Rasters der möglichen Werte ist deshalb hier nicht sinnvoll.\r\r"
        "Die durch die Quantisierung verursachten Fehler sind so klein, dass sie am Display "
        "kaum noch oder nicht mehr zu erkennen sind.");
}

// Bipolar, 24 V are split into 2^8 steps: 24000 / 256 = 93.750 mV. Unipolar, 12 V are split into
// 2^8 - 1 steps: 12000 / 255 = 47.059 mV. With 24 bits and 0.1 V the step is far below the last
// decimal shown.
TEST(ResolutionNotice, StepHeightInBothPolarities) {
    EXPECT_NE(NoticeFor(8, true).find("dU =   93.750 mV."), std::string::npos);
    const std::string unipolar = NoticeFor(8, false);
    EXPECT_NE(unipolar.find("von 8 Bit unterscheiden sich die\r"), std::string::npos);
    EXPECT_NE(unipolar.find("dU =   47.059 mV."), std::string::npos);
    EXPECT_NE(NoticeFor(24, true, 0.1L).find("dU =    0.000 mV."), std::string::npos);
    EXPECT_NE(NoticeFor(16, true).find("von 16 Bit"), std::string::npos);
}

} // namespace
} // namespace kvantolab
