#include "plot/raster_fill.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QRect>
#include <QRegion>

namespace kvantolab {

namespace {

bool IsThirtyTwoBit(QImage::Format format) {
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
           format == QImage::Format_ARGB32_Premultiplied;
}

// The part of the image that the painter may paint on, when that is one rectangle.
std::optional<QRect> PaintableRect(const QPainter& painter, const QPaintEngine& engine,
                                   const QImage& image) {
    QRect paintable = image.rect();
    const QRegion system = engine.systemClip();
    if (!system.isEmpty()) {
        if (system.rectCount() != 1)
            return std::nullopt;
        paintable &= system.boundingRect();
    }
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
    QPaintDevice* const device = painter.device();
    const QPaintEngine* const engine = painter.paintEngine();
    if (!painter.isActive() || device == nullptr || engine == nullptr ||
        device->devType() != QInternal::Image || engine->type() != QPaintEngine::Raster ||
        engine->paintDevice() != device)
        return std::nullopt;
    auto* const image = static_cast<QImage*>(device);
    const QPainter::CompositionMode mode = painter.compositionMode();
    if (!IsThirtyTwoBit(image->format()) || image->devicePixelRatio() != 1.0 ||
        painter.deviceTransform().type() != QTransform::TxNone || painter.opacity() != 1.0 ||
        (mode != QPainter::CompositionMode_SourceOver && mode != QPainter::CompositionMode_Source))
        return std::nullopt;
    const std::optional<QRect> paintable = PaintableRect(painter, *engine, *image);
    if (!paintable)
        return std::nullopt;
    // The buffer the painter paints into, which it made the image's own when it began. Not
    // bits(): that would copy the buffer away from the painter if the image were shared now.
    auto* const bits = reinterpret_cast<std::uint32_t*>(const_cast<uchar*>(image->constBits()));
    const std::ptrdiff_t stride = image->bytesPerLine() / static_cast<qsizetype>(sizeof(*bits));
    return RasterFill(bits, stride, paintable->left(), paintable->top(), paintable->right(),
                      paintable->bottom());
}

RasterFill::RasterFill(std::uint32_t* bits, std::ptrdiff_t stride, int left, int top, int right,
                       int bottom)
    : bits_(bits), stride_(stride), clipLeft_(left), clipTop_(top), clipRight_(right),
      clipBottom_(bottom) {}

void RasterFill::FillRows(int left, int top, int right, int bottom, std::uint32_t pixel) const {
    for (int y = top; y <= bottom; ++y)
        std::fill(Row(y) + left, Row(y) + right + 1, pixel);
}

void RasterFill::Hatch(int left, int top, int right, int bottom, Rgb color) const {
    if (!Clip(left, top, right, bottom))
        return;
    const std::uint32_t pixel = PixelOf(color);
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
