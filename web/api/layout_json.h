#pragma once

// What the page builds its window from, as JSON: the layout rows with the legends expanded
// (layout/expanded_rows.h), the order of their groups (layout/control_groups.h) and the focus
// rules (layout/focus_rules.h).

#include "web/api/json.h"

namespace kvantolab::web {

// The rows: name, parent, kind, x, y, width, height, text, colour, textColour, tab, selected (a
// legend box: its view's bit), accessibleName (null for none), itemNames (a radio group's
// buttons' accessible names), items, keyboard (an entry field's keypad, null for other rows),
// viewBit (a legend box's, 0 for other rows), group (the name of its group, null for a frame).
Json LayoutRows();

// The names of the groups in the order a narrow screen shows them one under another.
Json GroupOrder();

// {"ring": [...], "pressTakers": [...], "enterMovesAsTab": true}
Json FocusRules();

} // namespace kvantolab::web
