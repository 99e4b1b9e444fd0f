// The SVG canvas: the diagram as vector elements in the window's coordinates, read back as XML.
#include "figures/svg_canvas.h"
#include "model/converter.h"
#include "model/recompute.h"
#include "plot/diagram.h"
#include "plot/views.h"
#include "tests/export/svg_elements.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace kvantolab {
namespace {

using test::PointsOf;
using test::ReadSvg;
using test::SvgDocument;
using test::SvgElement;

// Draws on an SvgCanvas, reads the finished document back as XML and compares elements and
// attributes, so the order of attributes in the text does not matter. The fixture's tests paint
// the whole diagram from a default model that they may change first; the last three drive the
// canvas directly. Lines and shapes are expected at pixel centres, half a unit beyond the whole
// pixel, while texts keep whole coordinates. The font's 11 shows up both as the size and as the
// drop from a text's top to its baseline.
const SvgFont kFont{"Tahoma", 11, 11};

// GoogleTest builds a new fixture for each test, so a change to the model in one test does not
// reach the next.
class SvgCanvasTest : public ::testing::Test {
protected:
    SvgCanvasTest() { SetModelDefaults(model); }
    // The selection is a mask of the kShow bits; 0 leaves the frame, the scales and any hatching.
    // It is passed through DiagramOptions, so the model's own Selection is not set here.
    SvgDocument Draw(std::uint8_t selection, GridSwitches grids = {false, false}) {
        // Brings the computed values up to date with whatever the test changed, so changes to the
        // model belong before the call of Draw.
        Recompute(model);
        SvgCanvas canvas(kDiagramWidth, kDiagramHeight, kFont);
        PaintDiagram(canvas, model, DiagramOptions{selection, grids, false});
        SvgDocument svg = ReadSvg(canvas.Document());
        // A function that returns a value cannot use ASSERT_TRUE, so a malformed document is
        // reported here and the test goes on.
        EXPECT_TRUE(svg.wellFormed) << svg.error;
        return svg;
    }
    TSignalModel model;
};

TEST_F(SvgCanvasTest, DocumentHasTheDiagramsSizeAndAWhiteBackground) {
    const SvgDocument svg = Draw(0);
    ASSERT_FALSE(svg.elements.empty());
    const SvgElement& root = svg.elements.front();
    EXPECT_EQ(root.name, "svg");
    EXPECT_EQ(root.namespaceUri, "http://www.w3.org/2000/svg");
    EXPECT_EQ(root.Attribute("width"), "820");
    EXPECT_EQ(root.Attribute("height"), "595");
    EXPECT_EQ(root.Attribute("viewBox"), "0 0 820 595");
    // Pixels 0 ... 819 by 0 ... 594, the outline through the outermost pixel centres.
    const SvgElement& background = svg.elements[1];
    EXPECT_EQ(background.name, "rect");
    EXPECT_EQ(background.Attribute("x"), "0.5");
    EXPECT_EQ(background.Attribute("y"), "0.5");
    EXPECT_EQ(background.Attribute("width"), "819");
    EXPECT_EQ(background.Attribute("height"), "594");
    EXPECT_EQ(background.Attribute("fill"), "#ffffff");
}

TEST_F(SvgCanvasTest, ScaleTextsAreTextsInTheWindowFont) {
    const SvgDocument svg = Draw(0);
    std::set<std::string> texts;
    for (const SvgElement& text : svg.Named("text")) {
        texts.insert(text.text);
        EXPECT_EQ(text.Attribute("font-family"), "Tahoma");
        EXPECT_EQ(text.Attribute("font-size"), "11px");
        // " 0.000" starts with a blank that aligns it with the other figures. Without this
        // attribute a viewer would drop the blank and shift the text.
        EXPECT_EQ(text.Attribute("xml:space"), "preserve");
    }
    // The set merges repeated texts, so this checks which texts occur, not how often.
    EXPECT_EQ(texts, (std::set<std::string>{"-10.500", "12.000", " 0.000", "Zeit"}));
    // "Zeit" has its cell's top at row ZeroY - 8 = 294, so its baseline 11 rows lower.
    const SvgElement zeit = svg.Where("text", "x", "790").front();
    EXPECT_EQ(zeit.text, "Zeit");
    EXPECT_EQ(zeit.Attribute("y"), "305");
}

TEST_F(SvgCanvasTest, CurveIsOnePolylineThroughEveryColumn) {
    const SvgDocument svg = Draw(kShowCurve);
    // Only a stroke of this colour counts, which keeps other polylines out. A size of 1 means the
    // curve was not broken into pieces.
    const std::vector<SvgElement> lime = svg.Where("polyline", "stroke", "#00ff00");
    ASSERT_EQ(lime.size(), 1u);
    EXPECT_EQ(lime[0].Attribute("stroke-width"), "3");
    EXPECT_EQ(lime[0].Attribute("fill"), "none");
    const auto points = PointsOf(lime[0]);
    // The move to column 60 and the 701 lines, the first of zero length.
    ASSERT_EQ(points.size(), 701u);
    // Columns 60 to 760 give 701 points, because the line of zero length adds none. Each end is
    // the column plus one half.
    EXPECT_DOUBLE_EQ(points.front().x, 60.5);
    EXPECT_DOUBLE_EQ(points.back().x, 760.5);
    EXPECT_DOUBLE_EQ(points.front().y, 302.5); // 0 V lies on the zero row
}

TEST_F(SvgCanvasTest, SampleMarkersAreRectanglesAndCircles) {
    const SvgDocument svg = Draw(kShowSamples | kShowQuantised);
    // Squares are found by their fill, circles by their stroke, since the circles are not filled.
    const std::vector<SvgElement> squares = svg.Where("rect", "fill", "#ff0000");
    const std::vector<SvgElement> circles = svg.Where("circle", "stroke", "#008000");
    ASSERT_EQ(squares.size(), 51u);
    ASSERT_EQ(circles.size(), 51u);
    // Sample 0 at (60, 302): a 5 x 5 square and a circle in a 7 x 7 box, both centred on it.
    EXPECT_EQ(squares[0].Attribute("x"), "58.5");
    EXPECT_EQ(squares[0].Attribute("y"), "300.5");
    // Five pixels, columns 58 to 62, have their outer centres at 58.5 and 62.5, hence a width of
    // 4.
    EXPECT_EQ(squares[0].Attribute("width"), "4");
    EXPECT_EQ(squares[0].Attribute("height"), "4");
    EXPECT_EQ(squares[0].Attribute("stroke"), "#ff0000");
    EXPECT_EQ(circles[0].Attribute("cx"), "60.5");
    EXPECT_EQ(circles[0].Attribute("cy"), "302.5");
    // Seven pixels, columns 57 to 63, span 57.5 to 63.5 between centres: a diameter of 6 around
    // 60.5.
    EXPECT_EQ(circles[0].Attribute("r"), "3");
    EXPECT_EQ(circles[0].Attribute("fill"), "none");
}

TEST_F(SvgCanvasTest, GridsAreSilverLines) {
    const SvgDocument svg = Draw(0, {true, true});
    // Sets count distinct positions, so a line drawn twice counts once, and their order puts the
    // lowest coordinate first.
    std::set<double> rows;
    std::set<double> columns;
    for (const SvgElement& line : svg.Where("line", "stroke", "#c0c0c0")) {
        const auto ends = PointsOf(line);
        // An exact comparison is sound here: whole numbers plus one half are represented exactly
        // in a double.
        if (ends[0].y == ends[1].y) {
            EXPECT_DOUBLE_EQ(ends[0].x, 60.5);
            EXPECT_DOUBLE_EQ(ends[1].x, 760.5);
            rows.insert(ends[0].y);
        } else {
            // Vertical lines run from the bottom up, horizontal ones from left to right; the ends
            // are checked in that order.
            EXPECT_DOUBLE_EQ(ends[0].y, 535.5);
            EXPECT_DOUBLE_EQ(ends[1].y, 35.5);
            columns.insert(ends[0].x);
        }
    }
    EXPECT_EQ(rows.size(), 16u); // n = 16 possible values
    EXPECT_EQ(*rows.begin(), 35.5);
    EXPECT_EQ(*rows.rbegin(), 535.5);
    EXPECT_EQ(columns.size(), 51u); // M + 1 sampling instants
    EXPECT_EQ(*columns.begin(), 60.5);
    // 50 intervals share the 700 columns, 14 each, so the second instant is at 60 + 14 = 74.
    EXPECT_EQ(*std::next(columns.begin()), 74.5);
}

TEST_F(SvgCanvasTest, OverdriveIsHatchedWithAPattern) {
    ApplyPolarity(model, false); // the negative half-waves leave the range
    const SvgDocument svg = Draw(0);
    const std::vector<SvgElement> patterns = svg.Named("pattern");
    ASSERT_EQ(patterns.size(), 1u);
    EXPECT_EQ(patterns[0].Attribute("patternUnits"), "userSpaceOnUse");
    // The id is taken from the document, so the test holds the link between pattern and rectangle
    // and not a particular name.
    const std::string id = patterns[0].Attribute("id");
    const std::vector<SvgElement> hatched = svg.Where("rect", "fill", "url(#" + id + ")");
    ASSERT_EQ(hatched.size(), 1u); // only the band below U min
    EXPECT_EQ(hatched[0].Attribute("x"), "60.5");
    EXPECT_EQ(hatched[0].Attribute("y"), "535.5");
    // From 60.5 the rectangle reaches 759.5, and from 535.5 down to 574.5: columns 60 to 759 and
    // rows 535 to 574.
    EXPECT_EQ(hatched[0].Attribute("width"), "699");
    EXPECT_EQ(hatched[0].Attribute("height"), "39");
    EXPECT_EQ(hatched[0].Attribute("stroke"), "#ff7800");
    const std::vector<SvgElement> hatchLines = svg.Where("path", "stroke", "#ff7800");
    // The stripes are one path, repeated by the pattern, instead of separate lines across the
    // band.
    EXPECT_EQ(hatchLines.size(), 1u);
}

TEST_F(SvgCanvasTest, ErrorTracesStartWithAThinSegment) {
    // The 16 values from -10.5 V to 12 V are 22.5 / 15 = 1.5 V apart. 0.7 V is below half a step,
    // 0.75 V, and so goes to 0, leaving an error of 0.7 V.
    model.Uo = 0.7L; // sample 0 is quantised to 0, so the error starts off the zero row
    const SvgDocument svg = Draw(kShowSignalError);
    const std::vector<SvgElement> thin = svg.Where("line", "stroke", "#800000");
    ASSERT_EQ(thin.size(), 1u);
    EXPECT_EQ(thin[0].Attribute("stroke-width"), "1");
    // The change of pen width ends the first element, so the rest of the trace is a polyline of
    // its own.
    const std::vector<SvgElement> wide = svg.Where("polyline", "stroke", "#800000");
    ASSERT_EQ(wide.size(), 1u);
    EXPECT_EQ(wide[0].Attribute("stroke-width"), "3");
}

TEST(SvgCanvas, TextsAreEscaped) {
    // The quotes in the font's name matter most: the name is written into an attribute, which a
    // bare quote would end.
    SvgCanvas canvas(100, 50, SvgFont{"A & B \"Sans\"", 11, 11});
    canvas.TextOut(3, 4, "<U & \"V\"> 'x'");
    const SvgDocument svg = ReadSvg(canvas.Document());
    ASSERT_TRUE(svg.wellFormed) << svg.error;
    const std::vector<SvgElement> texts = svg.Named("text");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "<U & \"V\"> 'x'");
    EXPECT_EQ(texts[0].Attribute("font-family"), "A & B \"Sans\"");
    EXPECT_EQ(texts[0].Attribute("x"), "3");
    // The top at 4 plus 11 rows down to the baseline.
    EXPECT_EQ(texts[0].Attribute("y"), "15");
}

