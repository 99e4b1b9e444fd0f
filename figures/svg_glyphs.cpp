#include "figures/svg_glyphs.h"

#include "figures/svg_document.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QPainterPath>
#include <QPointF>
#include <QString>
#include <QTextLayout>

#include <cmath>
#include <initializer_list>
#include <utility>

namespace kvantolab {

namespace {

// Path data in hundredths of a pixel, each command's points relative to where the command
// starts, so that the numbers stay short; the differences are taken between rounded points, so
// the rounding does not add up along an outline. A command repeated is written once, and
// numbers are separated only where a sign does not separate them.
class RelativePath {
public:
    void Command(char command, std::initializer_list<QPointF> points) {
        if (command != last_ || command == 'm') {
            d_ += command;
            last_ = command;
        }
        const Rounded start = current_;
        for (const QPointF p : points) {
            current_ = Rounded{std::llround(p.x() * 100), std::llround(p.y() * 100)};
            Number(current_.x - start.x);
            Number(current_.y - start.y);
        }
    }
    // Closes the outline; the pen returns to its start.
    void Close() {
        d_ += 'z';
        last_ = 'z';
        current_ = contourStart_;
    }
    void StartContour(QPointF p) {
        Command('m', {p});
        contourStart_ = current_;
    }
    bool EndsAtContourStart(QPointF p) const {
        return std::llround(p.x() * 100) == contourStart_.x &&
               std::llround(p.y() * 100) == contourStart_.y;
    }
    std::string Take() { return std::move(d_); }

private:
    struct Rounded {
        long long x = 0;
        long long y = 0;
    };
    void Number(long long hundredths) {
        const std::string text = SvgDecimal(static_cast<double>(hundredths) / 100);
        if (!d_.empty() && text.front() != '-' && d_.back() != last_)
            d_ += ' ';
        d_ += text;
    }

    std::string d_;
    char last_ = 0;
    Rounded current_;
    Rounded contourStart_;
};

// The outline as path data. QPainterPath raises the quadratic curves of a TrueType outline to
// cubic ones; those are written as the quadratic curves they came from, which is shorter.
std::string PathData(const QPainterPath& path) {
    RelativePath d;
    QPointF current;
    const int count = path.elementCount();
    for (int i = 0; i < count; ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        const QPointF point(e.x, e.y);
        if (e.type == QPainterPath::MoveToElement) {
            d.StartContour(point);
            current = point;
            continue;
        }
        if (e.type == QPainterPath::LineToElement) {
            const bool lastOfContour =
                i + 1 == count || path.elementAt(i + 1).type == QPainterPath::MoveToElement;
            if (lastOfContour && d.EndsAtContourStart(point))
                d.Close();
            else
                d.Command('l', {point});
            current = point;
            continue;
        }
        if (e.type != QPainterPath::CurveToElement || i + 2 >= count)
            continue;
        const QPointF c2(path.elementAt(i + 1).x, path.elementAt(i + 1).y);
        const QPointF end(path.elementAt(i + 2).x, path.elementAt(i + 2).y);
        const QPointF q1 = current + 1.5 * (point - current);
        const QPointF q2 = end + 1.5 * (c2 - end);
        if (std::abs(q1.x() - q2.x()) < 1e-3 && std::abs(q1.y() - q2.y()) < 1e-3)
            d.Command('q', {q1, end});
        else
            d.Command('c', {point, c2, end});
        current = end;
        i += 2;
    }
    return d.Take();
}

} // namespace

SvgGlyphOutlines::SvgGlyphOutlines(const QFont& font)
    : font_(font), metricsAscent_(QFontMetrics(font_).ascent()) {}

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

double SvgGlyphOutlines::Advance(std::string_view text) const {
    QTextLayout layout(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), font_);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    return line.isValid() ? line.horizontalAdvance() : 0;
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
