#include "model/admissible_values.h"
#include "model/number_text.h"
#include "model/parse_number.h"
#include "tables/exact_number.h"
#include "tables/option_choices.h"
#include "tables/option_table.h"
#include "tables/percent_coding.h"
#include "tables/settings_link.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace kvantolab {

namespace {

// What the model stores of a field: f in Hz, the others as typed.
Real StoredValue(const TSignalModel& model, EntryField field) {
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

std::string WithoutBlanks(std::string text) {
    text.erase(0, text.find_first_not_of(' '));
    return text;
}

// "1.500" as "1.5", "2.000" as "2".
std::string WithoutTrailingZeros(std::string text) {
    if (text.find('.') == std::string::npos)
        return text;
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.')
        text.pop_back();
    return text;
}

bool ReadsBackAs(EntryField field, const std::string& text, Real stored) {
    TSignalModel model = DefaultDiagramSettings().model;
    return JudgeEntry(model, field, text).verdict == EntryVerdict::Accepted &&
           SameBits(StoredValue(model, field), stored);
}

// A decimal mantissa of up to 38 digits.
__extension__ using Wide = unsigned __int128;

std::string WideText(Wide value) {
    std::string text;
    do {
        text.insert(text.begin(), static_cast<char>('0' + static_cast<int>(value % 10)));
        value /= 10;
    } while (value != 0);
    return text;
}

// What the model stores of a text read as the field reads it (f in kHz stored in Hz); none
// for a text that is no number.
std::optional<Real> StoredOf(EntryField field, const std::string& text) {
    const ParseResult read = ParseNumber(text);
    if (read.status != ParseStatus::Number || read.position != 0)
        return std::nullopt;
    return field == EntryField::F ? read.value * 1000 : read.value;
}

std::string MantissaText(bool negative, Wide mantissa, int exponent) {
    return std::string(negative ? "-" : "") + WideText(mantissa) + "e" + std::to_string(exponent);
}

// Beyond 19 digits the reading rounds as it goes and may miss a value that no shorter text
// gives. What it gives grows with the digits, so the mantissas of 20 ... 26 digits around the
// value's own decimals are searched by halving for one that gives the value's bits.
std::optional<std::string> LongText(EntryField field, Real typed, Real stored) {
    for (int digits = 20; digits <= 26; ++digits) {
        const std::string scientific = ScientificNumberText(typed, digits);
        const bool negative = scientific[0] == '-';
        const std::size_t e = scientific.find('e');
        if (e == std::string::npos)
            return std::nullopt;
        Wide mantissa = 0;
        for (std::size_t i = negative ? 1 : 0; i < e; ++i)
            if (scientific[i] != '.')
                mantissa = mantissa * 10 + static_cast<unsigned>(scientific[i] - '0');
        const int exponent = std::stoi(scientific.substr(e + 1)) - (digits - 1);
        Wide reach = 1;
        for (int i = 19; i < digits; ++i)
            reach *= 10;
        // The first mantissa in [low, high] whose magnitude reads to at least |stored|.
        Wide low = mantissa > reach ? mantissa - reach : 0;
        Wide high = mantissa + reach;
        const Real target = negative ? -stored : stored;
        while (low < high) {
            const Wide middle = low + (high - low) / 2;
            const std::optional<Real> read = StoredOf(field, MantissaText(false, middle, exponent));
            if (!read)
                return std::nullopt;
            if (*read < target)
                low = middle + 1;
            else
                high = middle;
        }
        const std::string text = MantissaText(negative, low, exponent);
        if (ReadsBackAs(field, text, stored))
            return text;
    }
    return std::nullopt;
}

// The shortest text of the field's value that its entry check reads back to the same bits:
// fixed decimals first, then the exponent form, then longer mantissas.
std::string EntryText(const TSignalModel& model, EntryField field) {
    const Real typed = EntryValue(model, field);
    const Real stored = StoredValue(model, field);
    for (int decimals = 0; decimals <= 18; ++decimals) {
        std::string text =
            WithoutTrailingZeros(WithoutBlanks(FormatNumber(typed, {0, decimals, false})));
        if (ReadsBackAs(field, text, stored))
            return text;
    }
    for (int digits = 1; digits <= 18; ++digits) {
        std::string text = WithoutBlanks(FormatNumber(typed, {0, digits, true}));
        if (ReadsBackAs(field, text, stored))
            return text;
    }
    return LongText(field, typed, stored).value_or(ExactNumberText(typed));
}

int TimeRangeItemOf(Real tmax) {
    for (int item = 0; item < kTimeRangeItemCount; ++item)
        if (SameBits(TmaxOfTimeRangeItem(item), tmax))
            return item;
    return -1;
}

// The part of one option, or none where the settings hold the start value.
std::optional<std::string> ValueOf(const ExportOption& option, const DiagramSettings& settings,
                                   const DiagramSettings& start) {
    const TSignalModel& model = settings.model;
    switch (option.kind) {
    case OptionKind::Entry:
        if (SameBits(StoredValue(model, option.field), StoredValue(start.model, option.field)))
            return std::nullopt;
        return EntryText(model, option.field);
    case OptionKind::TimeRange: {
        const int item = TimeRangeItemOf(model.Tmax);
        if (item < 0 || item == kDefaultTimeRangeItem)
            return std::nullopt;
        return TimeRangeItemText(item);
    }
    case OptionKind::BitCount:
        if (model.Nbit == start.model.Nbit)
            return std::nullopt;
        return std::to_string(model.Nbit);
    case OptionKind::Views:
        if (settings.selection == start.selection)
            return std::nullopt;
        return ViewsText(settings.selection);
    case OptionKind::Dither:
        if (settings.ditherItem == start.ditherItem || settings.ditherItem < 0 ||
            settings.ditherItem >= static_cast<int>(kDitherWords.size()))
            return std::nullopt;
        return std::string(kDitherWords[static_cast<std::size_t>(settings.ditherItem)]);
    default:
        return std::nullopt;
    }
}

// Whether a switch of the settings is on.
bool SwitchedOn(OptionKind kind, const DiagramSettings& settings) {
    switch (kind) {
    case OptionKind::Unipolar:
        return !settings.model.Bipolar;
    case OptionKind::NoLevelGrid:
        return !settings.grids.levelGrid;
    case OptionKind::NoSampleGrid:
        return !settings.grids.sampleGrid;
    default:
        return false;
    }
}

} // namespace

std::string SettingsLink(const DiagramSettings& settings) {
    const DiagramSettings start = DefaultDiagramSettings();
    std::string link = "#";
    const auto add = [&](std::string_view part) {
        if (link.size() > 1)
            link += '&';
        link += part;
    };
    for (const ExportOption& option : kExportOptions) {
        if (!IsLinkSetting(option.kind))
            continue;
        const std::string name(option.name.substr(2));
        if (option.value.empty()) {
            if (SwitchedOn(option.kind, settings))
                add(name);
        } else if (const std::optional<std::string> value = ValueOf(option, settings, start)) {
            add(name + "=" + PercentEncoded(*value));
        }
    }
    return link;
}

} // namespace kvantolab
