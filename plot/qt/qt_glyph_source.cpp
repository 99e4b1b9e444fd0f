/*
 * Turns a text into a coverage map by painting it in black on a transparent scratch image and
 * cutting out the smallest box that holds ink. Text and Caption first search the entries already
 * made; on a miss each hands its own way of drawing to InkOf and stores the result through
 * Remember. The references they return point into that store, so they hold only until a call that
 * adds an entry.
 */
#include "plot/qt/qt_glyph_source.h"

#include "plot/qt/window_font.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QStaticText>

#include <algorithm>
#include <functional>

namespace kvantolab {

namespace {

// Room around a text for ink that reaches beyond its cell.
constexpr int kMargin = 16;
constexpr std::size_t kMaxEntries = 64;

QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// What `paint` draws in black with the painter's origin at the text's place, as coverage, on an
// image of device pixel ratio `scale`.
TextInk InkOf(const QFont& font, int scale, int width, int height,
              const std::function<void(QPainter&)>& paint) {
    // Width and height come in canvas pixels and the image is sized in device pixels: a width of
    // 50 at scale 2 gives (50 + 32) * 2 = 164 columns.
    QImage scratch((width + 2 * kMargin) * scale, (height + 2 * kMargin) * scale,
                   QImage::Format_ARGB32_Premultiplied);
    scratch.setDevicePixelRatio(scale);
    scratch.fill(Qt::transparent);
    {
        QPainter painter(&scratch);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.translate(kMargin, kMargin);
        paint(painter);
    }
    int left = scratch.width();
    int top = scratch.height();
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < scratch.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
        for (int x = 0; x < scratch.width(); ++x)
            if (qAlpha(row[x]) != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    }
    // When no pixel has ink, as for a text of spaces, right is still -1 and there is no box to
    // copy.
    TextInk ink;
    if (right < 0)
        return ink;
    // Counted from the text's place, so ink that starts left of it gives a negative value: at
    // scale 2 the place is column 32, and ink from column 30 gives -2.
    ink.left = left - kMargin * scale;
    ink.top = top - kMargin * scale;
    ink.width = right - left + 1;
    ink.height = bottom - top + 1;
    ink.coverage.reserve(static_cast<std::size_t>(ink.width) * ink.height);
    for (int y = top; y <= bottom; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
        for (int x = left; x <= right; ++x)
            ink.coverage.push_back(static_cast<std::uint8_t>(qAlpha(row[x])));
    }
    return ink;
}

} // namespace

QtGlyphSource::QtGlyphSource(const QFont& font, int scale)
    : font_(font), scale_(scale),
      textRowOffset_(TextCellAscent(font) - QFontMetrics(font).ascent()) {}

const TextInk& QtGlyphSource::Remember(Entry entry) {
    if (entries_.size() >= kMaxEntries)
        entries_.clear();
    entries_.push_back(std::move(entry));
    return entries_.back().ink;
}

const TextInk& QtGlyphSource::Text(std::string_view text) {
    // A negative width marks the entry as a text, so a caption with the same words is not taken
    // for it.
    for (const Entry& entry : entries_)
        if (entry.width < 0 && entry.text == text)
            return entry.ink;
    // Laid out and placed as QtCanvas draws a text.
    QStaticText layout(ToQString(text));
    layout.setTextFormat(Qt::PlainText);
    layout.prepare(QTransform(), font_);
    const int advance = qRound(layout.size().width());
    // The height only sizes the scratch image: with the margin, 48 canvas rows are kept from the
    // text's place downward.
    TextInk ink = InkOf(font_, scale_, advance, 2 * kMargin, [&](QPainter& painter) {
        painter.drawStaticText(QPoint(0, textRowOffset_), layout);
    });
    ink.advance = advance;
    return Remember({std::string(text), -1, 0, std::move(ink)});
}

const TextInk& QtGlyphSource::Caption(std::string_view text, int width, int height) {
    for (const Entry& entry : entries_)
        if (entry.width == width && entry.height == height && entry.text == text)
            return entry.ink;
    // Placed as a panel's face places its caption.
    TextInk ink = InkOf(font_, scale_, width, height, [&](QPainter& painter) {
        painter.drawText(QRect(0, 0, width, height), Qt::AlignCenter | Qt::TextSingleLine,
                         ToQString(text));
    });
    return Remember({std::string(text), width, height, std::move(ink)});
}

} // namespace kvantolab
