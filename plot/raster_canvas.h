#pragma once

#include "plot/canvas.h"
#include "plot/pixel_surface.h"

#include <algorithm>
#include <array>
#include <optional>

namespace kvantolab {

// Where a raster canvas puts what it cannot write into pixels itself: the pixels of its lines
// and outlines, all in the pen colour, and the interiors of boxes. Flush paints what was
// collected.
class BoxSink {
public:
    virtual ~BoxSink() = default;
    // The pixels from (left, top) to (right, bottom), both included, in the pen colour.
    virtual void AddPenBox(int left, int top, int right, int bottom) = 0;
    // The pixels of the box with the brush (never clear).
    virtual void FillArea(int left, int top, int right, int bottom, Rgb color,
                          BrushStyle style) = 0;
    // Paints the pen boxes collected so far in `penColor`.
    virtual void FlushPenBoxes(Rgb penColor) = 0;
};

// The pixel rules of the drawing surface, the same for every canvas that paints pixels. Lines
// are split into horizontal and vertical runs of pixels (ForEachLineRun) without their end
// point; a 3-pixel line is the 1-pixel line with its end point, widened to a 3 x 3 square at
// every pixel. Outlines of rectangles and ellipses are made the same way (ForEachEllipseRow),
// interiors with the brush: solid, or the diagonal cross hatch (OnHatchLine).
//
// The pixels go straight into a PixelSurface when there is one; otherwise to a BoxSink, which
// gets everything in the pen colour collected until something else must be painted first or
// the pen colour changes. Pen, brush and position live in the CanvasState its caller owns.
class RasterCanvas : public Canvas {
public:
    RasterCanvas(const RasterCanvas&) = delete;
    RasterCanvas& operator=(const RasterCanvas&) = delete;

    // Paints what is still collected; needed only before painting past the canvas.
    void Flush() {
        CloseWideEnd();
        if (!surface_)
            sink_->FlushPenBoxes(state_.penColor);
    }

    // Whether everything painted replaces the pixels under it, so that painting the same pixels
    // again in one colour leaves no trace of the earlier painting: on a surface, and through a
    // sink that says so; not through a QPainter, whose opacity and composition are the caller's.
    bool ReplacesPixels() const { return surface_.has_value() || sinkReplacesPixels_; }

    void MoveTo(int x, int y) final;
    void LineTo(int x, int y) final;
    void Rectangle(int x1, int y1, int x2, int y2) final;
    void Ellipse(int x1, int y1, int x2, int y2) final;

    void SetPenColor(Rgb color) final;
    void SetPenWidth(int width) final;
    void SetPenStyle(PenStyle style) final;
    void SetBrushColor(Rgb color) final;
    void SetBrushStyle(BrushStyle style) final;

protected:
    explicit RasterCanvas(CanvasState& state) : state_(state) {}
    ~RasterCanvas() override = default;

    // Before any painting: the pixels go to `surface`, or, when there is none, to `sink`, which
    // replaces the pixels it paints when `sinkReplacesPixels`.
    void UseSurface(std::optional<PixelSurface> surface, BoxSink* sink,
                    bool sinkReplacesPixels = false);
    const std::optional<PixelSurface>& Surface() const { return surface_; }
    CanvasState& State() { return state_; }

private:
    // The lines of a redraw come by the thousand: what each of them needs is inline.
    void CloseWideEnd() {
        if (wideEndOpen_)
            PaintWideEnd();
    }
    void PaintWideEnd();
    int PenHalfWidth() const { return (std::max(state_.penWidth, 1) - 1) / 2; }
    // The pixels from (left, top) to (right, bottom), widened by `half`, in the pen colour.
    void AddBox(int left, int top, int right, int bottom, int half) {
        if (right < left || bottom < top)
            return;
        if (surface_)
            surface_->Fill(left - half, top - half, right + half, bottom + half, state_.penColor);
        else
            sink_->AddPenBox(left - half, top - half, right + half, bottom + half);
    }
    // The box with the brush, at once.
    void FillInterior(int left, int top, int right, int bottom);
    // The pixels of a line, with the pen's half width `half`, through AddBox.
    void PaintLine(Point from, Point to, int half);
    // Whether a line from `from` to `to` with a pen of half width `half` lies wholly inside the
    // part of the surface that needs no clipping, as nearly every line of a redraw does: every
    // pixel of a line lies between its end points.
    bool Unclipped(Point from, Point to, int half) const {
        if (half < 0 || half >= kUnclippedHalves || !hasUnclipped_[static_cast<std::size_t>(half)])
            return false;
        const PixelRect& inside = unclipped_[static_cast<std::size_t>(half)];
        const auto within = [](int v, int low, int high) {
            return static_cast<unsigned>(v) - static_cast<unsigned>(low) <=
                   static_cast<unsigned>(high) - static_cast<unsigned>(low);
        };
        return within(from.x, inside.left, inside.right) &&
               within(to.x, inside.left, inside.right) &&
               within(from.y, inside.top, inside.bottom) && within(to.y, inside.top, inside.bottom);
    }
    // The same pixels as PaintLine, written into the surface without clipping.
    void PaintUnclippedLine(Point from, Point to, int half);
    // Calls onRow as ForEachEllipseRow does; the rows of a small ellipse are worked out once for
    // its size, since a redraw paints dozens of markers of one size.
    template <typename OnRow>
    void ForEachRowOfEllipse(int left, int top, int width, int height, OnRow&& onRow);

    std::optional<PixelSurface> surface_;
    BoxSink* sink_ = nullptr;
    bool sinkReplacesPixels_ = false;
    // The surface's unclipped rectangle shrunk by a pen's half width 0 and 1, where a line's end
    // points must lie for PaintUnclippedLine; none without a surface or where the rectangle
    // cannot hold the pen.
    static constexpr int kUnclippedHalves = 2;
    std::array<PixelRect, kUnclippedHalves> unclipped_{};
    std::array<bool, kUnclippedHalves> hasUnclipped_{};
    CanvasState& state_;
    // The rows of the last small ellipse, from the top-left corner of its box.
    struct EllipseRow {
        int y;
        int from;
        int to;
        int innerFrom;
        int innerTo;
    };
    static constexpr int kCachedEllipseRows = 32;
    std::array<EllipseRow, kCachedEllipseRows> ellipseRows_{};
    int ellipseRowCount_ = 0;
    int ellipseWidth_ = -1;
    int ellipseHeight_ = -1;
    // The end point of the last wide line, painted only if the next line does not go on from it.
    bool wideEndOpen_ = false;
    Point wideEnd_;
    int wideEndHalf_ = 0;
};

} // namespace kvantolab
