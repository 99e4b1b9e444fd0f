#pragma once

#include "model/admissible_values.h"

#include <QStringList>

namespace kvantolab {

// Item texts of the time-range list, in milliseconds.
inline QStringList TimeRangeItemTexts() {
    return {QStringLiteral("  0.5"), QStringLiteral("   1"), QStringLiteral("   2"),
            QStringLiteral("   3"),  QStringLiteral("   4"), QStringLiteral("   5"),
            QStringLiteral("   6"),  QStringLiteral("   7"), QStringLiteral("   8"),
            QStringLiteral("   9"),  QStringLiteral("  10")};
}

// Item texts of the bit-count list, one per admissible resolution.
inline QStringList BitCountItemTexts() {
    return {QStringLiteral("   2 Bit"), QStringLiteral("   3 Bit"), QStringLiteral("   4 Bit"),
            QStringLiteral("   5 Bit"), QStringLiteral("   6 Bit"), QStringLiteral("   7 Bit"),
            QStringLiteral("   8 Bit"), QStringLiteral(" 10 Bit"),  QStringLiteral(" 12 Bit"),
            QStringLiteral(" 16 Bit"),  QStringLiteral(" 20 Bit"),  QStringLiteral(" 24 Bit")};
}

// Item texts of the level-count list (points separate thousands).
inline QStringList LevelCountItemTexts() {
    return {QStringLiteral("               4 "), QStringLiteral("               8"),
            QStringLiteral("              16"),  QStringLiteral("              32"),
            QStringLiteral("              64"),  QStringLiteral("            128"),
            QStringLiteral("            256"),   QStringLiteral("         1.024"),
            QStringLiteral("         4.096"),    QStringLiteral("       65.536"),
            QStringLiteral("  1.048.576"),       QStringLiteral("16.777.216")};
}

} // namespace kvantolab
