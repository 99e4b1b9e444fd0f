#include "plot/qt/qt_canvas.h"

#include "plot/qt/painter_surface.h"
#include "plot/qt/panel_face.h"
#include "plot/qt/qt_colour.h"

#include <QGuiApplication>
#include <QPaintEngine>
#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <cstddef>

namespace kvantolab {

QtCanvas::QtCanvas(QPainter& painter, CanvasState& state, const QFont& font, QtCanvasCache& cache)
    : RasterCanvas(state), painter_(painter), cache_(cache) {
    Setup(font);
}

QtCanvas::QtCanvas(QPainter& painter, CanvasState& state, const QFont& font)
    : RasterCanvas(state), ownCache_(std::make_unique<QtCanvasCache>()), painter_(painter),
      cache_(*ownCache_) {
    Setup(font);
}

QtCanvas::~QtCanvas() {
    Flush();
}

void QtCanvas::Setup(const QFont& font) {
    cache_.UseFont(font);
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setBackgroundMode(Qt::TransparentMode);
    painter_.setBrushOrigin(0, 0);
    if (painter_.font() != font)
        painter_.setFont(font);
    std::optional<PixelSurface> surface = PixelSurfaceOf(painter_);
    if (surface) {
        UseSurface(std::move(surface), nullptr);
        return;
    }
    UseSurface(std::nullopt, this);
    // On the window the surface is clipped to the client area without the child controls: a
    // region of several rectangles. Where the pixels are not written directly (a grab into a
    // pixmap, a backing store of another format), QPainter's raster engine fills
    // through such a clip a row at a time against the region's spans, about twice as slowly as
    // through a rectangle, so the pending pixels are filled once per rectangle of the region
    // that they reach, each time through a clip of just that rectangle. Only where the
    // painter's coordinates are the device's and no clip of the painter's own is set; elsewhere
    // nothing changes.
    const QPaintEngine* engine = painter_.paintEngine();
    if (engine != nullptr && engine->type() == QPaintEngine::Raster && !painter_.hasClipping() &&
        painter_.deviceTransform().type() == QTransform::TxNone) {
        const QRegion clip = engine->systemClip();
        if (clip.rectCount() > 1)
            surfaceClip_ = clip;
    }
}

void QtCanvas::FlushPenBoxes(Rgb penColor) {
    if (cache_.lineRects_.empty())
        return;
    ApplyNoPen();
    ApplyFillColor(penColor);
    const std::vector<QRect>& pending = cache_.lineRects_;
    const int count = static_cast<int>(pending.size());
    if (surfaceClip_.isEmpty()) {
        painter_.drawRects(pending.data(), count);
    } else {
        QRect reach;
        for (const QRect& box : pending)
            reach |= box;
        // The region's rectangles come in bands from top to bottom. Cut to the columns that the
        // pixels reach, the bands that the child controls do not interrupt there become one
        // strip, which is filled at once.
        QRect strip;
        for (const QRect& part : surfaceClip_) {
            const QRect piece = part & reach;
            if (piece.isEmpty())
                continue;
            if (!strip.isEmpty() && piece.left() == strip.left() &&
                piece.right() == strip.right() && piece.top() == strip.bottom() + 1) {
                strip.setBottom(piece.bottom());
                continue;
            }
            if (!strip.isEmpty()) {
                painter_.setClipRect(strip);
                painter_.drawRects(pending.data(), count);
            }
            strip = piece;
        }
        if (!strip.isEmpty()) {
            painter_.setClipRect(strip);
            painter_.drawRects(pending.data(), count);
        }
        painter_.setClipping(false);
    }
    cache_.lineRects_.clear();
}

void QtCanvas::ApplyTextPen() {
    if (painterPen_ == PainterPen::Text)
        return;
    painter_.setPen(cache_.textPen_);
    painterPen_ = PainterPen::Text;
}

void QtCanvas::ApplyNoPen() {
    if (painterPen_ == PainterPen::None)
        return;
    painter_.setPen(Qt::NoPen);
    painterPen_ = PainterPen::None;
}

void QtCanvas::ApplyFillColor(Rgb color) {
    if (fillApplied_ && fillColor_ == color)
        return;
    painter_.setBrush(cache_.Brush(color, BrushStyle::Solid));
    fillApplied_ = true;
    fillColor_ = color;
}

void QtCanvas::AddPenBox(int left, int top, int right, int bottom) {
    const QRect box(QPoint(left, top), QPoint(right, bottom));
    std::vector<QRect>& pending = cache_.lineRects_;
    // Every pending pixel gets the same colour, so only their union matters. A line hands over
    // its runs one after the other, and a polyline goes on where the last line ended: the runs
    // of one column (or one row) follow each other. Such a box is merged into the one before,
    // which saves QPainter a rectangle and, for wide pens, the rows that both would fill.
    if (!pending.empty()) {
        // The last two, since an outline hands over the left and the right end of each row.
        const std::size_t oldest = pending.size() > 1 ? pending.size() - 2 : 0;
        for (std::size_t i = pending.size(); i-- > oldest;) {
            QRect& earlier = pending[i];
            if (box.left() == earlier.left() && box.right() == earlier.right() &&
                box.top() <= earlier.bottom() + 1 && earlier.top() <= box.bottom() + 1) {
                earlier.setTop(std::min(earlier.top(), box.top()));
                earlier.setBottom(std::max(earlier.bottom(), box.bottom()));
                return;
            }
            if (box.top() == earlier.top() && box.bottom() == earlier.bottom() &&
                box.left() <= earlier.right() + 1 && earlier.left() <= box.right() + 1) {
                earlier.setLeft(std::min(earlier.left(), box.left()));
                earlier.setRight(std::max(earlier.right(), box.right()));
                return;
            }
        }
    }
    pending.push_back(box);
}

void QtCanvas::FillArea(int left, int top, int right, int bottom, Rgb color, BrushStyle style) {
    painter_.fillRect(QRect(QPoint(left, top), QPoint(right, bottom)), cache_.Brush(color, style));
}

void QtCanvas::TextOut(int x, int y, std::string_view text) {
    Flush();
    ApplyTextPen(); // the window-text colour, whatever the canvas pen
    const QtCanvasCache::TextEntry& entry = cache_.Text(text);
    painter_.drawStaticText(QPoint(x, y + cache_.textRowOffset_), entry.layout);
    State().position = Point{x + entry.width, y};
}

void QtCanvas::Panel(int x, int y, int width, int height, Rgb fill, std::string_view caption) {
    Flush();
    // The caption takes the text colour of the window's palette, as the window's panels do.
    const QColor textColour = QGuiApplication::palette().color(QPalette::WindowText);
    PaintPanelFace(painter_, QRect(x, y, width, height), ToQColor(fill), PanelBevel::Raised,
                   QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())),
                   textColour);
    painterPen_ = PainterPen::Unknown;
}

} // namespace kvantolab
