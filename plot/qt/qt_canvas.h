#pragma once

#include "plot/canvas.h"
#include "plot/qt/raster_fill.h"

#include <QBrush>
#include <QFont>
#include <QPen>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QStaticText>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QPainter;

namespace kvantolab {

// What QtCanvas keeps from one redraw to the next so that a redraw neither allocates nor lays
// out text again: the brushes made so far, the buffer of pending line pixels and the laid-out
// texts. The diagram view owns one and hands it to every QtCanvas it paints with; a cache
// serves one font at a time and starts over when the font changes.
class QtCanvasCache {
public:
    QtCanvasCache();

private:
    friend class QtCanvas;

    struct BrushEntry {
        Rgb color;
        BrushStyle style;
        QBrush brush;
    };
    struct TextEntry {
        std::string text;
        QStaticText layout;
        int width;
    };

    const QBrush& Brush(Rgb color, BrushStyle style);
    const TextEntry& Text(std::string_view text);
    void UseFont(const QFont& font);

    QPen textPen_;
    std::vector<BrushEntry> brushes_;
    std::vector<TextEntry> texts_;
    std::vector<QRect> lineRects_; // pending pixels in the pen colour: lines and outlines
    QFont font_;
    bool hasFont_ = false;
    int textRowOffset_ = 0; // from the top of the text cell to where QPainter places the text
};

// The canvas on a QPainter. Pen, brush and position live in the CanvasState its caller owns
// (RenderDiagram starts every picture with a fresh one); the painter only sees them when
// something is painted.
//
// Painting is aliased. Lines are rasterised here, not by QPainter: QPainter paints a 1-pixel
// line between integer points as the half-open range from the smaller to the larger coordinate,
// so a line drawn right-to-left or upward would paint its end point and leave out its start,
// and it places the minor coordinate half a pixel off the exact line. Instead each line is split
// into horizontal and vertical runs of pixels (ForEachLineRun), which are filled as rectangles:
// exact in every direction, and much cheaper than stroking. A 3-pixel line is the 1-pixel line
// with its end point, widened to a 3 x 3 square at every pixel. Outlines of rectangles and
// ellipses are made the same way (ForEachEllipseRow). Everything painted in the pen colour is
// collected and filled in one call when something else must be painted first or the pen colour
// changes.
//
// On an image whose pixels may be written directly (RasterFill: a 32-bit image without
// transform, such as the window's backing store or an exported picture), the runs, interiors and
// hatch are written into its pixels as they come, the same pixels QPainter would paint at a
// fraction of the cost; only the texts go through the painter. The painter's device, transform,
// clip, composition mode and opacity are looked at when the canvas is made and must stay as they
// are while it is in use.
class QtCanvas final : public Canvas {
public:
    QtCanvas(QPainter& painter, CanvasState& state, const QFont& font, QtCanvasCache& cache);
    // With a cache of its own, for one-off pictures.
    QtCanvas(QPainter& painter, CanvasState& state, const QFont& font);
    ~QtCanvas() override;
    QtCanvas(const QtCanvas&) = delete;
    QtCanvas& operator=(const QtCanvas&) = delete;

    // Paints the lines collected so far; needed only before painting on the painter directly.
    void Flush();

    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void TextOut(int x, int y, std::string_view text) override;

    void SetPenColor(Rgb color) override;
    void SetPenWidth(int width) override;
    void SetPenStyle(PenStyle style) override;
    void SetBrushColor(Rgb color) override;
    void SetBrushStyle(BrushStyle style) override;

private:
    void Setup(const QFont& font);
    // The lines of a redraw come by the thousand: what each of them needs is inline.
    void CloseWideEnd() {
        if (wideEndOpen_)
            PaintWideEnd();
    }
    void PaintWideEnd();
    void ApplyTextPen();
    void ApplyNoPen();
    void ApplyFillColor(Rgb color);
    int PenHalfWidth() const { return (std::max(state_.penWidth, 1) - 1) / 2; }
    // Paints the pixels from (left, top) to (right, bottom), widened by `half`, in the pen
    // colour: at once into the image's pixels, else by adding them to the pending pixels.
    void AddBox(int left, int top, int right, int bottom, int half) {
        if (right < left || bottom < top)
            return;
        if (raster_)
            raster_->Fill(left - half, top - half, right + half, bottom + half, state_.penColor);
        else
            AddPendingBox(left, top, right, bottom, half);
    }
    void AddPendingBox(int left, int top, int right, int bottom, int half);
    // Paints an area with the brush at once.
    void FillInterior(const QRect& area);

    std::unique_ptr<QtCanvasCache> ownCache_;
    QPainter& painter_;
    // The clip region of the surface when pending pixels are filled one rectangle of it at a
    // time; empty otherwise.
    QRegion surfaceClip_;
    // The image's pixels, when they are written directly; nothing is then collected.
    std::optional<RasterFill> raster_;
    CanvasState& state_;
    QtCanvasCache& cache_;
    // The end point of the last wide line, painted only if the next line does not go on from it.
    bool wideEndOpen_ = false;
    Point wideEnd_;
    int wideEndHalf_ = 0;
    // What the painter holds now; nothing is assumed about a fresh painter. Its pen is used only
    // for text, its brush only to fill pending pixels.
    enum class PainterPen { Unknown, None, Text };
    PainterPen painterPen_ = PainterPen::Unknown;
    bool fillApplied_ = false;
    Rgb fillColor_{};
};

} // namespace kvantolab
