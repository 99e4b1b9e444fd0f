#pragma once

#include <QPalette>

namespace kvantolab {

// The window's colours are part of its design, whatever the desktop's palette: a light palette
// (Fusion's light colours) with every colour role of every group set explicitly, so that
// nothing of a dark or coloured desktop palette shows through. Fusion's own standard palette
// follows the desktop's, so it cannot serve.
QPalette FixedPalette();

// The same with the white client area of the main window.
QPalette FixedWindowPalette();

// Makes the fixed palette the application's palette and the palette of every class of control
// a platform theme may colour on its own (buttons, check boxes, fields, lists, menus, message
// texts ...), so menus and message boxes keep it as well.
void ApplyFixedPalette();

} // namespace kvantolab
