#pragma once

// The QR code of a link as a picture, made by libqrencode: error correction level M, black
// modules of 10 x 10 pixels on white, with the quiet zone of 4 modules around them that a
// reader needs.

#include <QImage>

#include <optional>
#include <string>

namespace kvantolab {

inline constexpr int kQrModulePixels = 10;
inline constexpr int kQrQuietModules = 4;

// None when the text does not fit into a QR code.
std::optional<QImage> QrCodeImage(const std::string& text);

} // namespace kvantolab
