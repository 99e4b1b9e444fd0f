/*
 * Encodes a text with libqrencode and paints its dark modules as black squares on a white image
 * that includes the quiet zone.
 */
#include "export/qr_picture.h"

#include <qrencode.h>

#include <memory>

namespace kvantolab {

std::optional<QImage> QrCodeImage(const std::string& text) {
    // Version 0 lets the library pick the smallest symbol that fits; the deleter frees the code on
    // every return after success.
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeString8bit(text.c_str(), 0, QR_ECLEVEL_M), &QRcode_free);
    if (!code)
        return std::nullopt;
    // The quiet zone counts on both sides: a code 21 modules wide gives 21 + 8 = 29 modules, so
    // 290 pixels.
    const int modules = code->width + 2 * kQrQuietModules;
    QImage image(modules * kQrModulePixels, modules * kQrModulePixels, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int y = 0; y < code->width; ++y)
        for (int x = 0; x < code->width; ++x) {
            // Bit 0 of each byte: the module is dark.
            if ((code->data[y * code->width + x] & 1) == 0)
                continue;
            const int left = (x + kQrQuietModules) * kQrModulePixels;
            const int top = (y + kQrQuietModules) * kQrModulePixels;
            for (int row = top; row < top + kQrModulePixels; ++row) {
                auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
                for (int column = left; column < left + kQrModulePixels; ++column)
                    line[column] = qRgb(0, 0, 0);
            }
        }
    return image;
}

} // namespace kvantolab
