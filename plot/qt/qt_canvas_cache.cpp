#include "plot/qt/qt_canvas.h"

#include "plot/qt/qt_colour.h"
#include "plot/qt/window_font.h"

#include <QColor>
#include <QFontMetrics>
#include <QImage>
#include <QString>

namespace kvantolab {

namespace {

// Enough for the longest batch of a redraw (a wide trace of a fast signal) without growing.
constexpr std::size_t kLineRectReserve = 8192;
// Texts differ only when U max, U min or the font change; a small cache covers them.
constexpr std::size_t kMaxCachedTexts = 32;

// The diagonal cross hatch as an 8 x 8 tile, transparent between its lines, anchored at the
// top-left corner of the surface. A tile made once keeps QPainter from building a new pattern
// image every time the brush is used.
QBrush HatchBrush(Rgb color) {
    QImage tile(kHatchSpacing, kHatchSpacing, QImage::Format_ARGB32_Premultiplied);
    tile.fill(Qt::transparent);
    for (int y = 0; y < kHatchSpacing; ++y)
        for (int x = 0; x < kHatchSpacing; ++x)
            if (OnHatchLine(x, y))
                tile.setPixel(x, y, ToQColor(color).rgba());
    return QBrush(tile);
}

QBrush MakeBrush(Rgb color, BrushStyle style) {
    switch (style) {
    case BrushStyle::Solid:
        return QBrush(ToQColor(color));
    case BrushStyle::DiagCross:
        return HatchBrush(color);
    case BrushStyle::Clear:
        break;
    }
    return QBrush(Qt::NoBrush);
}

} // namespace

QtCanvasCache::QtCanvasCache() : textPen_(ToQColor(kBlack)) {
    lineRects_.reserve(kLineRectReserve);
}

const QBrush& QtCanvasCache::Brush(Rgb color, BrushStyle style) {
    for (const BrushEntry& entry : brushes_)
        if (entry.color == color && entry.style == style)
            return entry.brush;
    brushes_.push_back({color, style, MakeBrush(color, style)});
    return brushes_.back().brush;
}

void QtCanvasCache::UseFont(const QFont& font) {
    if (hasFont_ && font == font_)
        return;
    font_ = font;
    hasFont_ = true;
    texts_.clear();
    textRowOffset_ = TextCellAscent(font) - QFontMetrics(font).ascent();
}

const QtCanvasCache::TextEntry& QtCanvasCache::Text(std::string_view text) {
    for (const TextEntry& entry : texts_)
        if (entry.text == text)
            return entry;
    if (texts_.size() >= kMaxCachedTexts)
        texts_.clear();
    QStaticText layout(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    layout.setTextFormat(Qt::PlainText);
    layout.prepare(QTransform(), font_);
    const int width = qRound(layout.size().width());
    texts_.push_back({std::string(text), layout, width});
    return texts_.back();
}

} // namespace kvantolab
