#pragma once

class QWidget;

namespace kvantolab {

class TForm1;

// Gives every control of the window that takes the focus a German accessible name that says
// what it is, taken from its label, and keeps the diagram described (see KeepDiagramDescribed)
// on the window itself.
void ApplyAccessibleNames(TForm1& form);

// Gives `diagram` the diagram's accessible description and renews it after every redraw of
// `form`. A diagram other than the window gets the diagram's accessible name as well; the
// window keeps its title as its name.
void KeepDiagramDescribed(TForm1& form, QWidget& diagram);

} // namespace kvantolab
