#include "figures/png_picture.h"

#include "figures/png_encoder.h"
#include "plot/qt/render.h"

#include <QPainter>

#include <utility>

#include <sys/mman.h>

namespace kvantolab {

namespace {

// The window's 96 dots per inch, in pixels per metre.
constexpr int kScreenPixelsPerMetre = 3780;

// An image whose memory is mapped with every page present: one call to the kernel instead of a
// page fault for each of the picture's thousands of pages (an 8 MB picture at scale 2), which is
// what a fresh image from the heap costs on its first fill.
QImage PopulatedImage(int width, int height) {
    const qsizetype bytesPerLine = qsizetype{width} * 4;
    const std::size_t size =
        static_cast<std::size_t>(bytesPerLine) * static_cast<std::size_t>(height);
    void* memory = mmap(nullptr, size, PROT_READ | PROT_WRITE,
                        MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    if (memory == MAP_FAILED)
        return QImage(width, height, QImage::Format_RGB32);
    return QImage(
        static_cast<uchar*>(memory), width, height, bytesPerLine, QImage::Format_RGB32,
        [](void* info) {
            auto* mapped = static_cast<std::pair<void*, std::size_t>*>(info);
            munmap(mapped->first, mapped->second);
            delete mapped;
        },
        new std::pair<void*, std::size_t>(memory, size));
}

} // namespace

QImage RenderPicture(const TSignalModel& model, const DiagramOptions& options, int scale) {
    const PictureSize size = DiagramPictureSize(options);
    QImage image = PopulatedImage(size.width * scale, size.height * scale);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    QPainter painter(&image);
    RenderDiagram(painter, model, options);
    painter.end();
    return image;
}

QByteArray EncodePng(const QImage& image) {
    const int scale = qRound(image.devicePixelRatio());
    return EncodeRgbPng(image, kScreenPixelsPerMetre * scale);
}

} // namespace kvantolab
