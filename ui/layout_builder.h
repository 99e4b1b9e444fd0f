#pragma once

#include <QWidget>

#include <vector>

namespace kvantolab {

class TForm1;

// Builds every control of the window from the layout table and the legend table, in creation
// order, and sets the window's members that name them. Building raises no handler. Returns the
// controls that take the focus, in the order of the window's tab ring: the tab positions of
// each parent's children, depth first (the radio group stands for its selected button).
std::vector<QWidget*> BuildLayout(TForm1& form);

} // namespace kvantolab
