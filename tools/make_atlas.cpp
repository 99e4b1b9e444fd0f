// Makes the glyph atlas of the browser edition from the window font as the desktop renders it,
// and checks it: every text the diagram can show ("Zeit" and the scale texts, the "%6.3f"
// numbers from -99.999 to 99.999), the figure texts of a picture's strip (for random values) and
// every text the measuring station's two plots can show (their titles, axis captions, legends,
// the spectral window's name and their scale texts) and the tab Abtastung's two plots (their
// headings with their numbers, axis texts and legends) put together from the atlas must have
// exactly the ink that QtGlyphSource renders for it. The captions of the t min / t max panels
// (one for each t max) are kept whole, as QtGlyphSource centres them in their panel; so are
// "Zeit" and the plots' words, the plots' scale texts are made of the characters. A second atlas
// holds the inks of a picture at scale 2, where QPainter draws the same texts at the same places on
// an image of device pixel ratio 2: each character at twice its pen position, in twice the pixels;
// it is checked the same way against QtGlyphSource at scale 2. Writes a C++ source with both
// atlases.
//   make_atlas OUTPUT.cpp
#include "web/atlas/atlas_glyph_source.h"
#include "web/atlas/glyph_atlas.h"

#include "model/admissible_values.h"
#include "model/number_text.h"
#include "plot/diagram.h"
#include "plot/qt/qt_glyph_source.h"
#include "plot/qt/window_font.h"
#include "tools/measure_plot_texts.h"
#include "tools/sampling_plot_texts.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStaticText>
#include <QTextLayout>

#include <cmath>
#include <fstream>
#include <iostream>
#include <limits>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using kvantolab::TextInk;
using kvantolab::web::AtlasGlyph;
using kvantolab::web::GlyphInk;

constexpr int kMargin = 16;

// The ink of `text` drawn as QtGlyphSource draws a text at `scale`, its pen `fraction64` / 64
// device pixels right of the cell's left edge.
GlyphInk RenderInk(const QFont& font, int scale, const std::string& text, int fraction64) {
    const int rowOffset = kvantolab::TextCellAscent(font) - QFontMetrics(font).ascent();
    QStaticText layout(QString::fromStdString(text));
    layout.setTextFormat(Qt::PlainText);
    layout.prepare(QTransform(), font);
    const int width = static_cast<int>(std::ceil(layout.size().width())) + 2;
    QImage scratch((width + 2 * kMargin) * scale, 4 * kMargin * scale,
                   QImage::Format_ARGB32_Premultiplied);
    scratch.setDevicePixelRatio(scale);
    scratch.fill(Qt::transparent);
    {
        QPainter painter(&scratch);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.translate(kMargin, kMargin);
        painter.drawStaticText(QPointF(fraction64 / (64.0 * scale), rowOffset), layout);
    }
    int left = scratch.width(), top = scratch.height(), right = -1, bottom = -1;
    for (int y = 0; y < scratch.height(); ++y)
        for (int x = 0; x < scratch.width(); ++x)
            if (qAlpha(scratch.pixel(x, y)) != 0) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    GlyphInk ink;
    ink.fraction64 = fraction64;
    if (right < 0)
        return ink;
    ink.left = left - kMargin * scale;
    ink.top = top - kMargin * scale;
    ink.width = right - left + 1;
    ink.height = bottom - top + 1;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            ink.coverage.push_back(static_cast<std::uint8_t>(qAlpha(scratch.pixel(x, y))));
    return ink;
}

// The same pixels, and with `advance` the same place for a text that follows. A figure text of
// the strip is the last of its row: its advance (Qt rounds the whole text's, the atlas the sum
// of the glyphs') places nothing.
bool SameInk(const TextInk& a, const TextInk& b, bool advance) {
    if (advance && a.advance != b.advance)
        return false;
    if (a.coverage.empty() && b.coverage.empty())
        return true;
    return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height &&
           a.coverage == b.coverage;
}

// The figure texts of a picture's strip (DiagramControlsFor) for values over the ranges the model
// gives them: U eff and Uq eff in volts, S / N in dB; and for zero, the infinities and NaN.
std::vector<std::string> FigureTexts() {
    using kvantolab::FormatNumber;
    using kvantolab::Real;
    std::mt19937_64 engine(20261216);
    std::uniform_real_distribution<double> unit(0, 1);
    std::vector<std::string> texts;
    for (int i = 0; i < 30000; ++i) {
        const Real uqeff = static_cast<long double>(std::pow(10.0, -10 + 11 * unit(engine)));
        const Real sn = static_cast<long double>(-100 + 1100 * unit(engine));
        const Real ueff = static_cast<long double>(30 * unit(engine));
        texts.push_back("Uq eff = " + FormatNumber(uqeff, kvantolab::kPattern8_5e) + " V");
        texts.push_back("S / N  -> " + FormatNumber(sn, kvantolab::kPattern8_3) + " dB");
        texts.push_back("U eff = " + FormatNumber(ueff, kvantolab::kPattern8_4) + " V");
    }
    // No quantisation error at all: S / N is infinite.
    using Limits = std::numeric_limits<Real>;
    for (const Real special :
         {Real(0), Limits::infinity(), -Limits::infinity(), Limits::quiet_NaN()}) {
        texts.push_back("Uq eff = " + FormatNumber(special, kvantolab::kPattern8_5e) + " V");
        texts.push_back("S / N  -> " + FormatNumber(special, kvantolab::kPattern8_3) + " dB");
        texts.push_back("U eff = " + FormatNumber(special, kvantolab::kPattern8_4) + " V");
    }
    return texts;
}