TEST(SvgCanvas, LinesThatDoNotContinueStartANewElement) {
    SvgCanvas canvas(100, 100, kFont);
    canvas.MoveTo(0, 0);
    canvas.LineTo(10, 0);
    canvas.LineTo(10, 10); // goes on: the same polyline
    canvas.MoveTo(20, 20);
    canvas.LineTo(30, 30); // starts elsewhere
    canvas.SetPenColor(kRed);
    // Moves to the point where the last line ended, so the new colour alone must force a new
    // element.
    canvas.MoveTo(30, 30);
    canvas.LineTo(40, 30); // another pen
    const SvgDocument svg = ReadSvg(canvas.Document());
    // Three joined points make a polyline; a lone segment is written as a line, which is why the
    // other two are found under that name.
    ASSERT_EQ(svg.Named("polyline").size(), 1u);
    EXPECT_EQ(PointsOf(svg.Named("polyline")[0]).size(), 3u);
    const std::vector<SvgElement> lines = svg.Named("line");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].Attribute("stroke"), "#000000");
    EXPECT_EQ(lines[1].Attribute("stroke"), "#ff0000");
    EXPECT_EQ(lines[1].Attribute("x1"), "30.5");
}

TEST(SvgCanvas, NegativeCoordinatesStayExact) {
    SvgCanvas canvas(10, 10, kFont);
    canvas.MoveTo(-1, -2);
    canvas.LineTo(4, -2);
    const std::vector<SvgElement> lines = ReadSvg(canvas.Document()).Named("line");
    ASSERT_EQ(lines.size(), 1u);
    // -1 plus one half is -0.5. Its whole part is zero, so a sign taken from the whole part would
    // be lost, and appending ".5" to -1 would give -1.5.
    EXPECT_EQ(lines[0].Attribute("x1"), "-0.5");
    EXPECT_EQ(lines[0].Attribute("y1"), "-1.5");
}

} // namespace
} // namespace kvantolab
