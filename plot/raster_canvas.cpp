/*
 * Breaks lines, rectangles and ellipses into boxes with inclusive edges and sends them through
 * AddBox, which widens them by the pen's half width. With a surface they become pixels at once;
 * with a sink they wait until Flush. FillInterior paints at once in both cases, so its callers
 * flush first. A wide line also leaves its end point owed in wideEnd_: a line that goes on from
 * there covers it, while a move elsewhere or a new pen colour or width paints it first. UseSurface
 * must run before any painting.
 */
#include "plot/raster_canvas.h"

#include "plot/ellipse_spans.h"
#include "plot/line_runs.h"

#include <cstdlib>

namespace kvantolab {

// The box is a single pixel before widening, so half 1 gives 3 x 3. It takes the pen colour of
// this moment, which is why SetPenColor flushes before it stores a new one.
void RasterCanvas::PaintWideEnd() {
    wideEndOpen_ = false;
    AddBox(wideEnd_.x, wideEnd_.y, wideEnd_.x, wideEnd_.y, wideEndHalf_);
}

void RasterCanvas::FillInterior(int left, int top, int right, int bottom) {
    // A rectangle 2 pixels wide arrives here with right < left, being all outline.
    if (right < left || bottom < top || state_.brushStyle == BrushStyle::Clear)
        return;
    if (!surface_) {
        sink_->FillArea(left, top, right, bottom, state_.brushColor, state_.brushStyle);
        return;
    }
    if (state_.brushStyle == BrushStyle::Solid)
        surface_->Fill(left, top, right, bottom, state_.brushColor);
    else
        surface_->Hatch(left, top, right, bottom, state_.brushColor);
}

void RasterCanvas::UseSurface(std::optional<PixelSurface> surface, BoxSink* sink,
                              bool sinkReplacesPixels) {
    surface_ = std::move(surface);
    sink_ = sink;
    sinkReplacesPixels_ = sinkReplacesPixels;
    for (std::size_t half = 0; half < kUnclippedHalves; ++half) {
        hasUnclipped_[half] = false;
        if (!surface_)
            continue;
        const PixelRect& inside = surface_->Unclipped();
        const int h = static_cast<int>(half);
        // The inset keeps the widened line inside: for columns 0 to 99 and half 1, end points may
        // lie in 1 to 98, and the pen then reaches 0 to 99 at most. A rectangle from 0 to 2 still
        // leaves the single column 1.
        if (inside.right - inside.left < 2 * h || inside.bottom - inside.top < 2 * h)
            continue;
        unclipped_[half] = {inside.left + h, inside.top + h, inside.right - h, inside.bottom - h};
        hasUnclipped_[half] = true;
    }
}

void RasterCanvas::PaintLine(Point from, Point to, int half) {
    const auto addRun = [this, half](Point first, Point last) {
        // AddBox drops a box with reversed edges, so the ends of a run are put in order whichever
        // way the line goes.
        AddBox(std::min(first.x, last.x), std::min(first.y, last.y), std::max(first.x, last.x),
               std::max(first.y, last.y), half);
    };
    if (!ForEachRunOfNearlyStraightLine(from, to, addRun))
        ForEachLineRun(from, to, addRun);
}

// Needs a surface and a line that Unclipped has accepted, since nothing here checks bounds. The
// pen colour is converted to a pixel value once for all runs.
[[gnu::always_inline]] inline void RasterCanvas::PaintUnclippedLine(Point from, Point to,
                                                                    int half) {
    const PixelSurface& surface = *surface_;
    const std::uint32_t pixel = surface.Pixel(state_.penColor);
    // Both end points lie in the surface, so the runs of ForEachRunOfNearlyStraightLine are
    // found in int; (x1, y1) to (x2, y2) with x1 <= x2 and y1 <= y2, widened by `half`.
    const auto run = [&surface, pixel, half](int x1, int y1, int x2, int y2) {
        surface.FillUnclipped(x1 - half, y1 - half, x2 + half, y2 + half, pixel);
    };
    const int dx = to.x - from.x;
    const int dy = to.y - from.y;
    const int adx = dx < 0 ? -dx : dx;
    const int ady = dy < 0 ? -dy : dy;
    if (ady <= 1 && adx >= ady) {
        // Along the row: the first (n + 1) / 2 steps in the start's row, the rest in the next.
        const int first = ady == 0 ? adx : (adx + 1) / 2;
        // From (10, 5) to (15, 6) first is 3: columns 10 to 12 in row 5, then 13 and 14 in row 6,
        // with the end point left out.
        if (dx > 0) {
            run(from.x, from.y, from.x + first - 1, from.y);
            // A single diagonal step has first equal to adx and no second run. The test has to
            // come before widening: an empty run from 11 to 10 would turn into 10 to 11 with half
            // 1.
            if (first < adx)
                run(from.x + first, to.y, to.x - 1, to.y);
        } else {
            run(from.x - first + 1, from.y, from.x, from.y);
            if (first < adx)
                run(to.x + 1, to.y, from.x - first, to.y);
        }
        return;
    }
    if (adx <= 1) {
        // Along the column, the same way.
        const int first = adx == 0 ? ady : (ady + 1) / 2;
        // From (5, 10) to (6, 14) first is 2: rows 10 and 11 in column 5, rows 12 and 13 in column
        // 6.
        if (dy > 0) {
            run(from.x, from.y, from.x, from.y + first - 1);
            if (first < ady)
                run(to.x, from.y + first, to.x, to.y - 1);
        } else {
            run(from.x, from.y - first + 1, from.x, from.y);
            if (first < ady)
                run(to.x, to.y + 1, to.x, from.y - first);
        }
        return;
    }
    ForEachLineRun(from, to, [&run](Point first, Point last) {
        run(std::min(first.x, last.x), std::min(first.y, last.y), std::max(first.x, last.x),
            std::max(first.y, last.y));
    });
}

void RasterCanvas::MoveTo(int x, int y) {
    const Point to{x, y};
    // A move to the current position leaves the end point owed, so the next line can still cover
    // it.
    if (to != state_.position)
        CloseWideEnd();
    state_.position = to;
}

void RasterCanvas::LineTo(int x, int y) {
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
    if (Unclipped(from, to, half))
        PaintUnclippedLine(from, to, half);
    else
        PaintLine(from, to, half);
    if (half > 0) {
        wideEndOpen_ = true;
        wideEnd_ = to;
        wideEndHalf_ = half;
    }
}

void RasterCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    const int left = std::min(x1, x2);
    // The larger coordinates are excluded: corners 2 and 7 paint 2 to 6, and equal ones paint
    // nothing.
    const int right = std::max(x1, x2) - 1;
    const int top = std::min(y1, y2);
    const int bottom = std::max(y1, y2) - 1;
    if (right < left || bottom < top)
        return;
    // A wider pen is centred on the 1-pixel outline.
    const int half = PenHalfWidth();
    // One box serves for outline and interior, and no flush is needed: whatever is still collected
    // has the same colour, so the order cannot show.
    if (state_.brushStyle == BrushStyle::Solid && state_.brushColor == state_.penColor) {
        AddBox(left, top, right, bottom, half);
        return;
    }
    if (state_.brushStyle != BrushStyle::Clear) {
        Flush(); // the interior goes over what was drawn before, the outline over the interior
        FillInterior(left + 1, top + 1, right - 1, bottom - 1);
    }
    AddBox(left, top, right, top, half);
    AddBox(left, bottom, right, bottom, half);
    AddBox(left, top, left, bottom, half);
    AddBox(right, top, right, bottom, half);
}