// A scale text of the plots: an integer.
bool IsIntegerText(const std::string& text) {
    return !text.empty() && text.find_first_not_of("-0123456789") == std::string::npos;
}

// A text of the tab Abtastung's plots that is put together from its characters: one with a
// number in it, of ASCII characters only.
bool IsComposedText(const std::string& text) {
    bool digit = false;
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
        digit = digit || (c >= '0' && c <= '9');
    }
    return digit;
}

// The captions of the t min / t max panels, as DiagramControlsFor words them.
std::vector<std::string> PanelCaptions() {
    std::vector<std::string> captions{"t min = 0.000 ms"};
    for (int item = 0; item < kvantolab::kTimeRangeItemCount; ++item)
        captions.push_back("t max = " +
                           kvantolab::FormatNumber(kvantolab::TmaxOfTimeRangeItem(item) * 1000,
                                                   kvantolab::kPattern6_3) +
                           " ms");
    return captions;
}

void WriteAtlas(const std::vector<AtlasGlyph>& atlas, const char* function, std::ostream& out) {
    out << "const std::vector<AtlasGlyph>& " << function
        << "() {\n"
           "    static const std::vector<AtlasGlyph> atlas{\n";
    for (const AtlasGlyph& g : atlas) {
        out << "        {\"" << g.text << "\", " << g.advance64 << ", {\n";
        for (const GlyphInk& ink : g.inks) {
            out << "            {" << ink.fraction64 << ", " << ink.left << ", " << ink.top << ", "
                << ink.width << ", " << ink.height << ", {";
            for (std::size_t i = 0; i < ink.coverage.size(); ++i)
                out << (i ? "," : "") << static_cast<int>(ink.coverage[i]);
            out << "}},\n";
        }
        out << "        }, {";
        for (const AtlasGlyph::PairAdvance& pair : g.pairs)
            out << "{'" << pair.next << "', " << pair.advance64 << "}, ";
        out << "}, " << g.captionWidth << ", " << g.captionHeight << "},\n";
    }
    out << "    };\n    return atlas;\n}\n\n";
}

