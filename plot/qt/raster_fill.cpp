#include "plot/qt/raster_fill.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QRect>
#include <QRegion>

#include <cstddef>
#include <cwchar>

namespace kvantolab {

namespace {

bool IsThirtyTwoBit(QImage::Format format) {
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
           format == QImage::Format_ARGB32_Premultiplied;
}

// The part of the image that the painter may paint on: the image, cut to the system clip (any
// region) and to the painter's own clip (one rectangle); nothing when the painter's clip is
// not one rectangle.
std::optional<QRegion> PaintableRegion(const QPainter& painter, const QPaintEngine& engine,
                                       const QImage& image) {
    QRegion paintable(image.rect());
    const QRegion system = engine.systemClip();
    if (!system.isEmpty())
        paintable &= system;
    if (painter.hasClipping()) {
        const QRegion own = painter.clipRegion();
        // A clip of fractional coordinates is rounded by the engine in its own way.
        if (own.rectCount() > 1 || QRectF(own.boundingRect()) != painter.clipBoundingRect())
            return std::nullopt;
        paintable &= own.boundingRect();
    }
    return paintable;
}

} // namespace

std::optional<RasterFill> RasterFill::Of(QPainter& painter) {
    const QPaintEngine* const engine = painter.paintEngine();
    if (!painter.isActive() || engine == nullptr || engine->type() != QPaintEngine::Raster)
        return std::nullopt;
    // The device the engine paints into: the painter's own, or for a widget the backing store
    // that its painting is redirected to.
    QPaintDevice* const device = engine->paintDevice();
    if (device == nullptr || device->devType() != QInternal::Image)
        return std::nullopt;
    auto* const image = static_cast<QImage*>(device);
    const QPainter::CompositionMode mode = painter.compositionMode();
    if (!IsThirtyTwoBit(image->format()) || image->devicePixelRatio() != 1.0 ||
        painter.deviceTransform().type() != QTransform::TxNone || painter.opacity() != 1.0 ||
        (mode != QPainter::CompositionMode_SourceOver && mode != QPainter::CompositionMode_Source))
        return std::nullopt;
    const std::optional<QRegion> paintable = PaintableRegion(painter, *engine, *image);
    if (!paintable)
        return std::nullopt;
    // The buffer the painter paints into, which it made the image's own when it began. Not
    // bits(): that would copy the buffer away from the painter if the image were shared now.
    auto* const bits = reinterpret_cast<std::uint32_t*>(const_cast<uchar*>(image->constBits()));
    const std::ptrdiff_t stride = image->bytesPerLine() / static_cast<qsizetype>(sizeof(*bits));
    const QRect bounds = paintable->boundingRect();
    RasterFill fill(bits, stride, {bounds.left(), bounds.top(), bounds.right(), bounds.bottom()});
    if (paintable->rectCount() > 1) {
        qint64 mainArea = -1;
        for (const QRect& part : *paintable) {
            const Part piece{part.left(), part.top(), part.right(), part.bottom()};
            fill.parts_.push_back(piece);
            const qint64 area = qint64{part.width()} * part.height();
            if (area > mainArea) {
                mainArea = area;
                fill.main_ = piece;
            }
        }
    }
    return fill;
}

RasterFill::RasterFill(std::uint32_t* bits, std::ptrdiff_t stride, Part clip)
    : bits_(bits), stride_(stride), clipLeft_(clip.left), clipTop_(clip.top),
      clipRight_(clip.right), clipBottom_(clip.bottom) {}

template <typename FillPiece>
void RasterFill::ForEachPiece(int left, int top, int right, int bottom, FillPiece fill) const {
    for (const Part& part : parts_) {
        if (part.top > bottom)
            break; // the bands below begin under the box
        const int pieceLeft = std::max(left, part.left);
        const int pieceTop = std::max(top, part.top);
        const int pieceRight = std::min(right, part.right);
        const int pieceBottom = std::min(bottom, part.bottom);
        if (pieceLeft <= pieceRight && pieceTop <= pieceBottom)
            fill(pieceLeft, pieceTop, pieceRight, pieceBottom);
    }
}

void RasterFill::FillParts(int left, int top, int right, int bottom, std::uint32_t pixel) const {
    ForEachPiece(left, top, right, bottom,
                 [this, pixel](int l, int t, int r, int b) { FillBox(l, t, r, b, pixel); });
}

void RasterFill::FillRows(int left, int top, int right, int bottom, std::uint32_t pixel) const {
    const std::size_t width = static_cast<std::size_t>(right - left) + 1;
    // A wide row is filled by the C library's wmemset, which writes a 32-bit value with the
    // widest stores the processor has: the white background in about half the time of a loop.
    constexpr std::size_t kLibraryFillFrom = 16;
    if constexpr (sizeof(wchar_t) == sizeof(std::uint32_t)) {
        if (width >= kLibraryFillFrom) {
            const auto value = static_cast<wchar_t>(pixel);
            for (int y = top; y <= bottom; ++y)
                std::wmemset(reinterpret_cast<wchar_t*>(Row(y) + left), value, width);
            return;
        }
    }
    for (int y = top; y <= bottom; ++y)
        std::fill(Row(y) + left, Row(y) + right + 1, pixel);
}

void RasterFill::Hatch(int left, int top, int right, int bottom, Rgb color) const {
    if (!Clip(left, top, right, bottom))
        return;
    const std::uint32_t pixel = PixelOf(color);
    if (parts_.empty() || InMainPart(left, top, right, bottom)) {
        HatchBox(left, top, right, bottom, pixel);
        return;
    }
    ForEachPiece(left, top, right, bottom,
                 [this, pixel](int l, int t, int r, int b) { HatchBox(l, t, r, b, pixel); });
}

void RasterFill::HatchBox(int left, int top, int right, int bottom, std::uint32_t pixel) const {
    for (int y = top; y <= bottom; ++y) {
        std::uint32_t* const row = Row(y);
        // The two lines of OnHatchLine through the row: x = y and x = -1 - y, modulo 8.
        constexpr int kMask = kHatchSpacing - 1;
        for (const int lineColumn : {y & kMask, (-1 - y) & kMask})
            for (int x = left + ((lineColumn - left) & kMask); x <= right; x += kHatchSpacing)
                row[x] = pixel;
    }
}

} // namespace kvantolab
