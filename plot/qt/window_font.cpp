/*
 * Picks the window's font from the first source that has it, fixes its size and style, and works
 * out where the baseline lies in a text cell. TextCellAscent reads the ascent from the font's own
 * tables and falls back on Qt's metrics when they cannot be used. QtCanvasCache and QtGlyphSource
 * subtract Qt's ascent from its result to get the row at which they place a text.
 */
#include "plot/qt/window_font.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QRawFont>
#include <QString>
#include <QStringList>

namespace kvantolab {

namespace {

constexpr int kWindowFontPixels = 11;
const char* const kFamily = "Tahoma";
const char* const kWineTahoma = "/usr/share/wine/fonts/tahoma.ttf";

QString TahomaFamily() {
    if (QFontDatabase::hasFamily(kFamily))
        return kFamily;
    const int id = QFontDatabase::addApplicationFont(kWineTahoma);
    if (id < 0)
        return {};
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    return families.isEmpty() ? QString() : families.first();
}

int BigEndian16(const QByteArray& table, int offset) {
    return (static_cast<unsigned char>(table[offset]) << 8) |
           static_cast<unsigned char>(table[offset + 1]);
}

} // namespace

QFont LoadWindowFont() {
    const QString family = TahomaFamily();
    QFont font;
    if (family.isEmpty()) {
        font.setFamily(QStringLiteral("Sans Serif"));
        font.setStyleHint(QFont::SansSerif);
    } else {
        font.setFamily(family);
    }
    font.setPixelSize(kWindowFontPixels);
    font.setWeight(QFont::Normal);
    font.setStyle(QFont::StyleNormal);
    // The design widths of the glyphs, as the layout was measured with, whatever hinting the
    // desktop asks for.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

int TextCellAscent(const QFont& font) {
    // usWinAscent of the OS/2 table at byte 74, unitsPerEm of the head table at byte 18.
    const QRawFont raw = QRawFont::fromFont(font);
    const QByteArray os2 = raw.fontTable("OS/2");
    const QByteArray head = raw.fontTable("head");
    // A font sized in points reports a pixel size of -1, so the resolved size is asked for
    // instead.
    const int pixels = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    if (os2.size() >= 76 && head.size() >= 20) {
        const int winAscent = BigEndian16(os2, 74);
        const int unitsPerEm = BigEndian16(head, 18);
        // Half the divisor is added to round to the nearest row: 2000 of 2048 units at 11 pixels
        // give 23024 / 2048 = 11, where plain division would give 10.
        if (unitsPerEm > 0 && winAscent > 0)
            return (winAscent * pixels + unitsPerEm / 2) / unitsPerEm;
    }
    return QFontMetrics(font).ascent();
}

} // namespace kvantolab
