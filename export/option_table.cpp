/*
 * Builds the help lines of one option from its own words and a part that depends on its kind.
 * OptionHelpLines asks KindText for that part, puts it in place of the first "{}" or at the end,
 * and splits the result at line breaks. Ranges, choices and defaults come from the rules, lists
 * and start values in use, so the help follows them when they change.
 */
#include "export/option_table.h"

#include "export/export_options.h"
#include "export/station_choices.h"
#include "model/admissible_values.h"
#include "model/converter.h"
#include "model/number_text.h"
#include "model/sampling_entry.h"
#include "model/sampling_rates.h"
#include "plot/measure/measure_plots.h"
#include "plot/measure/sampling_plots.h"
#include "plot/views.h"
#include "tables/option_choices.h"

namespace kvantolab {

namespace {

// Drops leading blanks only. For a text of nothing but blanks the search returns npos, and erase
// then clears the whole text.
std::string Trimmed(std::string text) {
    text.erase(0, text.find_first_not_of(' '));
    return text;
}

// Starts with a blank so that it can follow a list, a range or the option's own words directly.
std::string Default(const std::string& value) {
    return " (Vorgabe " + value + ")";
}

// "-10.000 ... 10.000 (Vorgabe 0.000)": bounds and start value in the field's pattern.
std::string EntryBounds(EntryField field) {
    // The default is read from a fresh model, so SetModelDefaults has to run before EntryValue
    // looks at the field.
    TSignalModel start;
    SetModelDefaults(start);
    const EntryRule& rule = RuleOf(field);
    return Trimmed(FormatNumber(rule.lower, rule.pattern)) + " ... " +
           Trimmed(FormatNumber(rule.upper, rule.pattern)) +
           Default(Trimmed(FormatNumber(EntryValue(start, field), rule.pattern)));
}

// "0.100 ... 20.000 (Vorgabe: wie --f)".
std::string SamplingFrequencyBounds() {
    return Trimmed(FormatNumber(kSamplingFrequencyLowerKhz, kSamplingFrequencyPattern)) + " ... " +
           Trimmed(FormatNumber(kSamplingFrequencyUpperKhz, kSamplingFrequencyPattern)) +
           " (Vorgabe: wie --f)";
}

std::string PlotSize(PictureSize size) {
    return std::to_string(size.width) + " x " + std::to_string(size.height);
}

// What the kind adds to the option's words.
std::string KindText(const ExportOption& option) {
    // A default-constructed request supplies the defaults of the views, dither, WAV clip, boost,
    // sampling source and scale; a change to its initial values shows up in the help.
    const ExportRequest start;
    // One item gives both the default bit count and the default level count, so the two help texts
    // name the same resolution.
    const Resolution resolution = kResolutions[kDefaultResolutionItem];
    switch (option.kind) {
    case OptionKind::Entry:
        return EntryBounds(option.field);
    case OptionKind::TimeRange:
        return TimeRangeChoices() + Default(TimeRangeItemText(kDefaultTimeRangeItem));
    case OptionKind::BitCount:
        return BitCountChoices() + Default(std::to_string(resolution.bits));
    case OptionKind::LevelCount:
        return LevelCountChoices() + Default(std::to_string(resolution.levels));
    case OptionKind::Views: {
        std::string text = "(Vorgabe " + ViewsText(start.selection) + "):";
        // Each view begins with a line break, at which OptionHelpLines later splits. A one-letter
        // name gets three blanks and a longer one two: "U" and "U2" both fill four columns, so
        // their meanings line up.
        for (const View& view : kViews)
            text += "\n  " + std::string(view.name) + (view.name[1] == '\0' ? "   " : "  ") +
                    view.meaning;
        return text;
    }
    case OptionKind::NoLevelGrid:
        return std::to_string(kMaxBitsWithLevelGrid);
    case OptionKind::Dither:
        return Default(std::string(WordOf(start.dither)));
    case OptionKind::WavSource:
        return Default(std::string(WordOf(start.wavSource)));
    case OptionKind::WavBoost:
        return WavBoostWords() + Default(std::to_string(start.wavBoostDb));
    case OptionKind::SnPlotFile:
        return std::to_string(kSnPlotSize.width) + " x " + std::to_string(kSnPlotSize.height);
    case OptionKind::SpectrumPlotFile:
        return std::to_string(kSpectrumPlotSize.width) + " x " +
               std::to_string(kSpectrumPlotSize.height);
    case OptionKind::SamplingFrequency:
        return SamplingFrequencyBounds();
    case OptionKind::SamplingRate:
        return SamplingRateChoices() +
               Default(kSamplingRates[static_cast<std::size_t>(kDefaultSamplingRateItem)].text);
    case OptionKind::SamplingTimeRange:
        return TimeRangeChoices() + Default(TimeRangeItemText(kDefaultSamplingTimeRangeItem));
    case OptionKind::SamplingPlotFile:
        return PlotSize(kSamplingPlotSize);
    case OptionKind::SamplingSpectrumPlotFile:
        return PlotSize(kSamplingSpectrumPlotSize);
    case OptionKind::SamplingSource:
        return Default(std::string(WordOf(start.samplingSource)));
    case OptionKind::Scale:
        return std::to_string(kMinScale) + " ... " + std::to_string(kMaxScale) + ", ganzzahlig" +
               Default(std::to_string(start.scale));
    // The other kinds add nothing; a "{}" in their words is replaced by an empty text.
    default:
        return {};
    }
}

} // namespace

std::vector<std::string> OptionHelpLines(const ExportOption& option) {
    std::string text(option.help);
    const std::size_t slot = text.find("{}");
    if (slot == std::string::npos)
        text += KindText(option);
    else
        text.replace(slot, 2, KindText(option));
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        // Without a further break `end` is npos, and the oversized count makes substr take the
        // rest. An empty text still gives one empty line.
        lines.push_back(text.substr(start, end - start));
        if (end == std::string::npos)
            return lines;
        start = end + 1;
    }
}

} // namespace kvantolab
