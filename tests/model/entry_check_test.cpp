/*
 * Checks how a typed text is judged: accepted and stored in the model, or refused with one of
 * three messages. Each test passes a text and a field to JudgeEntry and looks at the verdict, the
 * text put back into the field and the model. Two parameterised suites cover the inclusive bounds
 * and the wording of the messages. The other tests cover units, rounding, zero and blanks.
 */
#include "model/converter.h"
#include "model/entry_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace kvantolab {
namespace {

class EntryCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetModelDefaults(model);
        DeriveConverterValues(model);
    }
    TSignalModel model;
};

// A text at the edge of a field's range and the value the model must hold afterwards, in the
// model's unit, so in Hz for the frequency.
struct BoundCase {
    EntryField field;
    const char* text;
    Real stored;
};

// GoogleTest finds this function by the argument's type and prints the typed text for a failing
// case instead of the raw bytes of the struct.
void PrintTo(const BoundCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class EntryBounds : public EntryCheckTest, public ::testing::WithParamInterface<BoundCase> {};

TEST_P(EntryBounds, AreInclusive) {
    const BoundCase& c = GetParam();
    const EntryOutcome outcome = JudgeEntry(model, c.field, c.text);
    ASSERT_EQ(outcome.verdict, EntryVerdict::Accepted) << outcome.message;
    // The field's enumerator is used as index, so the order here has to follow EntryField: U0, Us,
    // F, Phi, Umax.
    const Real stored[] = {model.Uo, model.Us, model.Freq, model.Phi, model.Umax};
    EXPECT_EQ(stored[static_cast<int>(c.field)], c.stored);
}

// The lowest and highest value of every field, some typed with a comma or without a leading digit.
// The frequency 0.1 is expected as 0.1L * 1000, the same product as in the model, because the
// comparison is exact. The cases are named by number since GoogleTest allows no signs or dots in
// test names.
INSTANTIATE_TEST_SUITE_P(
    EveryField, EntryBounds,
    ::testing::Values(BoundCase{EntryField::U0, "-10", -10}, BoundCase{EntryField::U0, "10", 10},
                      BoundCase{EntryField::Us, "0,1", 0.1L}, BoundCase{EntryField::Us, "10", 10},
                      BoundCase{EntryField::F, "0.1", 0.1L * 1000},
                      BoundCase{EntryField::F, "4", 4000}, BoundCase{EntryField::Phi, "-180", -180},
                      BoundCase{EntryField::Phi, "180", 180},
                      BoundCase{EntryField::Umax, ".1", 0.1L},
                      BoundCase{EntryField::Umax, "15", 15}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(EntryCheckTest, FrequencyIsTypedInKilohertz) {
    // The comma is read as a decimal point. The field shows kHz again while the model holds Hz.
    EntryOutcome outcome = JudgeEntry(model, EntryField::F, "0,2");
    EXPECT_EQ(outcome.fieldText, " 0.200");
    EXPECT_EQ(model.Freq, 0.2L * 1000);
    outcome = JudgeEntry(model, EntryField::F, "4");
    EXPECT_EQ(outcome.fieldText, " 4.000");
    EXPECT_EQ(model.Freq, 4000);
}

TEST_F(EntryCheckTest, StoresTheValueReadNotTheText) {
    const EntryOutcome outcome = JudgeEntry(model, EntryField::U0, "1.23456");
    EXPECT_EQ(outcome.fieldText, " 1.235");
    EXPECT_EQ(model.Uo, 1.23456L);
    // Judging the shown text again stores the rounded 1.235. The finer value survives only as long
    // as the field's own text is not entered anew.
    JudgeEntry(model, EntryField::U0, outcome.fieldText);
    EXPECT_EQ(model.Uo, 1.235L);
}

TEST_F(EntryCheckTest, MinusZeroShowsWithoutSign) {
    // The two texts also differ in width: U0 is padded to six characters, the phase to seven,
    // which leaves room for 180.000.
    EXPECT_EQ(JudgeEntry(model, EntryField::U0, "-0").fieldText, " 0.000");
    EXPECT_EQ(JudgeEntry(model, EntryField::Phi, "0").fieldText, "  0.000");
}

TEST_F(EntryCheckTest, PhaseJustAroundTheUpperBound) {
    // The bound is applied to the value and not to its rounded text: 180.0001 is refused although
    // three decimals would show 180.000, and 179.9999 is accepted although it is shown as 180.000.
    EXPECT_EQ(JudgeEntry(model, EntryField::Phi, "180.0001").verdict, EntryVerdict::OutOfRange);
    const EntryOutcome outcome = JudgeEntry(model, EntryField::Phi, "179.9999");
    EXPECT_EQ(outcome.verdict, EntryVerdict::Accepted);
    EXPECT_EQ(outcome.fieldText, "180.000");
    EXPECT_EQ(model.Phi, 179.9999L);
}

// A refused text with its verdict and the complete message, including the carriage return that
// separates its two lines.
struct MessageCase {
    EntryField field;
    const char* text;
    EntryVerdict verdict;
    const char* message;
};

void PrintTo(const MessageCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class EntryMessages : public EntryCheckTest, public ::testing::WithParamInterface<MessageCase> {};

TEST_P(EntryMessages, RefuseWithTheTextAndLeaveTheModel) {
    const MessageCase& c = GetParam();
    // A refused entry must leave no trace, so the model is copied before the call and compared as
    // a whole afterwards.
    const TSignalModel before = model;
    const EntryOutcome outcome = JudgeEntry(model, c.field, c.text);
    EXPECT_EQ(outcome.verdict, c.verdict);
    EXPECT_EQ(outcome.message, c.message);
    EXPECT_TRUE(SameModel(before, model));
}

// The message repeats the text with each comma turned into a point, so "1,000.5" appears as
// 1.000.5 and is refused for its second point. An empty text and a trailing blank count as invalid
// characters. Large exponents are fixed case by case: 1e4933 and 1e5000 are no number, while
// 1e6000 and even 0e6000 are out of range. The range is given in the unit typed, so for the
// frequency in kHz.
INSTANTIATE_TEST_SUITE_P(
    ThreeMessages, EntryMessages,
    ::testing::Values(
        MessageCase{EntryField::Us, "", EntryVerdict::InvalidCharacter,
                    "Ihre Eingabe   \renthält unzulässige Zeichen!"},
        MessageCase{EntryField::Umax, "12 ", EntryVerdict::InvalidCharacter,
                    "Ihre Eingabe   12 \renthält unzulässige Zeichen!"},
        MessageCase{EntryField::U0, "1,000.5", EntryVerdict::InvalidCharacter,
                    "Ihre Eingabe   1.000.5\renthält unzulässige Zeichen!"},
        MessageCase{EntryField::U0, "1e4933", EntryVerdict::NotANumber,
                    "Ihre Eingabe   1e4933\rist keine zulässige Zahl!"},
        MessageCase{EntryField::U0, "1e5000", EntryVerdict::NotANumber,
                    "Ihre Eingabe   1e5000\rist keine zulässige Zahl!"},
        MessageCase{EntryField::F, "4,5", EntryVerdict::OutOfRange,
                    "Ihre Eingabe   4.5   liegt ausserhalb des zulässigen Wertebereiches!\r"
                    "                        0.100 <= Zahl <=  4.000"},
        MessageCase{EntryField::U0, "1e6000", EntryVerdict::OutOfRange,
                    "Ihre Eingabe   1e6000   liegt ausserhalb des zulässigen Wertebereiches!\r"
                    "                       -10.000 <= Zahl <= 10.000"},
        MessageCase{EntryField::U0, "0e6000", EntryVerdict::OutOfRange,
                    "Ihre Eingabe   0e6000   liegt ausserhalb des zulässigen Wertebereiches!\r"
                    "                       -10.000 <= Zahl <= 10.000"},
        MessageCase{EntryField::Phi, "-0e5120", EntryVerdict::OutOfRange,
                    "Ihre Eingabe   -0e5120   liegt ausserhalb des zulässigen "
                    "Wertebereiches!\r                       -180.000 <= Zahl <= 180.000"},
        MessageCase{EntryField::Us, ".", EntryVerdict::OutOfRange,
                    "Ihre Eingabe   .   liegt ausserhalb des zulässigen Wertebereiches!\r"
                    "                        0.100 <= Zahl <= 10.000"},
        MessageCase{EntryField::Phi, "-180.0001", EntryVerdict::OutOfRange,
                    "Ihre Eingabe   -180.0001   liegt ausserhalb des zulässigen "
                    "Wertebereiches!\r                       -180.000 <= Zahl <= 180.000"},
        MessageCase{EntryField::Umax, "20", EntryVerdict::OutOfRange,
                    "Ihre Eingabe   20   liegt ausserhalb des zulässigen Wertebereiches!\r"
                    "                        0.100 <= Zahl <= 15.000"},
        MessageCase{EntryField::Us, "0.0999", EntryVerdict::OutOfRange,
                    "Ihre Eingabe   0.0999   liegt ausserhalb des zulässigen Wertebereiches!\r"
                    "                        0.100 <= Zahl <= 10.000"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// A lone point reads as 0. The ranges of U0 and Phi contain 0, while those of F and Umax begin at
// 0.1.
TEST_F(EntryCheckTest, DotAloneIsZeroWhereZeroIsAllowed) {
    EXPECT_EQ(JudgeEntry(model, EntryField::U0, ".").verdict, EntryVerdict::Accepted);
    EXPECT_EQ(JudgeEntry(model, EntryField::Phi, ".").verdict, EntryVerdict::Accepted);
    EXPECT_EQ(JudgeEntry(model, EntryField::F, ".").verdict, EntryVerdict::OutOfRange);
    EXPECT_EQ(JudgeEntry(model, EntryField::Umax, ".").verdict, EntryVerdict::OutOfRange);
}

TEST_F(EntryCheckTest, TinyValueIsAcceptedAsZero) {
    // A value other than 0 beforehand, so that the 0 found later must have been stored by the
    // entry.
    model.Uo = 3;
    // Smaller than the smallest long double, so it becomes 0 and is not refused as a number that
    // cannot be represented.
    const EntryOutcome outcome = JudgeEntry(model, EntryField::U0, "1e-5000");
    EXPECT_EQ(outcome.verdict, EntryVerdict::Accepted);
    EXPECT_EQ(model.Uo, 0);
    EXPECT_EQ(outcome.fieldText, " 0.000");
}

// Blanks are accepted only in front: "12 " with a blank behind it is among the refused texts
// above.
TEST_F(EntryCheckTest, LeadingBlanksAreRead) {
    EXPECT_EQ(JudgeEntry(model, EntryField::Umax, " 12").verdict, EntryVerdict::Accepted);
}

// What a field commits reads back in the unit typed: f in kHz although the model holds Hz.
TEST_F(EntryCheckTest, ValueReadsBackInTheUnitTyped) {
    const struct {
        EntryField field;
        const char* text;
        Real value;
    } cases[] = {{EntryField::U0, "-2,5", -2.5L},
                 {EntryField::Us, "0.1", 0.1L},
                 {EntryField::F, "1,5", 1.5L},
                 {EntryField::Phi, "-180", -180},
                 {EntryField::Umax, "15", 15}};
    for (const auto& c : cases) {
        ASSERT_EQ(JudgeEntry(model, c.field, c.text).verdict, EntryVerdict::Accepted) << c.text;
        // Compared exactly, so the way to Hz and back must not change the value: 1.5 becomes 1500
        // and reads back as 1.5.
        EXPECT_EQ(EntryValue(model, c.field), c.value) << c.text;
    }
    // Still the value of the third case, as the entries after it go to other fields.
    EXPECT_EQ(model.Freq, 1500);
}

} // namespace
} // namespace kvantolab
