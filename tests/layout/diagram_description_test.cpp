// The diagram's description names exactly the views that are on, in the order in which they
// are drawn, and the level grid only where it is drawn.
#include "layout/diagram_description.h"
#include "layout/legend_rows.h"
#include "model/admissible_values.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace kvantolab;

// By default no grid is on and the resolution is 4 bits. The model is not recomputed, since only
// its bit count is set for the description.
std::string Describe(std::uint8_t selection, GridSwitches grids = {}, int bits = 4) {
    TSignalModel model;
    model.Nbit = static_cast<std::uint8_t>(bits);
    return DiagramDescription(model, selection, grids);
}

// Gives null for a bit without a legend. The first test builds a string from the result, so every
// view needs a legend.
const char* DescribedAs(std::uint8_t bit) {
    for (const Legend& legend : kLegends)
        if (legend.bit == bit)
            return legend.describedAs;
    return nullptr;
}

TEST(DiagramDescription, NamesTheViewsThatAreOnInTheirDrawingOrder) {
    // Goes through every combination of views. The counter is wider than the selection's type, so
    // it can pass the highest mask and end the loop.
    for (unsigned selection = 0; selection <= kAllViews; ++selection) {
        std::vector<std::string> expected;
        // The order of this table is the drawing order, which the description has to follow.
        for (const View& view : kViews)
            if ((selection & view.bit) != 0)
                expected.emplace_back(DescribedAs(view.bit));
        std::string first =
            expected.empty() ? "Keine Darstellung eingeschaltet." : "Eingeschaltet: ";
        // Commas stand between the names and a full stop after the last: two views give
        // "Eingeschaltet: A, B."
        for (std::size_t i = 0; i < expected.size(); ++i)
            first += expected[i] + (i + 1 < expected.size() ? ", " : ".");
        const std::string description = Describe(static_cast<std::uint8_t>(selection));
        EXPECT_EQ(description.substr(0, first.size()), first) << selection;
        // A space right after the sentence shows that the list ended there and that more text
        // follows.
        EXPECT_EQ(description[first.size()], ' ') << selection;
    }
}

TEST(DiagramDescription, NamesTheLevelGridOnlyUpToSixBits) {
    const GridSwitches both{true, true};
    for (const Resolution& resolution : kResolutions) {
        const std::string description = Describe(0, both, resolution.bits);
        EXPECT_NE(description.find("Raster: Abtastzeitpunkte"), std::string::npos);
        // Both sides are truth values, so the test fails if the level grid is missing at 6 bits or
        // below and also if it is named at 7 or above.
        EXPECT_EQ(description.find("mögliche Signalwerte") != std::string::npos,
                  resolution.bits <= 6)
            << int{resolution.bits};
    }
    // With both grids off, the sentence about them must be left out entirely.
    EXPECT_EQ(Describe(0).find("Raster:"), std::string::npos);
}

TEST(DiagramDescription, EveryViewIsDescribedInWordsOfItsOwn) {
    for (const Legend& legend : kLegends) {
        EXPECT_FALSE(std::string(legend.describedAs).empty()) << legend.boxName;
        for (const Legend& other : kLegends) {
            if (&other != &legend) {
                // Different words are not enough: if one description were part of another, a view
                // that is off would seem to be named when the other is on.
                EXPECT_EQ(std::string(other.describedAs).find(legend.describedAs),
                          std::string::npos)
                    << legend.describedAs << " in " << other.describedAs;
            }
        }
    }
}

} // namespace
