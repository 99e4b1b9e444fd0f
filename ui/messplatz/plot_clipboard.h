#pragma once

class QWidget;

namespace kvantolab {

// Puts the picture of a plot of the Messplatz on the clipboard, at twice the screen's scale
// as "Diagramm kopieren" does.
void CopyPlotPicture(QWidget& plot);

} // namespace kvantolab
