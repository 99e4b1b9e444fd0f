// The SVG texts as glyph outlines: rendered by rsvg-convert with the window font hidden from
// fontconfig, they keep the extent and place the window gives them, and keep their words.
#include "figures/png_picture.h"
#include "figures/svg_canvas.h"
#include "figures/svg_glyphs.h"
#include "figures/svg_picture.h"
#include "model/admissible_values.h"
#include "model/converter.h"
#include "model/recompute.h"
#include "plot/colours.h"
#include "plot/qt/panel_face.h"
#include "plot/qt/qt_canvas.h"
#include "plot/qt/qt_colour.h"
#include "plot/qt/window_font.h"
#include "plot/views.h"
#include "tests/export/svg_elements.h"
#include "tests/export/svg_rendering.h"

#include <QPainter>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

namespace kvantolab {
namespace {

using test::InkBox;
using test::ReadSvg;
using test::RenderWithoutWindowFont;
using test::SvgDocument;
using test::SvgElement;

// Splits the scale texts from the rest of the picture. It is used both to pick the groups by where
// their first glyph starts and as the limit their ink must stay below, so a text starting at
// column 59 is picked and may not reach column 60.
constexpr int kAxisColumn = 60;

// A text's group with the left end of its first glyph.
struct TextGroup {
    std::string words;
    double firstX = 0;
    double firstY = 0;
};

// The elements form a flat list in document order, with no mark where a group ends. The first
// "use" after the group's own index is therefore taken as its first glyph, which holds as long as
// the group has a glyph of its own. With no "use" after it the position stays 0, 0.
TextGroup Group(const SvgDocument& doc, std::size_t index) {
    TextGroup group{doc.elements[index].Attribute("aria-label"), 0, 0};
    for (std::size_t k = index + 1; k < doc.elements.size(); ++k)
        if (doc.elements[k].name == "use") {
            group.firstX = QString::fromStdString(doc.elements[k].Attribute("x")).toDouble();
            group.firstY = QString::fromStdString(doc.elements[k].Attribute("y")).toDouble();
            break;
        }
    return group;
}

// The document with only the drawings of the texts for which `keep` holds: the root, the
// definitions and those texts' groups.
std::string TextsOnly(const std::string& svg, const std::function<bool(const TextGroup&)>& keep) {
    // Copies the document token by token and leaves out whole subtrees. The same text is also read
    // with ReadSvg, because the stream shows a group's start tag before its glyphs, while `keep`
    // needs the position of the first glyph.
    QXmlStreamReader reader(QByteArray::fromStdString(svg));
    QByteArray out;
    QXmlStreamWriter writer(&out);
    int depth = 0;
    int skipUntil = -1; // the depth at which a left-out element ends
    const SvgDocument whole = ReadSvg(svg);
    std::size_t elementIndex = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            // The nth start tag of the stream belongs to the nth element of `whole`. The index
            // therefore advances inside left-out subtrees too; otherwise later groups would be
            // judged by another element's words and position.
            const SvgElement& element = whole.elements[elementIndex++];
            ++depth;
            // Depth 2 means the direct children of the root. Groups nested deeper are not judged
            // themselves and share the fate of the child they lie in. The index has already moved
            // on, hence the minus one.
            if (skipUntil < 0 && depth == 2 && element.name != "defs" &&
                !(element.name == "g" && keep(Group(whole, elementIndex - 1))))
                skipUntil = depth;
        }
        // This has to come before the reset below: the end tag of a left-out element arrives while
        // skipUntil is still set, so it is dropped along with its start tag. Resetting first would
        // write an end tag that has no start.
        if (skipUntil < 0 && !reader.isStartDocument() && !reader.isEndDocument())
            writer.writeCurrentToken(reader);
        if (reader.isEndElement()) {
            // The depth is lowered only after this test, so an end tag is seen at the depth of its
            // start tag. For a left-out group at depth 2 with a child at depth 3, the child's end
            // finds 3 and skipping goes on; the group's own end finds 2 and stops it.
            if (skipUntil == depth)
                skipUntil = -1;
            --depth;
        }
    }
    return out.toStdString();
}

