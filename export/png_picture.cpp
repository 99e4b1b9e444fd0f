/*
 * Paints the diagram into an enlarged image and encodes such an image as PNG; the device pixel
 * ratio carries the scale from one step to the other.
 */
#include "export/png_picture.h"

#include "export/png_encoder.h"

#include <QPainter>

namespace kvantolab {

namespace {

// The window's 96 dots per inch, in pixels per metre.
constexpr int kScreenPixelsPerMetre = 3780;

} // namespace

QImage RenderPicture(const TSignalModel& model, const DiagramOptions& options, int scale) {
    const PictureSize size = DiagramPictureSize(options);
    QImage image(size.width * scale, size.height * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    QPainter painter(&image);
    RenderDiagram(painter, model, options);
    painter.end();
    return image;
}

QByteArray EncodePng(const QImage& image) {
    // At scale 2 this gives 7560 pixels per metre, so the print keeps the size of scale 1.
    const int scale = qRound(image.devicePixelRatio());
    return EncodeRgbPng(image, kScreenPixelsPerMetre * scale);
}

} // namespace kvantolab
