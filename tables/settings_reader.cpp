/*
 * Dispatches an option by its kind to a handler that turns the text into a list item, a bit mask
 * or a judged number and stores it in the DiagramSettings held by reference. A handler returns
 * nullopt once the setting is stored, or a German refusal text for the user. The handlers are
 * independent of each other except for the resolution, whose chosen item is remembered between
 * calls. One SettingsReader must therefore see all options of a request, or contradicting --bits
 * and --levels go unnoticed.
 */
#include "tables/settings_reader.h"

#include "model/admissible_values.h"
#include "model/converter.h"
#include "tables/option_choices.h"
#include "tables/option_refusals.h"

namespace kvantolab {

namespace {

// The item of the resolution lists whose bit count (or level count) the text names, or -1.
int ResolutionItemOf(const std::string& text, bool levels) {
    // Text that is no number ends in the same -1 as a number missing from the list, so the caller
    // needs one refusal for both.
    const std::optional<Real> value = ReadOptionNumber(text);
    if (!value)
        return -1;
    for (std::size_t item = 0; item < kResolutions.size(); ++item) {
        // The comparison is exact and made in Real: a value between two whole numbers matches no
        // item instead of being cut down to one.
        const Real choice = levels ? static_cast<Real>(kResolutions[item].levels)
                                   : static_cast<Real>(kResolutions[item].bits);
        if (*value == choice)
            return static_cast<int>(item);
    }
    return -1;
}

} // namespace

std::optional<std::string> SettingsReader::Apply(const ExportOption& option,
                                                 const std::string& value) {
    switch (option.kind) {
    case OptionKind::Entry:
        return ApplyEntry(option.field, value);
    case OptionKind::TimeRange:
        return ApplyTimeRange(value);
    // Both kinds choose a row of kResolutions; the flag only says which of its two columns the
    // text is compared with.
    case OptionKind::BitCount:
    case OptionKind::LevelCount:
        return ApplyResolution(value, option.kind == OptionKind::LevelCount);
    case OptionKind::Unipolar:
        ApplyPolarity(settings_.model, false);
        return std::nullopt;
    case OptionKind::Views:
        return ApplyViews(value);
    case OptionKind::NoLevelGrid:
        settings_.grids.levelGrid = false;
        return std::nullopt;
    case OptionKind::NoSampleGrid:
        settings_.grids.sampleGrid = false;
        return std::nullopt;
    case OptionKind::Dither:
        return ApplyDither(value);
    // A kind without a case here counts as success and changes nothing, so a new setting needs its
    // own case to take effect.
    default:
        return std::nullopt;
    }
}

std::optional<std::string> SettingsReader::ApplyEntry(EntryField field, const std::string& value) {
    // Nothing in this method stores the number: JudgeEntry gets the model itself, and any verdict
    // other than Accepted is treated as a refusal.
    const EntryOutcome outcome = JudgeEntry(settings_.model, field, value);
    if (outcome.verdict != EntryVerdict::Accepted)
        return TerminalLines(outcome.message);
    return std::nullopt;
}

std::optional<std::string> SettingsReader::ApplyTimeRange(const std::string& value) {
    const std::optional<Real> ms = ReadOptionNumber(value);
    const int item = ms ? TimeRangeItemOfMilliseconds(*ms) : -1;
    if (item < 0)
        return NotAChoice(WithPoints(value), "kein Eintrag der Liste t max (ms)",
                          TimeRangeChoices());
    // Tmax is taken from the list item, not computed from the typed milliseconds, so the model
    // holds the same value as when the item itself is chosen.
    settings_.model.Tmax = TmaxOfTimeRangeItem(item);
    return std::nullopt;
}

std::optional<std::string> SettingsReader::ApplyResolution(const std::string& value, bool levels) {
    const int item = ResolutionItemOf(value, levels);
    if (item < 0)
        return levels
                   ? NotAChoice(WithPoints(value), "keine zulässige Anzahl möglicher Signalwerte",
                                LevelCountChoices())
                   : NotAChoice(WithPoints(value), "keine zulässige Wandler-Auflösung (Bit)",
                                BitCountChoices());
    // Both options may be given if they name the same row. If a row pairs 8 bits with 256 levels,
    // --bits 8 followed by --levels 256 passes. The test runs before anything is stored, so a
    // refusal keeps the earlier choice.
    if (resolutionItem_ >= 0 && resolutionItem_ != item)
        return "--bits und --levels nennen verschiedene Auflösungen: " +
               std::to_string(kResolutions[resolutionItem_].bits) + " Bit sind " +
               std::to_string(kResolutions[resolutionItem_].levels) + " mögliche Signalwerte.";
    resolutionItem_ = item;
    if (levels)
        ApplyLevelCount(settings_.model, kResolutions[item].levels);
    else
        ApplyBitCount(settings_.model, kResolutions[item].bits);
    return std::nullopt;
}

std::optional<std::string> SettingsReader::ApplyViews(const std::string& value) {
    const std::optional<std::uint8_t> views = ReadViews(value);
    if (!views)
        return NotAChoice(value, "keine zulässige Auswahl der Ansichten", ViewChoices());
    // The test above asks whether there is a result, not whether it is nonzero, so a mask of 0
    // would be stored like any other.
    settings_.selection = *views;
    return std::nullopt;
}

std::optional<std::string> SettingsReader::ApplyDither(const std::string& value) {
    const int item = DitherItemOfWord(value);
    if (item < 0)
        return NotAChoice(value, "keine zulässige Art von Dither", DitherWords());
    settings_.ditherItem = item;
    return std::nullopt;
}

} // namespace kvantolab
