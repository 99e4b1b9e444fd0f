#include "plot/qt/painter_surface.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QRect>
#include <QRegion>

#include <vector>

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

PixelRect PixelRectOf(const QRect& rect) {
    return {rect.left(), rect.top(), rect.right(), rect.bottom()};
}

} // namespace

std::optional<PixelSurface> PixelSurfaceOf(QPainter& painter) {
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
    std::vector<PixelRect> parts;
    if (paintable->rectCount() > 1)
        for (const QRect& part : *paintable)
            parts.push_back(PixelRectOf(part));
    return PixelSurface(bits, stride, PixelRectOf(paintable->boundingRect()), std::move(parts));
}

} // namespace kvantolab
