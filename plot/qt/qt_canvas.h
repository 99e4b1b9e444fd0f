#pragma once

#include "plot/raster_canvas.h"

#include <QBrush>
#include <QFont>
#include <QPen>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QStaticText>

#include <memory>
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

// The canvas on a QPainter, with the pixel rules of RasterCanvas. Pen, brush and position live
// in the CanvasState its caller owns (RenderDiagram starts every picture with a fresh one); the
// painter only sees them when something is painted.
//
// Painting is aliased. Lines are not stroked by QPainter: it paints a 1-pixel line between
// integer points as the half-open range from the smaller to the larger coordinate, so a line
// drawn right-to-left or upward would paint its end point and leave out its start, and it places
// the minor coordinate half a pixel off the exact line. The runs of pixels that RasterCanvas
// makes are filled as rectangles instead: exact in every direction, and much cheaper than
// stroking. Everything painted in the pen colour is collected and filled in one call when
// something else must be painted first or the pen colour changes.
//
// On an image whose pixels may be written directly (PixelSurfaceOf: a 32-bit image without
// transform, such as the window's backing store or an exported picture), the runs, interiors and
// hatch are written into its pixels as they come, the same pixels QPainter would paint at a
// fraction of the cost; only the texts and panels go through the painter. The painter's device,
// transform, clip, composition mode and opacity are looked at when the canvas is made and must
// stay as they are while it is in use.
class QtCanvas final : public RasterCanvas, private BoxSink {
public:
    QtCanvas(QPainter& painter, CanvasState& state, const QFont& font, QtCanvasCache& cache);
    // With a cache of its own, for one-off pictures.
    QtCanvas(QPainter& painter, CanvasState& state, const QFont& font);
    ~QtCanvas() override;
    QtCanvas(const QtCanvas&) = delete;
    QtCanvas& operator=(const QtCanvas&) = delete;

    void TextOut(int x, int y, std::string_view text) override;
    void Panel(int x, int y, int width, int height, Rgb fill, std::string_view caption) override;

private:
    void Setup(const QFont& font);
    void AddPenBox(int left, int top, int right, int bottom) override;
    void FillArea(int left, int top, int right, int bottom, Rgb color, BrushStyle style) override;
    void FlushPenBoxes(Rgb penColor) override;
    void ApplyTextPen();
    void ApplyNoPen();
    void ApplyFillColor(Rgb color);

    std::unique_ptr<QtCanvasCache> ownCache_;
    QPainter& painter_;
    // The clip region of the surface when pending pixels are filled one rectangle of it at a
    // time; empty otherwise.
    QRegion surfaceClip_;
    QtCanvasCache& cache_;
    // What the painter holds now; nothing is assumed about a fresh painter. Its pen is used only
    // for text, its brush only to fill pending pixels.
    enum class PainterPen { Unknown, None, Text };
    PainterPen painterPen_ = PainterPen::Unknown;
    bool fillApplied_ = false;
    Rgb fillColor_{};
};

} // namespace kvantolab
