/*
 * Composes the spoken summary of the diagram as one line of German sentences. The views and grids
 * that are on are gathered into lists, Joined turns each list into a sentence, and the sentences
 * are joined again with blanks. The model is only read.
 */
#include "layout/diagram_description.h"

#include "layout/legend_rows.h"
#include "model/admissible_values.h"
#include "model/number_text.h"
#include "plot/views.h"

#include <string_view>
#include <vector>

namespace kvantolab {

namespace {

// Text that is empty or all whitespace returns early, because substr would throw when started at
// npos.
std::string Trimmed(const std::string& text) {
    constexpr std::string_view kSpace = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(kSpace);
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::string Joined(const std::vector<std::string>& parts, std::string_view separator) {
    std::string joined;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0)
            joined += separator;
        joined += parts[i];
    }
    return joined;
}

} // namespace

std::string DiagramDescription(const TSignalModel& model, std::uint8_t selection,
                               GridSwitches grids) {
    std::vector<std::string> views;
    // The outer loop sets the spoken order, that of kViews; LegendsMatchViews guarantees exactly
    // one legend for each view.
    for (const View& view : kViews)
        for (const Legend& legend : kLegends)
            if (legend.bit == view.bit && (selection & view.bit) != 0)
                views.emplace_back(legend.describedAs);
    std::vector<std::string> shownGrids;
    if (grids.sampleGrid)
        shownGrids.emplace_back("Abtastzeitpunkte");
    // The switch alone is not enough: the grid is named only if the resolution has one.
    if (grids.levelGrid && HasLevelGrid(model.Nbit))
        shownGrids.emplace_back("mögliche Signalwerte");

    std::vector<std::string> sentences;
    sentences.push_back(views.empty() ? "Keine Darstellung eingeschaltet."
                                      : "Eingeschaltet: " + Joined(views, ", ") + ".");
    if (!shownGrids.empty())
        sentences.push_back("Raster: " + Joined(shownGrids, ", ") + ".");
    // Seconds become milliseconds, so 0.01 is spoken as 10 ms.
    sentences.push_back("Zeitbereich 0 bis t max = " +
                        Trimmed(FormatNumber(model.Tmax * 1000, kPattern6_3)) + " ms.");
    sentences.push_back("Auflösung N = " + std::to_string(int{model.Nbit}) + " Bit.");
    sentences.emplace_back(model.Overdriven ? "AD-Wandler übersteuert!"
                                            : "AD-Wandler nicht übersteuert.");
    return Joined(sentences, " ");
}

} // namespace kvantolab