// One set of parameters to draw. The name becomes part of the test's name, so it must be unique in
// the table and made of letters, digits or underscores.
struct PictureCase {
    const char* name;
    std::function<void(TSignalModel&)> set;
    std::uint8_t selection;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type. Without it a failure would show the parameter as raw bytes.
void PrintTo(const PictureCase& c, std::ostream* os) {
    *os << c.name;
}

class OutlinedPicture : public ::testing::TestWithParam<PictureCase> {
protected:
    // The order matters: the defaults come first so that the case changes only what it names, the
    // selection overrides whatever `set` left there, and Recompute runs last so that it works from
    // the final values.
    OutlinedPicture() {
        SetModelDefaults(model_);
        GetParam().set(model_);
        model_.Selection = GetParam().selection;
        Recompute(model_);
    }
    // Both grids and the captions are switched on. The PNG and the SVG are drawn with these same
    // options, so that differences come from the drawing alone.
    DiagramOptions Options() const { return {GetParam().selection, {true, true}, true}; }
    std::string Svg(SvgTexts texts) { return MakeSvgPicture(model_, Options(), texts); }
    // Scale 1 matches the one pixel per unit of the SVG rendering, so both images can be measured
    // with the same rectangles.
    QImage Png() {
        return RenderPicture(model_, Options(), 1).convertToFormat(QImage::Format_RGB32);
    }

