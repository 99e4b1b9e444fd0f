#pragma once

#include <QPalette>

class QStyle;

namespace kvantolab {

// The window's colours are part of its design, whatever the desktop's palette: the light
// palette of `style` with every colour role of every group set explicitly, so that nothing of
// a dark or coloured desktop palette shows through.
QPalette FixedPalette(const QStyle& style);

// The same with the white client area of the main window.
QPalette FixedWindowPalette(const QStyle& style);

// Makes the fixed palette the application's palette and the palette of every class of control
// a platform theme may colour on its own (buttons, check boxes, fields, lists, menus, message
// texts ...), so menus and message boxes keep it as well.
void ApplyFixedPalette(const QStyle& style);

} // namespace kvantolab
