#pragma once

// The window's side of the window state (layout/window_state.h): each shown control set on the
// widget that the window's member of its name holds.

#include "layout/window_state.h"

#include <span>

namespace kvantolab {

class TForm1;

// Sets what each control shows, in order. A control is set only where it changes; a list, the
// radio group or a check box is set without running its handler.
void ShowControls(TForm1& form, std::span<const ShownControl> controls);

} // namespace kvantolab
