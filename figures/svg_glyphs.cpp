#include "figures/svg_glyphs.h"

#include "figures/svg_document.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QPainterPath>
#include <QPointF>
#include <QString>
#include <QTextLayout>

#include <cmath>
#include <utility>

namespace kvantolab {

namespace {

void AppendPoint(std::string& d, QPointF p) {
    d += SvgDecimal(p.x());
    d += ' ';
    d += SvgDecimal(p.y());
}

// The outline as path data. QPainterPath raises the quadratic curves of a TrueType outline to
// cubic ones; those are written as the quadratic curves they came from, which is shorter.
std::string PathData(const QPainterPath& path) {
    std::string d;
    QPointF current;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.type == QPainterPath::MoveToElement || e.type == QPainterPath::LineToElement) {
            d += e.type == QPainterPath::MoveToElement ? 'M' : 'L';
            current = QPointF(e.x, e.y);
            AppendPoint(d, current);
            continue;
        }
        if (e.type != QPainterPath::CurveToElement || i + 2 >= path.elementCount())
            continue;
        const QPointF c1(e.x, e.y);
        const QPointF c2(path.elementAt(i + 1).x, path.elementAt(i + 1).y);
        const QPointF end(path.elementAt(i + 2).x, path.elementAt(i + 2).y);
        const QPointF q1 = current + 1.5 * (c1 - current);
        const QPointF q2 = end + 1.5 * (c2 - end);
        if (std::abs(q1.x() - q2.x()) < 1e-3 && std::abs(q1.y() - q2.y()) < 1e-3) {
            d += 'Q';
            AppendPoint(d, q1);
        } else {
            d += 'C';
            AppendPoint(d, c1);
            d += ' ';
            AppendPoint(d, c2);
        }
        d += ' ';
        AppendPoint(d, end);
        current = end;
        i += 2;
    }
    return d;
}

} // namespace

SvgGlyphOutlines::SvgGlyphOutlines(QFont font)
    : font_(std::move(font)), metricsAscent_(QFontMetrics(font_).ascent()) {}

std::size_t SvgGlyphOutlines::Outline(const QRawFont& font, quint32 glyph) {
    for (const KnownGlyph& known : known_)
        if (known.glyph == glyph && known.font == font)
            return known.outline;
    const QPainterPath path = font.pathForGlyph(glyph);
    std::size_t outline = kBlank;
    if (!path.isEmpty()) {
        outlines_.push_back(PathData(path));
        outline = outlines_.size() - 1;
    }
    known_.push_back({font, glyph, outline});
    return outline;
}

GlyphLine SvgGlyphOutlines::Layout(std::string_view text) {
    QTextLayout layout(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), font_);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    GlyphLine placed;
    if (!line.isValid())
        return placed;
    placed.advance = line.horizontalAdvance();
    placed.ascent = line.ascent();
    placed.height = line.height();
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont font = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i) {
            const std::size_t outline = Outline(font, glyphs[i]);
            if (outline != kBlank)
                placed.glyphs.push_back(
                    {outline, positions[i].x(), positions[i].y() - placed.ascent});
        }
    }
    return placed;
}

} // namespace kvantolab
