#include "model/admissible_values.h"
#include "model/number_text.h"
#include "tables/exact_number.h"
#include "tables/option_choices.h"
#include "tables/option_table.h"
#include "tables/percent_coding.h"
#include "tables/settings_link.h"

#include <cmath>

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

// The shortest text of the field's value that its entry check reads back to the same bits:
// fixed decimals first, then the exponent form, then all 21 digits.
std::string EntryText(const TSignalModel& model, EntryField field) {
    const Real typed = EntryValue(model, field);
    const Real stored = StoredValue(model, field);
    for (int decimals = 0; decimals <= 18; ++decimals) {
        const std::string text =
            WithoutTrailingZeros(WithoutBlanks(FormatNumber(typed, {0, decimals, false})));
        if (ReadsBackAs(field, text, stored))
            return text;
    }
    for (int digits = 1; digits <= 18; ++digits) {
        const std::string text = WithoutBlanks(FormatNumber(typed, {0, digits, true}));
        if (ReadsBackAs(field, text, stored))
            return text;
    }
    return ExactNumberText(typed);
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
        if (!IsDiagramSetting(option.kind))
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
