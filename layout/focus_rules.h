#pragma once

// How the focus moves through the window, as data both front ends follow: the tab ring, which
// controls a press gives the focus to, and Enter in an entry field.

#include "layout/control_row.h"

#include <vector>

namespace kvantolab {

// The controls that take the focus: entry fields, lists, check boxes, the radio group's buttons
// and the push button. Labels and panels never take it, neither by Tab nor by a press.
constexpr bool TakesFocus(ControlKind kind) {
    return kind == ControlKind::EntryField || kind == ControlKind::DropDownList ||
           kind == ControlKind::CheckBox || kind == ControlKind::RadioGroup ||
           kind == ControlKind::PushButton;
}

// Enter in an entry field moves the focus on as Tab does.
inline constexpr bool kEnterMovesAsTab = true;

// The tab ring by control names: the tab positions of each parent's children, depth first
// through the panels, from the window down. A radio group is one stop, taken by its selected
// button. Tab goes forwards, Shift+Tab backwards, both wrapping around and passing over a
// control that is hidden.
const std::vector<const char*>& TabRingNames();

// The controls that a press gives the focus to, in creation order (a radio group stands for
// its buttons).
const std::vector<const char*>& PressTakerNames();

} // namespace kvantolab
