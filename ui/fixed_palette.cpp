#include "ui/fixed_palette.h"

#include <QApplication>
#include <QStyle>

namespace kvantolab {

namespace {

// The classes of control a platform theme may give a palette of their own.
constexpr const char* kThemedClasses[] = {
    "QAbstractButton", "QToolButton",       "QCheckBox", "QRadioButton",
    "QHeaderView",     "QAbstractItemView", "QTabBar",   "QMessageBoxLabel",
    "QLabel",          "QGroupBox",         "QMenu",     "QMenuBar",
    "QTextEdit",       "QTextControl",      "QLineEdit", "QComboBox",
    "QTipLabel"};

} // namespace

QPalette FixedPalette(const QStyle& style) {
    const QPalette design = style.standardPalette();
    QPalette fixed = design;
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto g = static_cast<QPalette::ColorGroup>(group);
            const auto r = static_cast<QPalette::ColorRole>(role);
            fixed.setBrush(g, r, design.brush(g, r));
        }
    }
    return fixed;
}

QPalette FixedWindowPalette(const QStyle& style) {
    QPalette palette = FixedPalette(style);
    palette.setColor(QPalette::Window, Qt::white);
    return palette;
}

void ApplyFixedPalette(const QStyle& style) {
    const QPalette palette = FixedPalette(style);
    QApplication::setPalette(palette);
    for (const char* className : kThemedClasses)
        QApplication::setPalette(palette, className);
}

} // namespace kvantolab