    TSignalModel model_;
};

// The boxes of the picture that hold nothing but texts: left of the scale's ticks, and the
// insides of the time panels.
const QRect kTextOnlyAreas[] = {
    QRect(0, 0, 49, kTminPanelPos.y),
    QRect(kTminPanelPos.x + 1, kTminPanelPos.y + 1, kTimePanelWidth - 2, kTimePanelHeight - 2),
    QRect(kTmaxPanelPos.x + 1, kTmaxPanelPos.y + 1, kTimePanelWidth - 2, kTimePanelHeight - 2)};

TEST_P(OutlinedPicture, TextsCoverTheBoxesTheyCoverInThePngPicture) {
    const QImage png = Png();
    const QImage rendered = RenderWithoutWindowFont(Svg(SvgTexts::Outlines));
    // The areas are given in pixels, so they mean the same place in both images only when the
    // sizes agree.
    ASSERT_EQ(rendered.size(), png.size());
    for (const QRect& area : kTextOnlyAreas) {
        // The default threshold of 160 separates text from the panels' ground: the darkest channel
        // of #a6caf0 is 166 and does not count as ink. The dark bevel, #808080, is 128 and would
        // count, which is why the panel areas leave out a rim of one pixel.
        const QRect drawn = InkBox(png, area);
        const QRect outlined = InkBox(rendered, area);
        // Two empty boxes have equal edges, so without these checks a picture that lacks the texts
        // in both forms would pass.
        ASSERT_FALSE(drawn.isEmpty());
        ASSERT_FALSE(outlined.isEmpty());
        // Each edge is compared by itself, so a shift and a change of size both show. A left edge
        // drawn at 12 allows 11 to 13.
        EXPECT_LE(std::abs(drawn.left() - outlined.left()), 1) << area.x() << "," << area.y();
        EXPECT_LE(std::abs(drawn.right() - outlined.right()), 1) << area.x() << "," << area.y();
        EXPECT_LE(std::abs(drawn.top() - outlined.top()), 1) << area.x() << "," << area.y();
        EXPECT_LE(std::abs(drawn.bottom() - outlined.bottom()), 1) << area.x() << "," << area.y();
    }
}

// Checks the condition that the other renderings here rely on: if fontconfig still listed a
// Tahoma, they would not stand for a desktop without the font.
TEST(WindowFontHidden, FontconfigHasNoTahomaForTheRenderer) {
    EXPECT_EQ(test::FontconfigTahomaFamilies(), "");
}

TEST_P(OutlinedPicture, CaptionsStayInTheirPanelsAndScaleTextsLeftOfTheAxis) {
    const std::string svg = Svg(SvgTexts::Outlines);
    const SvgDocument doc = ReadSvg(svg);
    ASSERT_TRUE(doc.wellFormed) << doc.error;
    // The insides of the panels without their one-pixel rim, in the order of `captions`, since
    // both arrays share the index i.
    const QRect panels[] = {
        QRect(kTminPanelPos.x + 1, kTminPanelPos.y + 1, kTimePanelWidth - 2, kTimePanelHeight - 2),
        QRect(kTmaxPanelPos.x + 1, kTmaxPanelPos.y + 1, kTimePanelWidth - 2, kTimePanelHeight - 2)};
    const char* const captions[] = {"t min = ", "t max = "};
    for (int i = 0; i < 2; ++i) {
        // Each caption is rendered alone. Searching backwards from position 0 can match only at
        // the start, so this tests for a prefix and the caption's value does not matter.
        const QImage image = RenderWithoutWindowFont(
            TextsOnly(svg, [&](const TextGroup& g) { return g.words.rfind(captions[i], 0) == 0; }));
        ASSERT_FALSE(image.isNull());
        // With 255 every pixel that is not pure white counts, including the faint edges of
        // smoothed glyphs. That works only because TextsOnly has removed the panels: their blue,
        // at 166, would otherwise count as ink across the whole face.
        const QRect ink = InkBox(image, image.rect(), 255);
        ASSERT_FALSE(ink.isEmpty()) << captions[i];
        EXPECT_TRUE(panels[i].contains(ink))
            << captions[i] << " ink " << ink.left() << ".." << ink.right() << " x " << ink.top()
            << ".." << ink.bottom();
    }
    // The scale texts, every text above the time panels that starts left of the axis, stay left
    // of it.
    const QImage scale = RenderWithoutWindowFont(TextsOnly(svg, [](const TextGroup& g) {
        // The limit on y keeps out the texts that start level with the time panels or below them.
        return g.firstX < kAxisColumn && g.firstY < kTminPanelPos.y;
    }));
    ASSERT_FALSE(scale.isNull());
    const QRect scaleInk = InkBox(scale, scale.rect(), 255);
    ASSERT_FALSE(scaleInk.isEmpty());
    // The right edge of a QRect is its last column, so the ink may reach column 59 at most.
    EXPECT_LT(scaleInk.right(), kAxisColumn);
}

// The editable form of the same picture serves as the reference for the words. Multisets are used
// because a text can occur more than once: a label drawn twice must also be named twice in the
// outlines.
TEST_P(OutlinedPicture, EveryTextKeepsItsWords) {
    const std::string svg = Svg(SvgTexts::Outlines);
    const SvgDocument outlined = ReadSvg(svg);
    const SvgDocument editable = ReadSvg(Svg(SvgTexts::Editable));
    std::multiset<std::string> words;
    for (const SvgElement& text : editable.Named("text"))
        words.insert(text.text);
    std::multiset<std::string> labels;
    std::multiset<std::string> titles;
    // An outlined text carries its words twice, in the group's aria-label and in a title element,
    // and both must agree with the editable form.
    for (const SvgElement& g : outlined.Where("g", "role", "img"))
        labels.insert(g.Attribute("aria-label"));
    for (const SvgElement& title : outlined.Named("title"))
        titles.insert(title.text);
    // Guards the comparisons below, which three empty sets would satisfy.
    EXPECT_FALSE(words.empty());
    EXPECT_EQ(labels, words);
    EXPECT_EQ(titles, words);
    EXPECT_TRUE(outlined.Named("text").empty());
    // Each glyph used is defined once.
    std::set<std::string> defined;
    // Only paths with an id can be referred to, so the others are passed over. The id is stored
    // with a leading "#", the form in which a "use" names it: id "a" is looked up as "#a". A
    // failed insert means the id was defined twice.
    for (const SvgElement& path : outlined.Named("path")) {
        if (!path.Attribute("id").empty()) {
            std::string reference(1, '#');
            reference += path.Attribute("id");
            EXPECT_TRUE(defined.insert(reference).second);
        }
    }
    for (const SvgElement& use : outlined.Named("use"))
        EXPECT_TRUE(defined.count(use.Attribute("xlink:href"))) << use.Attribute("xlink:href");
}

INSTANTIATE_TEST_SUITE_P(
    Table, OutlinedPicture,
    ::testing::Values(
        PictureCase{"Defaults", [](TSignalModel&) {}, 0},
        PictureCase{"AllViewsLongestTime",
                    [](TSignalModel& m) { m.Tmax = TmaxOfTimeRangeItem(10); }, kAllViews},
        PictureCase{"WidestScaleTexts",
                    [](TSignalModel& m) {
                        m.Umax = 14.125L;
                        m.Uo = -8.5L;
                    },
                    kShowCurve | kShowErrorStaircase},
        PictureCase{"Unipolar", [](TSignalModel& m) { ApplyPolarity(m, false); }, kShowQuantised}),
    [](const auto& info) { return std::string(info.param.name); });

// A text drawn by the window and the same text as outlines rendered by rsvg-convert: their ink
// covers the same box, to a pixel.
struct TextCase {
    const char* name;
    int x;
    int y;
    const char* text;
    // Chooses what x and y stand for: the top left corner of a raised panel with the text as its
    // caption, or the position handed to TextOut.
    bool panel;
};

void PrintTo(const TextCase& c, std::ostream* os) {
    *os << c.name;
}

class OutlineAgainstWindow : public ::testing::TestWithParam<TextCase> {};

TEST_P(OutlineAgainstWindow, InkCoversTheSameBox) {
    const TextCase& c = GetParam();
    const QFont font = LoadWindowFont();
    // The image must hold the whole panel of the caption cases, the furthest right at x = 101 and
    // the lowest at y = 13, since ink beyond the edge would be cut off in both images.
    constexpr int kWidth = 220;
    constexpr int kHeight = 40;
    QImage window(kWidth, kHeight, QImage::Format_RGB32);
    window.fill(Qt::white);
    // Declared before the canvas that is given it, so it is destroyed after the canvas. Size and
    // ascent come from the same font as the window's drawing, so both start from the same
    // measures.
    SvgGlyphOutlines glyphs(font);
    SvgCanvas svg(kWidth, kHeight, SvgFont{"Tahoma", font.pixelSize(), TextCellAscent(font)},
                  glyphs);
    const QRect panel(c.x, c.y, kTimePanelWidth, kTimePanelHeight);
    {
        // The inner block ends the painter before the image is read; an image should not be used
        // while a painter is still active on it.
        QPainter painter(&window);
        if (c.panel) {
            painter.setFont(font);
            PaintPanelFace(painter, panel, ToQColor(kSkyBlue), PanelBevel::Raised,
                           QString::fromUtf8(c.text), Qt::black);
            svg.Panel(c.x, c.y, kTimePanelWidth, kTimePanelHeight, kSkyBlue, c.text);
        } else {
            CanvasState state;
            QtCanvas canvas(painter, state, font);
            canvas.TextOut(c.x, c.y, c.text);
            svg.TextOut(c.x, c.y, c.text);
        }
    }
    const QImage outlined = RenderWithoutWindowFont(svg.Document());
    ASSERT_EQ(outlined.size(), window.size());
    // For a panel the rim with the bevel is left out, as its dark grey would count as ink and both
    // boxes would then measure the panel instead of the caption.
    const QRect area = c.panel ? panel.adjusted(1, 1, -1, -1) : window.rect();
    const QRect drawn = InkBox(window, area);
    const QRect rendered = InkBox(outlined, area);
    ASSERT_FALSE(drawn.isEmpty());
    ASSERT_FALSE(rendered.isEmpty());
    EXPECT_LE(std::abs(drawn.left() - rendered.left()), 1)
        << drawn.left() << " " << rendered.left();
    EXPECT_LE(std::abs(drawn.right() - rendered.right()), 1)
        << drawn.right() << " " << rendered.right();
    EXPECT_LE(std::abs(drawn.top() - rendered.top()), 1) << drawn.top() << " " << rendered.top();
    EXPECT_LE(std::abs(drawn.bottom() - rendered.bottom()), 1)
        << drawn.bottom() << " " << rendered.bottom();
}

INSTANTIATE_TEST_SUITE_P(
    Table, OutlineAgainstWindow,
    ::testing::Values(TextCase{"ScaleTop", 10, 4, "12.000", false},
                      TextCase{"ScaleNegative", 3, 9, "-10.500", false},
                      TextCase{"ScaleBlank", 10, 20, " 0.000", false},
                      TextCase{"Time", 150, 7, "Zeit", false},
                      TextCase{"Figures", 5, 12, "U eff =   7.0711 V", false},
                      TextCase{"Ratio", 31, 3, "S / N  ->   23.94 dB", false},
                      TextCase{"Umlauts", 7, 11, "Größe Ä ü", false},
                      TextCase{"CaptionTmin", 30, 10, "t min = 0.000 ms", true},
                      TextCase{"CaptionTmax", 101, 5, "t max =  5.000 ms", true},
                      TextCase{"CaptionLong", 17, 13, "t max = 10.000 ms", true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kvantolab
