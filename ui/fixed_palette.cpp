/*
 * Builds one light palette from a table of colours, role by role, and hands it to Qt. The table
 * gives each role one colour for the active and inactive groups and another for the disabled
 * group. The main window takes a variant that differs in a single role. Applying the palette goes
 * from the application to the listed control classes, in that order.
 */
#include "ui/fixed_palette.h"

#include <QApplication>

#include <iterator>

namespace kvantolab {

namespace {

// The classes of control a platform theme may give a palette of their own.
constexpr const char* kThemedClasses[] = {
    "QAbstractButton", "QToolButton",       "QCheckBox", "QRadioButton",
    "QHeaderView",     "QAbstractItemView", "QTabBar",   "QMessageBoxLabel",
    "QLabel",          "QGroupBox",         "QMenu",     "QMenuBar",
    "QTextEdit",       "QTextControl",      "QLineEdit", "QComboBox",
    "QTipLabel"};

// Colours are written 0xAARRGGBB. Text goes from black to grey 0xffbebebe when disabled.
struct RoleColours {
    QPalette::ColorRole role;
    QRgb enabled; // active and inactive
    QRgb disabled;
};

// Every role, in the light colours of the window's design.
constexpr RoleColours kColours[] = {
    {QPalette::WindowText, 0xff000000, 0xffbebebe},
    {QPalette::Button, 0xffefefef, 0xffefefef},
    {QPalette::Light, 0xffffffff, 0xffffffff},
    {QPalette::Midlight, 0xffcacaca, 0xffcacaca},
    {QPalette::Dark, 0xff9f9f9f, 0xffbebebe},
    {QPalette::Mid, 0xffb8b8b8, 0xffb8b8b8},
    {QPalette::Text, 0xff000000, 0xffbebebe},
    {QPalette::BrightText, 0xffffffff, 0xffffffff},
    {QPalette::ButtonText, 0xff000000, 0xffbebebe},
    {QPalette::Base, 0xffffffff, 0xffefefef},
    {QPalette::Window, 0xffefefef, 0xffefefef},
    {QPalette::Shadow, 0xff767676, 0xffb1b1b1},
    {QPalette::Highlight, 0xff308cc6, 0xff919191},
    {QPalette::HighlightedText, 0xffffffff, 0xffffffff},
    {QPalette::Link, 0xff0000ff, 0xff0000ff},
    {QPalette::LinkVisited, 0xffff00ff, 0xffff00ff},
    {QPalette::AlternateBase, 0xfff7f7f7, 0xfff7f7f7},
    {QPalette::NoRole, 0xff000000, 0xff000000},
    {QPalette::ToolTipBase, 0xffffffdc, 0xffffffdc},
    {QPalette::ToolTipText, 0xff000000, 0xff000000},
    {QPalette::PlaceholderText, 0x80000000, 0x80000000},
};
// Compares row counts only: a Qt with another number of roles stops the build, but a role listed
// twice in place of a missing one would still pass.
static_assert(std::size(kColours) == QPalette::NColorRoles);

} // namespace

QPalette FixedPalette() {
    QPalette palette;
    for (const RoleColours& colours : kColours) {
        // fromRgba keeps the alpha byte, so the placeholder text's 0x80 stays half transparent;
        // fromRgb would make it opaque.
        const QColor enabled = QColor::fromRgba(colours.enabled);
        palette.setColor(QPalette::Active, colours.role, enabled);
        palette.setColor(QPalette::Inactive, colours.role, enabled);
        palette.setColor(QPalette::Disabled, colours.role, QColor::fromRgba(colours.disabled));
    }
    return palette;
}

QPalette FixedWindowPalette() {
    QPalette palette = FixedPalette();
    // Without a group argument the colour goes to the active, inactive and disabled groups alike.
    palette.setColor(QPalette::Window, Qt::white);
    return palette;
}

void ApplyFixedPalette() {
    const QPalette palette = FixedPalette();
    // The application's palette first: setting it drops every class palette.
    QApplication::setPalette(palette);
    for (const char* className : kThemedClasses)
        QApplication::setPalette(palette, className);
}

} // namespace kvantolab
