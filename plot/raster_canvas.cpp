#include "plot/raster_canvas.h"

#include "plot/ellipse_spans.h"
#include "plot/line_runs.h"

#include <cstdlib>

namespace kvantolab {

void RasterCanvas::PaintWideEnd() {
    wideEndOpen_ = false;
    AddBox(wideEnd_.x, wideEnd_.y, wideEnd_.x, wideEnd_.y, wideEndHalf_);
}

void RasterCanvas::FillInterior(int left, int top, int right, int bottom) {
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

void RasterCanvas::MoveTo(int x, int y) {
    const Point to{x, y};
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

void RasterCanvas::Rectangle(int x1, int y1, int x2, int y2) {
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
        FillInterior(left + 1, top + 1, right - 1, bottom - 1);
    }
    AddBox(left, top, right, top, half);
    AddBox(left, bottom, right, bottom, half);
    AddBox(left, top, left, bottom, half);
    AddBox(right, top, right, bottom, half);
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
        ForEachEllipseRow(left, top, width, height,
                          [&](int y, int, int, int innerFrom, int innerTo) {
                              FillInterior(innerFrom, y, innerTo, y);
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

void RasterCanvas::SetPenColor(Rgb color) {
    if (color == state_.penColor)
        return;
    Flush();
    state_.penColor = color;
}

void RasterCanvas::SetPenWidth(int width) {
    if (width == state_.penWidth)
        return;
    CloseWideEnd();
    state_.penWidth = width;
}

void RasterCanvas::SetPenStyle(PenStyle style) {
    state_.penStyle = style;
}

void RasterCanvas::SetBrushColor(Rgb color) {
    state_.brushColor = color;
}

void RasterCanvas::SetBrushStyle(BrushStyle style) {
    state_.brushStyle = style;
}

} // namespace kvantolab
