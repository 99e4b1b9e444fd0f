/*
 * Judges the text typed into a numeric field and stores an accepted number in the model.
 * JudgeEntry takes the field's bounds and pattern from the rule table, JudgeNumberText parses and
 * checks the range without touching the model, and Store runs only after acceptance. A refusal
 * returns early with its message, leaving the value at 0 and the field text empty. The table and
 * the switches in Store and EntryValue have to follow EntryField together.
 */
#include "entry_check.h"

#include "parse_number.h"

#include <array>

namespace kvantolab {

namespace {

// Bounds are in the unit typed, so f runs from 0.1 to 4 kHz here although the model holds Hz.
constexpr std::array<EntryRule, 5> kRules{{
    {EntryField::U0, -10, 10, kPattern6_3, true},
    {EntryField::Us, kOneTenth, 10, kPattern6_3, true},
    {EntryField::F, kOneTenth, 4, kPattern6_3, false},
    {EntryField::Phi, -180, 180, kPattern7_3, false},
    {EntryField::Umax, kOneTenth, 15, kPattern6_3, false},
}};

// RuleOf looks a rule up by its field: row i belongs to field i.
constexpr bool RulesInFieldOrder() {
    for (std::size_t i = 0; i < kRules.size(); ++i)
        if (kRules[i].field != static_cast<EntryField>(i))
            return false;
    // Umax has to stay the last enumerator for this to compare the rows with the number of fields.
    return kRules.size() == static_cast<std::size_t>(EntryField::Umax) + 1;
}
static_assert(RulesInFieldOrder());

constexpr char kLineBreak = '\r';
constexpr std::string_view kQuoteStart = "Ihre Eingabe   ";

void Store(TSignalModel& model, EntryField field, Real value) {
    switch (field) {
    case EntryField::U0:
        model.Uo = value;
        break;
    case EntryField::Us:
        model.Us = value;
        break;
    case EntryField::F:
        // An entry of 2.5 kHz is kept as 2500 Hz; EntryValue divides by the same 1000.
        model.Freq = value * 1000;
        break;
    case EntryField::Phi:
        model.Phi = value;
        break;
    case EntryField::Umax:
        // Changes Umax alone: dU and Umin keep their old values until the converter values are
        // derived again.
        model.Umax = value;
        break;
    }
}

EntryOutcome Refuse(EntryVerdict verdict, std::string message) {
    EntryOutcome outcome;
    outcome.verdict = verdict;
    outcome.message = std::move(message);
    return outcome;
}

} // namespace

const EntryRule& RuleOf(EntryField field) {
    return kRules[static_cast<std::size_t>(field)];
}

Real EntryValue(const TSignalModel& model, EntryField field) {
    switch (field) {
    case EntryField::U0:
        return model.Uo;
    case EntryField::Us:
        return model.Us;
    case EntryField::F:
        return model.Freq / 1000;
    case EntryField::Phi:
        return model.Phi;
    case EntryField::Umax:
        return model.Umax;
    }
    return 0;
}

JudgedNumber JudgeNumberText(std::string_view text, Real lower, Real upper, NumberPattern pattern) {
    std::string copy(text);
    for (char& c : copy)
        if (c == ',')
            c = '.';
    // Quoted after the replacement, so an entry of 12,5 appears as 12.5 in a refusal.
    const std::string quote = std::string(kQuoteStart) + copy;

    JudgedNumber judged;
    const ParseResult read = ParseNumber(copy);
    if (read.status == ParseStatus::Overflow) {
        judged.outcome =
            Refuse(EntryVerdict::NotANumber, quote + kLineBreak + "ist keine zulässige Zahl!");
        return judged;
    }
    // Overflow is tested before the position because it has a message of its own.
    if (read.position != 0) {
        judged.outcome = Refuse(EntryVerdict::InvalidCharacter,
                                quote + kLineBreak + "enthält unzulässige Zeichen!");
        return judged;
    }
    // Both bounds are inclusive: for U0, 10 passes and 12.5 is refused. An unordered value passes
    // the first half but fails the second.
    const bool inRange = !(lower > read.value) && read.value <= upper;
    if (!inRange) {
        judged.outcome =
            Refuse(EntryVerdict::OutOfRange,
                   quote + "   liegt ausserhalb des zulässigen Wertebereiches!" + kLineBreak +
                       std::string(23, ' ') + FormatNumber(lower, pattern) +
                       " <= Zahl <= " + FormatNumber(upper, pattern));
        return judged;
    }
    judged.value = read.value;
    // The new field text comes from the number read, not from the characters typed, so it takes
    // the form of the field's pattern.
    judged.outcome.fieldText = FormatNumber(read.value, pattern);
    return judged;
}

EntryOutcome JudgeEntry(TSignalModel& model, EntryField field, std::string_view text) {
    const EntryRule& rule = RuleOf(field);
    const JudgedNumber judged = JudgeNumberText(text, rule.lower, rule.upper, rule.pattern);
    if (judged.outcome.verdict == EntryVerdict::Accepted)
        Store(model, field, judged.value);
    return judged.outcome;
}

} // namespace kvantolab
