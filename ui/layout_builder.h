#pragma once

namespace kvantolab {

class TForm1;

// Builds every control of the window from the layout rows with the legends expanded
// (layout/expanded_rows.h), in creation order, and sets the window's members that name them.
// Building raises no handler.
void BuildLayout(TForm1& form);

} // namespace kvantolab
