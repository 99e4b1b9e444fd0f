#pragma once

// One control of the window's layout as plain data: what it is, where it lies, what it shows
// and where it stands in the tab order. Any front end can read the rows (layout/layout_rows.h);
// the desktop window builds its widgets from them (ui/layout_builder.h).

#include "model/entry_check.h"
#include "plot/colours.h"

#include <optional>

namespace kvantolab {

enum class ControlKind {
    GroupPanel,   // raised outer and lowered inner bevel
    Panel,        // one raised pixel
    Label,        // sizes itself to its text
    EntryField,   // 60 x 21
    DropDownList, // items from `items`
    CheckBox,
    RadioGroup, // the two items of `text`, separated by '\n'
    PushButton,
    LegendPanels, // the legend panels of the views (layout/legend_rows.h) take their place here
};

// The item texts of a list (layout/list_items.h).
enum class ListItems { None, TimeRange, BitCount, LevelCount };

// Left, top, width and height in pixels of the parent; a label's size follows its text.
struct Box {
    int x;
    int y;
    int width;
    int height;
};

struct ControlRow {
    const char* name;
    const char* parent; // "Form1" is the window
    ControlKind kind;
    Box box{};
    const char* text = ""; // caption or initial text, UTF-8
    std::optional<Rgb> colour{};
    int tab = -1;                      // position in the parent's tab order; -1 for none
    EntryField entry = EntryField::U0; // the entry rule of an entry field
    ListItems items = ListItems::None;
    int selected = 0;  // the selected item of a list or radio group
    int rowsShown = 0; // the rows an open list shows
};

// The name of the window itself, the parent of the top-level controls.
inline constexpr const char* kWindowName = "Form1";

// The window's client area, in which the controls lie; what reaches beyond it is cut off.
inline constexpr int kClientWidth = 1002;
inline constexpr int kClientHeight = 674;

} // namespace kvantolab
