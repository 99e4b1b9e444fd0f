#include "figures/png_encoder.h"

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <vector>

namespace kvantolab {

namespace {

constexpr int kFastestZlibLevel = 1;

void AppendToByteArray(png_structp png, png_bytep data, png_size_t size) {
    static_cast<QByteArray*>(png_get_io_ptr(png))
        ->append(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

void NothingToFlush(png_structp) {}

// The whole file through libpng. Only plain data lives in this frame, so that libpng's long
// jump out of an error leaves nothing behind to destroy. False when libpng reports an error.
bool WritePng(png_structp png, png_infop info, const QImage& image, png_bytepp rows,
              int pixelsPerMetre) {
    if (setjmp(png_jmpbuf(png)) != 0)
        return false;
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width()),
                 static_cast<png_uint_32>(image.height()), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_pHYs(png, info, static_cast<png_uint_32>(pixelsPerMetre),
                 static_cast<png_uint_32>(pixelsPerMetre), PNG_RESOLUTION_METER);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB | PNG_FILTER_UP);
    png_set_compression_level(png, kFastestZlibLevel);
    png_write_info(png, info);
    // The image's 32-bit pixels are blue, green, red and an unused byte in a little-endian memory.
    png_set_bgr(png);
    png_set_filler(png, 0, PNG_FILLER_AFTER);
    // Up for a row that repeats the row above, Sub otherwise: the choice libpng's own trial of
    // both filters would make for nearly every row, without its cost. The first row keeps both
    // filters selected, since libpng keeps the row above only for filters chosen at its start.
    const std::size_t rowBytes = static_cast<std::size_t>(image.width()) * 4;
    for (int y = 0; y < image.height(); ++y) {
        if (y > 0) {
            const bool repeats = std::memcmp(rows[y], rows[y - 1], rowBytes) == 0;
            png_set_filter(png, PNG_FILTER_TYPE_BASE, repeats ? PNG_FILTER_UP : PNG_FILTER_SUB);
        }
        png_write_row(png, rows[y]);
    }
    png_write_end(png, info);
    return true;
}

} // namespace

QByteArray EncodeRgbPng(const QImage& image, int pixelsPerMetre) {
    const QImage rgb = image.format() == QImage::Format_RGB32
                           ? image
                           : image.convertToFormat(QImage::Format_RGB32);
    std::vector<png_bytep> rows(static_cast<std::size_t>(rgb.height()));
    for (int y = 0; y < rgb.height(); ++y)
        rows[static_cast<std::size_t>(y)] = const_cast<png_bytep>(rgb.constScanLine(y));

    QByteArray file;
    file.reserve(qsizetype{rgb.width()} * rgb.height() / 16 + 1024);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png == nullptr)
        return {};
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &file, AppendToByteArray, NothingToFlush);
    const bool written = info != nullptr && WritePng(png, info, rgb, rows.data(), pixelsPerMetre);
    png_destroy_write_struct(&png, &info);
    return written ? file : QByteArray();
}

} // namespace kvantolab
