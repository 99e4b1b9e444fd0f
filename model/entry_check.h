#pragma once

#include "number_text.h"
#include "signal_model.h"

#include <string>
#include <string_view>

namespace kvantolab {

// The extended value nearest to 0.1, the lower bound of several fields.
inline constexpr Real kOneTenth = ExtendedConstant(0.1L, 0xCCCCCCCCCCCCCCCD, 0x3FFB);

// The five numeric entry fields.
enum class EntryField { U0, Us, F, Phi, Umax };

// What one field commits: its bounds (inclusive, in the unit typed), its text pattern, and
// whether the converter values are derived again before the redraw.
struct EntryRule {
    EntryField field;
    Real lower;
    Real upper;
    NumberPattern pattern;
    bool updateConverterFirst;
};
const EntryRule& RuleOf(EntryField field);

// The value of the field in the model, in the unit typed (f in kHz).
Real EntryValue(const TSignalModel& model, EntryField field);

enum class EntryVerdict {
    Accepted,
    NotANumber,       // beyond the range of the extended reals
    InvalidCharacter, // the text is not one number
    OutOfRange,       // outside the field's bounds (infinity included)
};

struct EntryOutcome {
    EntryVerdict verdict = EntryVerdict::Accepted;
    std::string fieldText; // accepted: the field's new text
    std::string message;   // refused: the message, its line breaks as carriage returns
};

// Judges the text of a field: every comma reads as a point, the number must lie within the
// field's bounds. An accepted value is stored in the model (f in kHz is stored as Hz); a refused
// text leaves the model untouched.
EntryOutcome JudgeEntry(TSignalModel& model, EntryField field, std::string_view text);

// The judging of any field's text by its bounds (inclusive) and pattern, with the window's three
// messages: what JudgeEntry does before it stores the value.
struct JudgedNumber {
    EntryOutcome outcome;
    Real value = 0; // accepted: the number read
};
JudgedNumber JudgeNumberText(std::string_view text, Real lower, Real upper, NumberPattern pattern);

} // namespace kvantolab
