#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

namespace kvantolab {

// The client size the Messplatz asks for: room for the spectrum at its own size.
inline constexpr QSize kMessplatzPreferredSize{800, 640};

// What a window manager's frame is taken to add before the window has been shown and its real
// frame is known: a title bar and thin borders.
inline constexpr QMargins kAssumedFrame{4, 30, 4, 4};

// Where the Messplatz opens: its outer rectangle, frame included, inside the screen's available
// area `available`. Beside the main window (outer rectangle `mainFrame`) when the area has room
// for it on the right; otherwise over the main window's diagram with its top-left corner on the
// main window's, so that the controls on the main window's right stay in view as far as the
// screen allows. `outer` is the preferred outer size; it is reduced to the available area but
// not below `minimum` (then the window starts at the area's top-left corner).
QRect MessplatzFrame(const QRect& available, const QRect& mainFrame, QSize outer, QSize minimum);

} // namespace kvantolab