// The atlas of a picture's `scale`: the characters with their advances and kerned pairs, their
// inks at every pen position the texts put them at, "Zeit" and the panels' captions whole.
// Checked: every text put together from it has the ink QtGlyphSource renders at that scale.
// Writes how many texts differ to `differing`.
std::vector<AtlasGlyph> MakeAtlas(const QFont& font, int scale, long long& differing) {
    const QFontMetricsF metrics(font);
    std::vector<AtlasGlyph> atlas;
    const std::vector<std::string> figureTexts = FigureTexts();
    std::set<char> characters;
    for (const char c : std::string(" -.0123456789"))
        characters.insert(c);
    std::set<char> figureCharacters;
    for (const std::string& text : figureTexts)
        figureCharacters.insert(text.begin(), text.end());
    characters.insert(figureCharacters.begin(), figureCharacters.end());
    // The tab Abtastung's plots: the texts with numbers are put together from the characters,
    // the others kept whole.
    std::vector<std::string> samplingComposed;
    std::vector<std::string> samplingWords;
    for (const std::string& text : kvantolab::tools::SamplingPlotTexts())
        (IsComposedText(text) ? samplingComposed : samplingWords).push_back(text);
    for (const std::string& text : samplingComposed)
        characters.insert(text.begin(), text.end());
    for (const char c : characters) {
        const double advance = metrics.horizontalAdvance(QString(QChar(c)));
        atlas.push_back({std::string(1, c), static_cast<int>(std::lround(advance * 64)), {}, {}});
    }
    // The kerned pairs: where the second glyph of the pair stands in a laid-out text.
    for (AtlasGlyph& first : atlas)
        for (const AtlasGlyph& second : atlas) {
            QTextLayout layout(QString::fromStdString(first.text + second.text), font);
            layout.beginLayout();
            layout.createLine();
            layout.endLayout();
            const QList<QGlyphRun> runs = layout.glyphRuns();
            // A pair the font joins into one glyph ("fi") stands in none of the texts put
            // together from characters; if it stood in one, that text's check below fails.
            if (runs.size() == 1 && runs[0].positions().size() == 1)
                continue;
            if (runs.size() != 1 || runs[0].positions().size() != 2) {
                differing = -1;
                return atlas;
            }
            const int advance64 = static_cast<int>(std::lround(runs[0].positions()[1].x() * 64));
            if (advance64 != first.advance64)
                first.pairs.push_back({second.text[0], advance64});
        }
    // The words kept whole: the diagram's "Zeit" and the plots' words.
    std::vector<std::string> words{"Zeit"};
    std::vector<std::string> plotNumbers;
    const std::vector<std::string> plotTexts = kvantolab::tools::MeasurePlotTexts();
    for (const std::string& text : plotTexts)
        (IsIntegerText(text) ? plotNumbers : words).push_back(text);
    words.insert(words.end(), samplingWords.begin(), samplingWords.end());
    plotNumbers.insert(plotNumbers.end(), samplingComposed.begin(), samplingComposed.end());
    kvantolab::QtGlyphSource qt(font, scale);
    for (const std::string& word : words)
        atlas.push_back({word, qt.Text(word).advance * 64, {RenderInk(font, scale, word, 0)}, {}});

    std::vector<std::string> texts;
    for (int k = -99999; k <= 99999; ++k)
        texts.push_back(kvantolab::FormatNumber(static_cast<kvantolab::Real>(k) / 1000,
                                                kvantolab::kPattern6_3));
    texts.insert(texts.end(), plotNumbers.begin(), plotNumbers.end());
    // Every pen position a character takes in these texts, in device pixels.
    std::set<std::pair<std::string, int>> needed;
    {
        kvantolab::web::AtlasGlyphSource placing(atlas);
        for (const std::string& text : texts)
            for (const auto& p : placing.Place(text))
                needed.insert({p.glyph->text, (scale * p.pen64) & 63});
    }
    // The texts whose advance places a text after them too: the words and the diagram's scale
    // texts. The plots place nothing after a scale text.
    texts.insert(texts.begin(), words.begin(), words.end());
    const std::size_t placingTexts = texts.size() - plotNumbers.size();
    // A figure text's characters stand wherever the number before them ends: every fraction of
    // a pixel that `scale` times a pen position in 1/64 pixels reaches.
    for (const char c : figureCharacters)
        for (int fraction = 0; fraction < 64; ++fraction)
            needed.insert({std::string(1, c), (scale * fraction) & 63});
    for (AtlasGlyph& glyph : atlas)
        for (const auto& [text, fraction] : needed)
            if (text == glyph.text)
                glyph.inks.push_back(RenderInk(font, scale, text, fraction));

    texts.insert(texts.end(), figureTexts.begin(), figureTexts.end());
    for (const std::string& caption : PanelCaptions()) {
        const TextInk ink =
            qt.Caption(caption, kvantolab::kTimePanelWidth, kvantolab::kTimePanelHeight);
        atlas.push_back({caption,
                         0,
                         {{0, ink.left, ink.top, ink.width, ink.height, ink.coverage}},
                         {},
                         kvantolab::kTimePanelWidth,
                         kvantolab::kTimePanelHeight});
    }

    kvantolab::web::AtlasGlyphSource composed(atlas, scale);
    differing = 0;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const std::string& text = texts[i];
        const TextInk rendered = qt.Text(text);
        const TextInk& made = composed.Text(text);
        if (!SameInk(rendered, made, i < placingTexts) && differing++ < 10)
            std::cerr << "the atlas of scale " << scale << " does not give the ink of \"" << text
                      << "\": " << rendered.left << ' ' << rendered.top << ' ' << rendered.width
                      << 'x' << rendered.height << " +" << rendered.advance << " instead of "
                      << made.left << ' ' << made.top << ' ' << made.width << 'x' << made.height
                      << " +" << made.advance << '\n';
    }
    for (const std::string& caption : PanelCaptions()) {
        const int width = kvantolab::kTimePanelWidth, height = kvantolab::kTimePanelHeight;
        if (!SameInk(qt.Caption(caption, width, height), composed.Caption(caption, width, height),
                     false) &&
            differing++ < 10)
            std::cerr << "the atlas of scale " << scale << " does not give the caption \""
                      << caption << "\"\n";
    }
    std::cout << "scale " << scale << ": " << texts.size()
              << " texts checked against the window font's rendering (" << plotTexts.size()
              << " of them the measuring station's plots', "
              << samplingComposed.size() + samplingWords.size() << " the tab Abtastung's), "
              << differing << " differ; " << needed.size() << " glyph inks\n";
    return atlas;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::cerr << "usage: make_atlas OUTPUT.cpp\n";
        return 2;
    }
    const QFont font = kvantolab::LoadWindowFont();
    long long differing = 0, differing2x = 0;
    const std::vector<AtlasGlyph> atlas = MakeAtlas(font, 1, differing);
    const std::vector<AtlasGlyph> atlas2x = MakeAtlas(font, 2, differing2x);
    if (differing != 0 || differing2x != 0)
        return 1;
    std::ofstream out(argv[1]);
    out << "// Made by tools/make_atlas from the window font. Do not edit.\n"
           "#include \"web/atlas/glyph_atlas.h\"\n\n"
           "namespace kvantolab::web {\n\n";
    WriteAtlas(atlas, "WindowFontAtlas", out);
    WriteAtlas(atlas2x, "WindowFontAtlas2x", out);
    out << "} // namespace kvantolab::web\n";
    return out ? 0 : 1;
}
