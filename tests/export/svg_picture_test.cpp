// The SVG picture with its panels and the figure strip, in the window's font.
#include "figures/svg_picture.h"
#include "model/converter.h"
#include "model/recompute.h"
#include "plot/qt/window_font.h"
#include "plot/views.h"
#include "tests/export/svg_elements.h"

#include <QFontInfo>
#include <QFontMetricsF>

#include <gtest/gtest.h>

#include <set>

namespace kvantolab {
namespace {

using test::ReadSvg;
using test::SvgDocument;
using test::SvgElement;

// Draws the default model with the given selection and reads the SVG back. The check inside is an
// EXPECT because an ASSERT cannot be used in a function that returns a value, so after a failure
// the caller goes on with whatever elements were read.
SvgDocument Picture(std::uint8_t selection, SvgTexts texts = SvgTexts::Editable) {
    TSignalModel model;
    SetModelDefaults(model);
    model.Selection = selection;
    Recompute(model);
    SvgDocument svg =
        ReadSvg(MakeSvgPicture(model, DiagramOptions{selection, {true, true}, true}, texts));
    EXPECT_TRUE(svg.wellFormed) << svg.error;
    return svg;
}

// The words of the texts, whether written as <text> or as outlines.
std::set<std::string> Texts(const SvgDocument& svg) {
    // At most one of the two loops finds anything when a document uses a single form, so the same
    // expectations serve both. Being a set, it tells whether a text occurs but not how often.
    std::set<std::string> texts;
    for (const SvgElement& text : svg.Named("text"))
        texts.insert(text.text);
    for (const SvgElement& group : svg.Where("g", "role", "img"))
        texts.insert(group.Attribute("aria-label"));
    return texts;
}

TEST(SvgPicture, TimePanelsAreRectanglesWithTheirCaptions) {
    const SvgDocument svg = Picture(0);
    // The panels are recognised by their fill. The elements keep document order, so index 0 is the
    // panel of t min and index 1 that of t max.
    const std::vector<SvgElement> panels = svg.Where("rect", "fill", "#a6caf0");
    ASSERT_EQ(panels.size(), 2u);
    EXPECT_EQ(panels[0].Attribute("x"), "30");
    EXPECT_EQ(panels[0].Attribute("y"), "543");
    EXPECT_EQ(panels[0].Attribute("width"), "100");
    EXPECT_EQ(panels[0].Attribute("height"), "18");
    EXPECT_EQ(panels[1].Attribute("x"), "720");
    // The bevel: light on the top and left, dark on the bottom and right.
    EXPECT_EQ(svg.Where("polyline", "stroke", "#ffffff").size(), 2u);
    // One light and one dark line for each of the two panels.
    EXPECT_EQ(svg.Where("polyline", "stroke", "#808080").size(), 2u);
    // The captions centred on the panels' middles.
    const std::vector<SvgElement> centred = svg.Where("text", "text-anchor", "middle");
    ASSERT_EQ(centred.size(), 2u);
    EXPECT_EQ(centred[0].text, "t min = 0.000 ms");
    // The middle of the first panel: 30 + 100 / 2 = 80. The second gives 720 + 50 = 770.
    EXPECT_EQ(centred[0].Attribute("x"), "80");
    EXPECT_EQ(centred[1].text, "t max =  5.000 ms");
    EXPECT_EQ(centred[1].Attribute("x"), "770");
    EXPECT_EQ(svg.elements.front().Attribute("height"), "595");
}

TEST(SvgPicture, EditableTextsNameTheWindowsFontFamilyFirstThenFallbacks) {
    // QFontInfo names the family that is really in use, which can differ from the one the QFont
    // asks for.
    const std::string family = QFontInfo(LoadWindowFont()).family().toStdString();
    const SvgDocument svg = Picture(0);
    ASSERT_FALSE(svg.Named("text").empty());
    for (const SvgElement& text : svg.Named("text")) {
        const std::string families = text.Attribute("font-family");
        // Including the ", " makes the whole first name match, so a longer family name that merely
        // begins the same way fails.
        EXPECT_EQ(families.rfind(family + ", ", 0), 0u) << families;
        EXPECT_NE(families.find("Tahoma"), std::string::npos) << families;
        // Skips the last comma and its blank, leaving the final name of the list, which must be
        // the generic family.
        EXPECT_EQ(families.substr(families.rfind(", ") + 2), "sans-serif") << families;
    }
}

TEST(SvgPicture, EditableTextsAskForTheWindowsWidth) {
    const QFontMetricsF metrics(LoadWindowFont());
    const SvgDocument svg = Picture(kShowErrorStaircase);
    ASSERT_FALSE(svg.Named("text").empty());
    for (const SvgElement& text : svg.Named("text")) {
        // With this value a renderer that uses a fallback font fits the glyphs themselves to
        // textLength, and not just the gaps between them.
        EXPECT_EQ(text.Attribute("lengthAdjust"), "spacingAndGlyphs");
        // The width is measured with the window's font for the very words of the element. The
        // tolerance leaves room for a length rounded to two decimals, which is off by 0.005 at
        // most.
        EXPECT_NEAR(QString::fromStdString(text.Attribute("textLength")).toDouble(),
                    metrics.horizontalAdvance(QString::fromStdString(text.text)), 0.006)
            << text.text;
    }
}

TEST(SvgPicture, OutlinedCaptionsNameTheirWordsOnThePanels) {
    const SvgDocument svg = Picture(0, SvgTexts::Outlines);
    // With no text element in the document, the words that Texts returns below can only come from
    // the groups' labels.
    EXPECT_TRUE(svg.Named("text").empty());
    EXPECT_EQ(svg.Where("rect", "fill", "#a6caf0").size(), 2u);
    const std::set<std::string> texts = Texts(svg);
    EXPECT_TRUE(texts.count("t min = 0.000 ms"));
    EXPECT_TRUE(texts.count("t max =  5.000 ms"));
    EXPECT_TRUE(texts.count("Zeit"));
}

class SvgPictureTexts : public ::testing::TestWithParam<SvgTexts> {};

TEST_P(SvgPictureTexts, ErrorStaircaseAddsTheFiguresBelowTheDiagram) {
    const SvgDocument svg = Picture(kShowErrorStaircase, GetParam());
    // The strip for the figures adds 25 units to the 595 of the picture without it.
    EXPECT_EQ(svg.elements.front().Attribute("height"), "620");
    const std::set<std::string> texts = Texts(svg);
    // Worded as the window's labels word them.
    EXPECT_TRUE(texts.count("U eff =   7.0711 V"));
    bool uqeff = false;
    bool sn = false;
    // Only the beginnings are compared, so the further decimals are left open: "S / N  ->   23.94
    // dB" passes, while a value of 24 fails.
    for (const std::string& text : texts) {
        uqeff = uqeff || text.rfind("Uq eff = 4.", 0) == 0;
        sn = sn || text.rfind("S / N  ->   23.", 0) == 0;
    }
    EXPECT_TRUE(uqeff);
    EXPECT_TRUE(sn);
}

INSTANTIATE_TEST_SUITE_P(BothForms, SvgPictureTexts,
                         ::testing::Values(SvgTexts::Editable, SvgTexts::Outlines),
                         [](const auto& info) {
                             return std::string(info.param == SvgTexts::Editable ? "Editable"
                                                                                 : "Outlines");
                         });

} // namespace
} // namespace kvantolab
