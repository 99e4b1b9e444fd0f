#include "plot/qt/qt_canvas.h"

#include "plot/ellipse_spans.h"
#include "plot/line_runs.h"

#include <QPaintEngine>
#include <QPainter>

#include <algorithm>
#include <cstddef>
#include <cstdlib>

namespace kvantolab {

namespace {

// Pixels from (left, top) to (right, bottom), both included, widened by `half` on every side.
QRect Box(int left, int top, int right, int bottom, int half) {
    return QRect(QPoint(left - half, top - half), QPoint(right + half, bottom + half));
}

} // namespace

QtCanvas::QtCanvas(QPainter& painter, CanvasState& state, const QFont& font, QtCanvasCache& cache)
    : painter_(painter), state_(state), cache_(cache) {
    Setup(font);
}

QtCanvas::QtCanvas(QPainter& painter, CanvasState& state, const QFont& font)
    : ownCache_(std::make_unique<QtCanvasCache>()), painter_(painter), state_(state),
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
    // On the window the surface is clipped to the client area without the child controls: a
    // region of several rectangles. Where the pixels are not written directly (a grab into a
    // pixmap, a backing store of another format), QPainter's raster engine fills
    // through such a clip a row at a time against the region's spans, about twice as slowly as
    // through a rectangle, so the pending pixels are filled once per rectangle of the region
    // that they reach, each time through a clip of just that rectangle. Only where the
    // painter's coordinates are the device's and no clip of the painter's own is set; elsewhere
    // nothing changes.
    raster_ = RasterFill::Of(painter_);
    if (raster_)
        return;
    const QPaintEngine* engine = painter_.paintEngine();
    if (engine != nullptr && engine->type() == QPaintEngine::Raster && !painter_.hasClipping() &&
        painter_.deviceTransform().type() == QTransform::TxNone) {
        const QRegion clip = engine->systemClip();
        if (clip.rectCount() > 1)
            surfaceClip_ = clip;
    }
}

void QtCanvas::PaintWideEnd() {
    wideEndOpen_ = false;
    AddBox(wideEnd_.x, wideEnd_.y, wideEnd_.x, wideEnd_.y, wideEndHalf_);
}

void QtCanvas::Flush() {
    CloseWideEnd();
    if (cache_.lineRects_.empty())
        return;
    ApplyNoPen();
    ApplyFillColor(state_.penColor);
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

void QtCanvas::AddPendingBox(int left, int top, int right, int bottom, int half) {
    const QRect box = Box(left, top, right, bottom, half);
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

void QtCanvas::FillInterior(const QRect& area) {
    if (!area.isValid())
        return;
    if (raster_) {
        if (state_.brushStyle == BrushStyle::Solid)
            raster_->Fill(area.left(), area.top(), area.right(), area.bottom(), state_.brushColor);
        else if (state_.brushStyle == BrushStyle::DiagCross)
            raster_->Hatch(area.left(), area.top(), area.right(), area.bottom(), state_.brushColor);
        return;
    }
    if (state_.brushStyle != BrushStyle::Clear)
        painter_.fillRect(area, cache_.Brush(state_.brushColor, state_.brushStyle));
}

void QtCanvas::MoveTo(int x, int y) {
    const Point to{x, y};
    if (to != state_.position)
        CloseWideEnd();
    state_.position = to;
}

void QtCanvas::LineTo(int x, int y) {
    const Point to{x, y};
    const Point from = state_.position;
    state_.position = to;
    if (to == from)
        return; // the end point is never painted, so there is nothing
    // A wide line that goes on from the last one covers that one's end point with its start.
    if (wideEndOpen_ && wideEnd_ == from)
        wideEndOpen_ = false;
    CloseWideEnd();
    const int half = PenHalfWidth();
    const auto addRun = [this, half](Point first, Point last) {
        AddBox(std::min(first.x, last.x), std::min(first.y, last.y), std::max(first.x, last.x),
               std::max(first.y, last.y), half);
    };
    if (!ForEachRunOfNearlyStraightLine(from, to, addRun))
        ForEachLineRun(from, to, addRun);
    if (half > 0) {
        wideEndOpen_ = true;
        wideEnd_ = to;
        wideEndHalf_ = half;
    }
}

void QtCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    const int left = std::min(x1, x2);
    const int right = std::max(x1, x2) - 1;
    const int top = std::min(y1, y2);
    const int bottom = std::max(y1, y2) - 1;
    if (right < left || bottom < top)
        return;
    // A wider pen is centred on the 1-pixel outline.
    const int half = PenHalfWidth();
    if (state_.brushStyle == BrushStyle::Solid && state_.brushColor == state_.penColor) {
        AddBox(left, top, right, bottom, half);
        return;
    }
    if (state_.brushStyle != BrushStyle::Clear) {
        Flush(); // the interior goes over what was drawn before, the outline over the interior
        FillInterior(QRect(QPoint(left + 1, top + 1), QPoint(right - 1, bottom - 1)));
    }
    AddBox(left, top, right, top, half);
    AddBox(left, bottom, right, bottom, half);
    AddBox(left, top, left, bottom, half);
    AddBox(right, top, right, bottom, half);
}

void QtCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    const int left = std::min(x1, x2);
    const int top = std::min(y1, y2);
    const int width = std::abs(x2 - x1);
    const int height = std::abs(y2 - y1);
    // The interior goes over what was drawn before, the whole outline over the interior (a wide
    // outline reaches into the interior of the rows next to it).
    if (state_.brushStyle != BrushStyle::Clear) {
        Flush();
        ForEachEllipseRow(left, top, width, height,
                          [&](int y, int, int, int innerFrom, int innerTo) {
                              if (innerFrom <= innerTo)
                                  FillInterior(QRect(QPoint(innerFrom, y), QPoint(innerTo, y)));
                          });
    }
    const int half = PenHalfWidth();
    ForEachEllipseRow(left, top, width, height,
                      [&](int y, int from, int to, int innerFrom, int innerTo) {
                          if (innerFrom > innerTo) {
                              AddBox(from, y, to, y, half);
                              return;
                          }
                          AddBox(from, y, innerFrom - 1, y, half);
                          AddBox(innerTo + 1, y, to, y, half);
                      });
}

void QtCanvas::TextOut(int x, int y, std::string_view text) {
    Flush();
    ApplyTextPen(); // the window-text colour, whatever the canvas pen
    const QtCanvasCache::TextEntry& entry = cache_.Text(text);
    painter_.drawStaticText(QPoint(x, y + cache_.textRowOffset_), entry.layout);
    state_.position = Point{x + entry.width, y};
}

void QtCanvas::SetPenColor(Rgb color) {
    if (color == state_.penColor)
        return;
    Flush();
    state_.penColor = color;
}

void QtCanvas::SetPenWidth(int width) {
    if (width == state_.penWidth)
        return;
    CloseWideEnd();
    state_.penWidth = width;
}

void QtCanvas::SetPenStyle(PenStyle style) {
    state_.penStyle = style;
}

void QtCanvas::SetBrushColor(Rgb color) {
    state_.brushColor = color;
}

void QtCanvas::SetBrushStyle(BrushStyle style) {
    state_.brushStyle = style;
}

} // namespace kvantolab