template <typename OnRow>
void RasterCanvas::ForEachRowOfEllipse(int left, int top, int width, int height, OnRow&& onRow) {
    if (height > kCachedEllipseRows) {
        ForEachEllipseRow(left, top, width, height, onRow);
        return;
    }
    // The rows are stored for a box at (0, 0), so one size serves markers anywhere. The initial
    // size of -1 matches no ellipse, so the first small one fills the cache.
    if (width != ellipseWidth_ || height != ellipseHeight_) {
        ellipseRowCount_ = 0;
        ForEachEllipseRow(0, 0, width, height,
                          [this](int y, int from, int to, int innerFrom, int innerTo) {
                              ellipseRows_[static_cast<std::size_t>(ellipseRowCount_++)] = {
                                  y, from, to, innerFrom, innerTo};
                          });
        ellipseWidth_ = width;
        ellipseHeight_ = height;
    }
    for (int i = 0; i < ellipseRowCount_; ++i) {
        const EllipseRow& row = ellipseRows_[static_cast<std::size_t>(i)];
        onRow(top + row.y, left + row.from, left + row.to, left + row.innerFrom,
              left + row.innerTo);
    }
}

void RasterCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    const int left = std::min(x1, x2);
    const int top = std::min(y1, y2);
    const int width = std::abs(x2 - x1);
    const int height = std::abs(y2 - y1);
    // The interior goes over what was drawn before, the whole outline over the interior (a wide
    // outline reaches into the interior of the rows next to it).
    if (state_.brushStyle != BrushStyle::Clear) {
        Flush();
        ForEachRowOfEllipse(left, top, width, height,
                            [&](int y, int, int, int innerFrom, int innerTo) {
                                FillInterior(innerFrom, y, innerTo, y);
                            });
    }
    const int half = PenHalfWidth();
    ForEachRowOfEllipse(left, top, width, height,
                        [&](int y, int from, int to, int innerFrom, int innerTo) {
                            // Such a row is outline from end to end. Otherwise, with a 1-pixel
                            // pen, a row from 2 to 6 with interior 3 to 5 gets only pixels 2 and
                            // 6.
                            if (innerFrom > innerTo) {
                                AddBox(from, y, to, y, half);
                                return;
                            }
                            AddBox(from, y, innerFrom - 1, y, half);
                            AddBox(innerTo + 1, y, to, y, half);
                        });
}

void RasterCanvas::SetPenColor(Rgb color) {
    if (color == state_.penColor)
        return;
    // Collected boxes carry no colour of their own, so they must be painted before penColor
    // changes.
    Flush();
    state_.penColor = color;
}

void RasterCanvas::SetPenWidth(int width) {
    if (width == state_.penWidth)
        return;
    // Without this, a thin line going on from a wide one would cancel the owed square in LineTo
    // and cover only part of it. Collected boxes are already widened and can stay.
    CloseWideEnd();
    state_.penWidth = width;
}

void RasterCanvas::SetPenStyle(PenStyle style) {
    state_.penStyle = style;
}

void RasterCanvas::SetBrushColor(Rgb color) {
    // Nothing pending depends on the brush, so no flush is needed.
    state_.brushColor = color;
}

void RasterCanvas::SetBrushStyle(BrushStyle style) {
    state_.brushStyle = style;
}

} // namespace kvantolab
