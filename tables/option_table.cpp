/*
 * Looks up options in the one table, names their groups and decides which kinds a settings link
 * may carry, a question that both the link's reader and its writer ask.
 */
#include "tables/option_table.h"

namespace kvantolab {

const ExportOption* FindExportOption(std::string_view name) {
    // Names match exactly, dashes and case included; the pointer leads into the static table and
    // must not be freed.
    for (const ExportOption& option : kExportOptions)
        if (option.name == name)
            return &option;
    return nullptr;
}

std::string_view GroupHeading(OptionGroup group) {
    switch (group) {
    case OptionGroup::Signal:
        return "Signal U(t) = Uo + |Us| * sin(2 * pi * f * t + phi)";
    case OptionGroup::Converter:
        return "A/D-Wandler";
    case OptionGroup::Diagram:
        return "Diagramm";
    case OptionGroup::Station:
        return "Messplatz (Signal und Wandler wie oben, 10 kHz über 1 s)";
    case OptionGroup::Sampling:
        return "Abtastung (Uo, |Us|, phi und Wandler wie oben)";
    case OptionGroup::Outputs:
        return "Ausgaben";
    }
    return {};
}

bool IsLinkSetting(OptionKind kind) {
    switch (kind) {
    case OptionKind::Entry:
    case OptionKind::TimeRange:
    case OptionKind::BitCount:
    case OptionKind::LevelCount:
    case OptionKind::Unipolar:
    case OptionKind::Views:
    case OptionKind::NoLevelGrid:
    case OptionKind::NoSampleGrid:
    case OptionKind::Dither:
        return true;
    // A new kind stays out of links until it is listed above. LevelCount is listed for reading
    // only: the writer gives the resolution as bits.
    default:
        return false;
    }
}

} // namespace kvantolab
