#pragma once

#include <QFont>

namespace kvantolab {

// The font of the window and of its drawing surface: Tahoma, regular, 11 pixels. Taken from the
// system when it has Tahoma, else from the copy that fonts-wine installs, else a plain sans face
// of the same size. Needs a QGuiApplication.
QFont LoadWindowFont();

// Rows from the top of a text cell to the baseline. The cell is measured the way the window's
// own toolkit measures it, from the font's Windows ascent (11 rows of the 13-row cell for
// Tahoma at 11 pixels); QFontMetrics may report less for fonts that ask for typographic metrics.
int TextCellAscent(const QFont& font);

} // namespace kvantolab
