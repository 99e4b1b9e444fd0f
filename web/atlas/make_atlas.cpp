// Makes the glyph atlas of the browser edition from the window font as the desktop renders it,
// and checks it: every text the diagram can show ("Zeit" and the scale texts, the "%6.3f"
// numbers from -99.999 to 99.999) put together from the atlas must have exactly the ink that
// QtGlyphSource renders for it. Writes a C++ source with the atlas.
//   make_atlas OUTPUT.cpp
#include "atlas_glyph_source.h"
#include "glyph_atlas.h"

#include "model/number_text.h"
#include "plot/qt/qt_glyph_source.h"
#include "plot/qt/window_font.h"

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
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using kvantolab::TextInk;
using kvantolab::web::AtlasGlyph;
using kvantolab::web::GlyphInk;

constexpr int kMargin = 16;

// The ink of `text` drawn as QtGlyphSource draws a text, its pen `fraction64` / 64 pixels right
// of the cell's left edge.
GlyphInk RenderInk(const QFont& font, const std::string& text, int fraction64) {
    const int rowOffset = kvantolab::TextCellAscent(font) - QFontMetrics(font).ascent();
    QStaticText layout(QString::fromStdString(text));
    layout.setTextFormat(Qt::PlainText);
    layout.prepare(QTransform(), font);
    const int width = static_cast<int>(std::ceil(layout.size().width())) + 2;
    QImage scratch(width + 2 * kMargin, 4 * kMargin, QImage::Format_ARGB32_Premultiplied);
    scratch.fill(Qt::transparent);
    {
        QPainter painter(&scratch);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.translate(kMargin, kMargin);
        painter.drawStaticText(QPointF(fraction64 / 64.0, rowOffset), layout);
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
    ink.left = left - kMargin;
    ink.top = top - kMargin;
    ink.width = right - left + 1;
    ink.height = bottom - top + 1;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            ink.coverage.push_back(static_cast<std::uint8_t>(qAlpha(scratch.pixel(x, y))));
    return ink;
}

bool SameInk(const TextInk& a, const TextInk& b) {
    if (a.coverage.empty() && b.coverage.empty())
        return a.advance == b.advance;
    return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height &&
           a.advance == b.advance && a.coverage == b.coverage;
}

void WriteSource(const std::vector<AtlasGlyph>& atlas, std::ostream& out) {
    out << "// Made by web/atlas/make_atlas from the window font. Do not edit.\n"
           "#include \"web/atlas/glyph_atlas.h\"\n\n"
           "namespace kvantolab::web {\n\n"
           "const std::vector<AtlasGlyph>& WindowFontAtlas() {\n"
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
        out << "}},\n";
    }
    out << "    };\n    return atlas;\n}\n\n} // namespace kvantolab::web\n";
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::cerr << "usage: make_atlas OUTPUT.cpp\n";
        return 2;
    }
    const QFont font = kvantolab::LoadWindowFont();
    const QFontMetricsF metrics(font);
    std::vector<AtlasGlyph> atlas;
    for (const char c : std::string(" -.0123456789")) {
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
            if (runs.size() != 1 || runs[0].positions().size() != 2)
                return 1;
            const int advance64 = static_cast<int>(std::lround(runs[0].positions()[1].x() * 64));
            if (advance64 != first.advance64)
                first.pairs.push_back({second.text[0], advance64});
        }
    kvantolab::QtGlyphSource qt(font);
    atlas.push_back({"Zeit", qt.Text("Zeit").advance * 64, {RenderInk(font, "Zeit", 0)}, {}});

    std::vector<std::string> texts{"Zeit"};
    for (int k = -99999; k <= 99999; ++k)
        texts.push_back(kvantolab::FormatNumber(static_cast<kvantolab::Real>(k) / 1000,
                                                kvantolab::kPattern6_3));
    // Every pen position a character takes in these texts.
    std::set<std::pair<std::string, int>> needed;
    {
        kvantolab::web::AtlasGlyphSource placing(atlas);
        for (const std::string& text : texts)
            for (const auto& p : placing.Place(text))
                if (p.glyph->text != "Zeit")
                    needed.insert({p.glyph->text, p.pen64 & 63});
    }
    for (AtlasGlyph& glyph : atlas)
        for (const auto& [text, fraction] : needed)
            if (text == glyph.text)
                glyph.inks.push_back(RenderInk(font, text, fraction));

    kvantolab::web::AtlasGlyphSource composed(atlas);
    long long differing = 0;
    for (const std::string& text : texts) {
        const TextInk rendered = qt.Text(text);
        const TextInk& made = composed.Text(text);
        if (!SameInk(rendered, made) && differing++ < 10)
            std::cerr << "the atlas does not give the ink of \"" << text << "\": " << rendered.left
                      << ' ' << rendered.top << ' ' << rendered.width << 'x' << rendered.height
                      << " +" << rendered.advance << " instead of " << made.left << ' ' << made.top
                      << ' ' << made.width << 'x' << made.height << " +" << made.advance << '\n';
    }
    std::cout << texts.size() << " texts checked against the window font's rendering, " << differing
              << " differ; " << needed.size() << " glyph inks\n";
    if (differing != 0)
        return 1;
    std::ofstream out(argv[1]);
    WriteSource(atlas, out);
    return out ? 0 : 1;
}
