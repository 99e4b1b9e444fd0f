#include "figures/png_encoder.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

namespace kvantolab {

namespace {

constexpr int kFastestZlibLevel = 1;
constexpr char kFilterSub = 1;
constexpr char kFilterUp = 2;

std::array<std::uint32_t, 256> CrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) != 0 ? 0xedb88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

std::uint32_t Crc32(const char* data, std::size_t size) {
    static const std::array<std::uint32_t, 256> table = CrcTable();
    std::uint32_t c = 0xffffffffu;
    for (std::size_t i = 0; i < size; ++i)
        c = table[(c ^ static_cast<std::uint8_t>(data[i])) & 0xff] ^ (c >> 8);
    return c ^ 0xffffffffu;
}

void AppendBigEndian(QByteArray& out, std::uint32_t value) {
    out.append(static_cast<char>(value >> 24));
    out.append(static_cast<char>(value >> 16));
    out.append(static_cast<char>(value >> 8));
    out.append(static_cast<char>(value));
}

// One chunk: length, type, data and the CRC of type and data.
void AppendChunk(QByteArray& out, const char* type, const char* data, qsizetype size) {
    AppendBigEndian(out, static_cast<std::uint32_t>(size));
    const qsizetype start = out.size();
    out.append(type, 4);
    out.append(data, size);
    AppendBigEndian(out, Crc32(out.constData() + start, static_cast<std::size_t>(size) + 4));
}

// Filters the rows in the image's own memory: row y becomes a filter byte and three bytes per
// pixel at y * (1 + 3 * width), which never runs ahead of the pixels still to be read (each pixel
// is read before its bytes are written, and a filtered row is shorter than a row of pixels).
// The row above is kept aside for the comparison, since its pixels are overwritten by then.
// Returns the size of the filtered rows.
qsizetype FilterInPlace(QImage& image) {
    const int width = image.width();
    const std::size_t rowPixels = static_cast<std::size_t>(width);
    std::vector<QRgb> above(rowPixels);
    std::vector<QRgb> current(rowPixels);
    uchar* const bits = image.bits();
    uchar* out = bits;
    for (int y = 0; y < image.height(); ++y) {
        std::memcpy(current.data(), image.constScanLine(y), rowPixels * sizeof(QRgb));
        if (y > 0 && current == above) {
            *out++ = kFilterUp;
            std::memset(out, 0, 3 * rowPixels);
            out += 3 * rowPixels;
            continue;
        }
        *out++ = kFilterSub;
        QRgb left = 0;
        for (const QRgb p : current) {
            *out++ = static_cast<uchar>(qRed(p) - qRed(left));
            *out++ = static_cast<uchar>(qGreen(p) - qGreen(left));
            *out++ = static_cast<uchar>(qBlue(p) - qBlue(left));
            left = p;
        }
        above.swap(current);
    }
    return out - bits;
}

} // namespace

QByteArray EncodeRgbPng(QImage image, int pixelsPerMetre) {
    if (image.format() != QImage::Format_RGB32)
        image.convertTo(QImage::Format_RGB32);
    QByteArray png("\x89PNG\r\n\x1a\n", 8);

    QByteArray header;
    AppendBigEndian(header, static_cast<std::uint32_t>(image.width()));
    AppendBigEndian(header, static_cast<std::uint32_t>(image.height()));
    header.append("\x08\x02\x00\x00\x00",
                  5); // 8 bits, RGB, deflate, adaptive filters, no interlace
    AppendChunk(png, "IHDR", header.constData(), header.size());

    QByteArray density;
    AppendBigEndian(density, static_cast<std::uint32_t>(pixelsPerMetre));
    AppendBigEndian(density, static_cast<std::uint32_t>(pixelsPerMetre));
    density.append('\x01'); // per metre
    AppendChunk(png, "pHYs", density.constData(), density.size());

    const qsizetype filtered = FilterInPlace(image);
    // qCompress puts the length in front of the zlib stream; the stream itself is what PNG wants.
    const QByteArray packed = qCompress(image.constBits(), filtered, kFastestZlibLevel);
    AppendChunk(png, "IDAT", packed.constData() + 4, packed.size() - 4);
    AppendChunk(png, "IEND", nullptr, 0);
    return png;
}

} // namespace kvantolab
