/*
 * Builds a PNG file in memory from a QImage. EncodeRgbPng converts the pixels, then appends the
 * signature and the chunks IHDR, pHYs, IDAT and IEND in this order; AppendChunk frames each with
 * its length and checksum. The pixels pass through FilteredRows first, which turns repeated rows
 * and runs of one colour into zeros that the fastest zlib level packs well.
 */
#include "export/png_encoder.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace kvantolab {

namespace {

constexpr int kFastestZlibLevel = 1;
constexpr char kFilterSub = 1;
constexpr char kFilterUp = 2;

// Holds for each byte value the effect of eight CRC steps, so that Crc32 handles a byte per
// lookup. For n = 128, seven shifts leave 1 and the eighth step gives 0xedb88320.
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

// Shifting makes the byte order independent of the machine: 3780 is 0x0ec4 and becomes 00 00 0e
// c4.
void AppendBigEndian(QByteArray& out, std::uint32_t value) {
    out.append(static_cast<char>(value >> 24));
    out.append(static_cast<char>(value >> 16));
    out.append(static_cast<char>(value >> 8));
    out.append(static_cast<char>(value));
}

// One chunk: length, type, data and the CRC of type and data.
void AppendChunk(QByteArray& out, const char* type, const char* data, qsizetype size) {
    AppendBigEndian(out, static_cast<std::uint32_t>(size));
    // Taken after the length, which the CRC must leave out; an offset also survives a reallocation
    // by the appends, as a pointer would not.
    const qsizetype start = out.size();
    out.append(type, 4);
    out.append(data, size);
    AppendBigEndian(out, Crc32(out.constData() + start, static_cast<std::size_t>(size) + 4));
}

// The rows as PNG filters them: a filter byte, then three bytes per pixel.
QByteArray FilteredRows(const QImage& image) {
    const int width = image.width();
    const qsizetype rowBytes = 1 + 3 * qsizetype{width};
    QByteArray rows(rowBytes * image.height(), Qt::Uninitialized);
    char* out = rows.data();
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        // A difference in the unused fourth byte of a pixel merely selects Sub, which is right for
        // any row.
        if (y > 0 && std::memcmp(line, image.constScanLine(y - 1),
                                 static_cast<std::size_t>(width) * sizeof(QRgb)) == 0) {
            *out++ = kFilterUp;
            std::memset(out, 0, static_cast<std::size_t>(rowBytes - 1));
            out += rowBytes - 1;
            continue;
        }
        *out++ = kFilterSub;
        // The first pixel has no left neighbour and is stored as its difference from 0.
        // Differences wrap modulo 256: from 250 to 4 is -246, stored as 10, and 250 + 10 gives 4
        // again.
        QRgb left = 0;
        for (int x = 0; x < width; ++x) {
            const QRgb p = line[x];
            *out++ = static_cast<char>(qRed(p) - qRed(left));
            *out++ = static_cast<char>(qGreen(p) - qGreen(left));
            *out++ = static_cast<char>(qBlue(p) - qBlue(left));
            left = p;
        }
    }
    return rows;
}

} // namespace

QByteArray EncodeRgbPng(const QImage& source, int pixelsPerMetre) {
    // FilteredRows reads each row as QRgb values, so it needs this 32-bit format.
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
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

    // qCompress puts the length in front of the zlib stream; the stream itself is what PNG wants.
    const QByteArray packed = qCompress(FilteredRows(image), kFastestZlibLevel);
    AppendChunk(png, "IDAT", packed.constData() + 4, packed.size() - 4);
    AppendChunk(png, "IEND", nullptr, 0);
    return png;
}

} // namespace kvantolab
