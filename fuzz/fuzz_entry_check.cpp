// Fuzz target: CheckEntry on any text in any of the five entry fields.
//
// Input layout:
//   byte 0   field = byte % 5 (Uo, Us, f, phi, U max); history = byte / 5 (0 ... 51):
//            bit 0 of the history first changes the converter (24 bits, unipolar) and computes
//            the signals once, so that the result arrays hold values; then the first
//            (history / 2) % 6 entries of kHistory are committed before the text under test
//   the rest the text typed into the field, raw bytes
//
// Checks: the verdict follows from ParseNumber of the text with its commas read as points and
// from the field's inclusive bounds; a refused text leaves the model bit for bit as it was and
// gets the message of its kind, which starts with "Ihre Eingabe   " and the text with commas
// turned into points; an accepted text changes exactly the field's model value, stores the value
// read (f times 1000, in Hz) within the field's bounds, and shows it in the field's pattern.

#include "model/compute_signals.h"
#include "model/converter.h"
#include "model/entry_check.h"
#include "model/number_text.h"
#include "model/parse_number.h"
#include "model/signal_model.h"

#include "fuzz_support.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

using kvantolab::EntryField;
using kvantolab::EntryOutcome;
using kvantolab::EntryVerdict;
using kvantolab::Real;
using kvantolab::TSignalModel;
using kvantolab::fuzz::HexOf;
using kvantolab::fuzz::Printable;

// The bounds and patterns of the five fields, whether the converter values are derived again
// after storing, and the second line of the range message after its 23 blanks, written down
// here once more.
struct Bounds {
    Real lower;
    Real upper;
    kvantolab::NumberPattern pattern;
    bool updateConverterFirst;
    const char* rangeLine;
};
const std::array<Bounds, 5> kBounds{{
    {-10, 10, kvantolab::kPattern6_3, true, "-10.000 <= Zahl <= 10.000"},
    {0.1L, 10, kvantolab::kPattern6_3, true, " 0.100 <= Zahl <= 10.000"},
    {0.1L, 4, kvantolab::kPattern6_3, false, " 0.100 <= Zahl <=  4.000"},
    {-180, 180, kvantolab::kPattern7_3, false, "-180.000 <= Zahl <= 180.000"},
    {0.1L, 15, kvantolab::kPattern6_3, false, " 0.100 <= Zahl <= 15.000"},
}};

// What the model holds for a field: f in Hz, the others as typed.
Real& ModelValue(TSignalModel& model, EntryField field) {
    switch (field) {
    case EntryField::U0:
        return model.Uo;
    case EntryField::Us:
        return model.Us;
    case EntryField::F:
        return model.Freq;
    case EntryField::Phi:
        return model.Phi;
    case EntryField::Umax:
        break;
    }
    return model.Umax;
}

struct EarlierEntry {
    EntryField field;
    const char* text;
};
constexpr std::array<EarlierEntry, 5> kHistory{{
    {EntryField::U0, "-10"},
    {EntryField::Us, "0,1"},
    {EntryField::F, "4"},
    {EntryField::Phi, "179.9999"},
    {EntryField::Umax, ".1"},
}};

const std::string kQuoteStart = "Ihre Eingabe   ";

std::string Describe(EntryField field, std::string_view text, const EntryOutcome& outcome) {
    return "field " + std::to_string(static_cast<int>(field)) + ", text \"" + Printable(text) +
           "\"\n  verdict " + std::to_string(static_cast<int>(outcome.verdict)) +
           ", field text \"" + Printable(outcome.fieldText) + "\", message \"" +
           Printable(outcome.message) + "\"";
}

void CheckRules() {
    static bool checked = false;
    if (checked)
        return;
    checked = true;
    for (int i = 0; i < 5; ++i) {
        const auto field = static_cast<EntryField>(i);
        const kvantolab::EntryRule& rule = kvantolab::RuleOf(field);
        const Bounds& b = kBounds[static_cast<std::size_t>(i)];
        FUZZ_CHECK(rule.field == field && rule.lower == b.lower && rule.upper == b.upper &&
                       rule.pattern.width == b.pattern.width &&
                       rule.pattern.precision == b.pattern.precision &&
                       rule.pattern.exponent == b.pattern.exponent &&
                       rule.updateConverterFirst == b.updateConverterFirst,
                   "RuleOf gives other bounds or another pattern", std::to_string(i));
    }
}

// The model right after start.
const TSignalModel& DefaultModel() {
    static const TSignalModel model = [] {
        TSignalModel m;
        kvantolab::SetModelDefaults(m);
        kvantolab::DeriveConverterValues(m);
        return m;
    }();
    return model;
}

