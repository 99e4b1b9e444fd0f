// The legends expanded among the layout rows: in the place of the row that stands for them, each
// as its panel in its view's colour, its heading and its view's check box.
#include "layout/expanded_rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace kvantolab;

std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const ExpandedRow& expanded : ExpandedLayoutRows())
        names.emplace_back(expanded.row.name);
    return names;
}

const ExpandedRow& Row(const std::string& name) {
    const auto rows = ExpandedLayoutRows();
    const auto found = std::find_if(rows.begin(), rows.end(),
                                    [&](const ExpandedRow& r) { return name == r.row.name; });
    EXPECT_NE(found, rows.end()) << name;
    return *found;
}

TEST(ExpandedRows, TheLegendsTakeThePlaceOfTheirRow) {
    const std::vector<std::string> names = Names();
    const auto panel3 = std::find(names.begin(), names.end(), "Panel3");
    ASSERT_NE(panel3, names.end());
    // Six legends of three rows each make 18 names, at the offsets 1 to 18 after Panel3. The end
    // of the range is exclusive, so offset 19 is the first row after the legends.
    const std::vector<std::string> legends(panel3 + 1, panel3 + 19);
    EXPECT_EQ(legends, (std::vector<std::string>{"P_quant1", "Label13", "CB_quant1", "P_quant2",
                                                 "Label21", "CB_quant2", "P_2", "Label23", "CB_2",
                                                 "Panel4", "Label11", "CB_1", "P_3", "Label1",
                                                 "CB_3", "Panel5", "Label26", "CB_4"}));
    EXPECT_EQ(*(panel3 + 19), "Panel6");
    // One row fewer than the table has, the one of the legends, and three rows per legend.
    EXPECT_EQ(names.size(), kLayoutRows.size() - 1 + 18);
    // The row that stands for the legends must itself be gone from the expanded list.
    for (const ExpandedRow& expanded : ExpandedLayoutRows())
        EXPECT_NE(expanded.row.kind, ControlKind::LegendPanels);
}

TEST(ExpandedRows, EachLegendIsAPanelInItsViewsColourWithAHeadingAndABox) {
    // What one legend must expand to. The tab is the panel's place within P_wahl, and the bit
    // belongs to its check box. The bits do not follow the tab order: the first legend has bit 16,
    // the fourth bit 1.
    struct Case {
        const char* panel;
        const char* label;
        const char* box;
        Rgb colour;
        Rgb text;
        int bit;
        int tab;
    };
    // The headings and boxes are white except on the bright green panel, where they are black.
    const Rgb white{255, 255, 255};
    for (const Case& c : {
             Case{"P_quant1", "Label13", "CB_quant1", {255, 0, 255}, white, 16, 5},
             Case{"P_quant2", "Label21", "CB_quant2", {128, 0, 0}, white, 32, 6},
             Case{"P_2", "Label23", "CB_2", {0, 0, 255}, white, 2, 7},
             Case{"Panel4", "Label11", "CB_1", {0, 255, 0}, {0, 0, 0}, 1, 8},
             Case{"P_3", "Label1", "CB_3", {255, 0, 0}, white, 4, 9},
             Case{"Panel5", "Label26", "CB_4", {0, 128, 0}, white, 8, 10},
         }) {
        SCOPED_TRACE(c.panel);
        const ExpandedRow& panel = Row(c.panel);
        EXPECT_EQ(panel.row.kind, ControlKind::Panel);
        EXPECT_STREQ(panel.row.parent, "P_wahl");
        EXPECT_EQ(panel.row.colour, c.colour);
        EXPECT_EQ(panel.row.tab, c.tab);
        // The text colour and the view bit belong to the parts inside the panel; on the panel
        // itself they stay empty and 0.
        EXPECT_EQ(panel.textColour, std::nullopt);
        EXPECT_EQ(panel.viewBit, 0);

        const ExpandedRow& label = Row(c.label);
        EXPECT_EQ(label.row.kind, ControlKind::Label);
        EXPECT_STREQ(label.row.parent, c.panel);
        EXPECT_EQ(label.row.tab, -1);
        EXPECT_EQ(label.textColour, c.text);

        const ExpandedRow& box = Row(c.box);
        EXPECT_EQ(box.row.kind, ControlKind::CheckBox);
        EXPECT_STREQ(box.row.parent, c.panel);
        // The box is the one stop inside its panel, since the heading has -1, so its own count
        // starts at 0.
        EXPECT_EQ(box.row.tab, 0);
        EXPECT_EQ(box.textColour, c.text);
        EXPECT_EQ(box.viewBit, c.bit);

        // The three parts must lead back to the same legend, which is recognised by its panel's
        // name.
        for (const ExpandedRow* part : {&panel, &label, &box}) {
            ASSERT_NE(part->legend, nullptr);
            EXPECT_STREQ(part->legend->panelName, c.panel);
        }
    }
}

TEST(ExpandedRows, TheOtherRowsAreTheTablesAsTheyAre) {
    // Index of the next table row to compare. It moves on only for rows that come from the table,
    // so both lists are walked in step although the expanded one is longer.
    std::size_t table = 0;
    for (const ExpandedRow& expanded : ExpandedLayoutRows()) {
        if (expanded.legend != nullptr)
            continue;
        // The legends' own row has no counterpart among the rows compared here and is stepped over
        // when the next ordinary row comes up.
        while (kLayoutRows[table].kind == ControlKind::LegendPanels)
            ++table;
        const ControlRow& row = kLayoutRows[table++];
        EXPECT_STREQ(expanded.row.name, row.name);
        EXPECT_STREQ(expanded.row.parent, row.parent);
        EXPECT_EQ(expanded.row.kind, row.kind);
        EXPECT_EQ(expanded.row.tab, row.tab);
        EXPECT_EQ(expanded.row.colour, row.colour);
        EXPECT_EQ(expanded.textColour, std::nullopt);
        EXPECT_EQ(expanded.viewBit, 0);
    }
    // Having reached the end shows that no table row was dropped; the comparisons above show that
    // the order is kept.
    EXPECT_EQ(table, kLayoutRows.size());
}

} // namespace
