#pragma once

// The members of the window that hold its controls, keyed by the controls' names in the layout
// (layout/layout_rows.h, layout/legend_rows.h).

#include <string_view>

class QWidget;

namespace kvantolab {

class TForm1;

// Sets the member of `form` that holds the control named `name` to `control`; a control
// without a member (most labels, the bevel panels) is left alone.
void BindControl(TForm1& form, std::string_view name, QWidget* control);

// The control that the member of `form` bound to `name` holds; nullptr for a name without a
// member.
QWidget* BoundControl(const TForm1& form, std::string_view name);

} // namespace kvantolab