// A model with 24 bits, unipolar, whose signals have been computed once (made once and copied,
// as the computation is the costliest step of an input).
const TSignalModel& ComputedModel() {
    static const TSignalModel model = [] {
        TSignalModel m = DefaultModel();
        kvantolab::ApplyBitCount(m, 24);
        kvantolab::ApplyPolarity(m, false);
        kvantolab::DeriveConverterValues(m);
        kvantolab::ComputeSignals(m);
        return m;
    }();
    return model;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CheckRules();
    kvantolab::fuzz::ByteReader in(data, size);
    const std::uint8_t first = in.Byte();
    const auto field = static_cast<EntryField>(first % 5);
    const int history = first / 5;
    const std::string_view text = in.Rest();

    TSignalModel model = (history & 1) != 0 ? ComputedModel() : DefaultModel();
    const std::size_t earlierCount = static_cast<std::size_t>(history / 2 % 6);
    for (std::size_t j = 0; j < earlierCount; ++j) {
        const EntryOutcome earlier =
            kvantolab::JudgeEntry(model, kHistory[j].field, kHistory[j].text);
        FUZZ_CHECK(earlier.verdict == EntryVerdict::Accepted, "an earlier entry was refused",
                   Describe(kHistory[j].field, kHistory[j].text, earlier));
    }

    const TSignalModel before = model;
    const EntryOutcome outcome = kvantolab::JudgeEntry(model, field, text);
    const auto described = [&] { return Describe(field, text, outcome); };
    const Bounds& bounds = kBounds[static_cast<std::size_t>(field)];

    std::string copy(text);
    for (char& c : copy)
        if (c == ',')
            c = '.';
    const kvantolab::ParseResult read = kvantolab::ParseNumber(copy);
    EntryVerdict expected = EntryVerdict::Accepted;
    if (read.status == kvantolab::ParseStatus::Overflow)
        expected = EntryVerdict::NotANumber;
    else if (read.position != 0)
        expected = EntryVerdict::InvalidCharacter;
    else if (!(read.value >= bounds.lower && read.value <= bounds.upper))
        expected = EntryVerdict::OutOfRange;
    FUZZ_CHECK(outcome.verdict == expected, "unexpected verdict",
               described() + "\n  expected " + std::to_string(static_cast<int>(expected)));

    if (outcome.verdict != EntryVerdict::Accepted) {
        FUZZ_CHECK(kvantolab::SameModel(before, model), "a refused text changed the model",
                   described());
        FUZZ_CHECK(outcome.fieldText.empty(), "a refused text got a field text", described());
        const std::string quote = kQuoteStart + copy;
        std::string message;
        switch (outcome.verdict) {
        case EntryVerdict::NotANumber:
            message = quote + "\rist keine zulässige Zahl!";
            break;
        case EntryVerdict::InvalidCharacter:
            message = quote + "\renthält unzulässige Zeichen!";
            break;
        default:
            message = quote + "   liegt ausserhalb des zulässigen Wertebereiches!\r" +
                      std::string(23, ' ') + bounds.rangeLine;
            break;
        }
        FUZZ_CHECK(outcome.message.compare(0, quote.size(), quote) == 0,
                   "the message does not start with the quoted text", described());
        FUZZ_CHECK(outcome.message == message, "unexpected message",
                   described() + "\n  expected \"" + Printable(message) + "\"");
        return 0;
    }

    // Accepted: exactly the field's value changed, to the value read.
    const Real typed = read.value;
    const Real stored = ModelValue(model, field);
    const Real expectedStored = field == EntryField::F ? typed * 1000 : typed;
    FUZZ_CHECK(kvantolab::fuzz::SameBits(stored, expectedStored),
               "the stored value is not the value read",
               described() + "\n  stored " + HexOf(stored) + ", read " + HexOf(typed));
    TSignalModel expectedModel = before;
    ModelValue(expectedModel, field) = expectedStored;
    FUZZ_CHECK(kvantolab::SameModel(expectedModel, model),
               "an accepted text changed more than its field", described());
    FUZZ_CHECK(outcome.message.empty(), "an accepted text got a message", described());
    FUZZ_CHECK(outcome.fieldText == kvantolab::FormatNumber(typed, bounds.pattern),
               "the field text is not the value in the field's pattern", described());

    bool inside = false;
    switch (field) {
    case EntryField::U0:
        inside = stored >= -10 && stored <= 10;
        break;
    case EntryField::Us:
        inside = stored >= 0.1L && stored <= 10;
        break;
    case EntryField::F:
        inside = stored >= 100 && stored <= 4000;
        break;
    case EntryField::Phi:
        inside = stored >= -180 && stored <= 180;
        break;
    case EntryField::Umax:
        inside = stored >= 0.1L && stored <= 15;
        break;
    }
    FUZZ_CHECK(inside && std::isfinite(stored), "an accepted value lies outside the field's bounds",
               described() + "\n  stored " + HexOf(stored));
    return 0;
}
