#pragma once

// The window's layout as data: one row per control, in creation order, read once by the
// builder (ui/layout_builder.h). Among siblings a later control lies above an earlier one;
// labels lie beneath every other child of their parent.

#include "model/entry_check.h"
#include "plot/colours.h"

#include <optional>
#include <span>
#include <variant>

class QPushButton;

namespace kvantolab {

class TForm1;
class TCheckBox;
class TDropDownList;
class TEntryField;
class TLabel;
class TPanel;
class TRadioGroup;

enum class ControlKind {
    GroupPanel,   // raised outer and lowered inner bevel
    Panel,        // one raised pixel
    Label,        // sizes itself to its text
    EntryField,   // 60 x 21
    DropDownList, // items from `items`
    CheckBox,
    RadioGroup, // the two items of `text`, separated by '\n'
    PushButton,
    LegendPanels, // the legend panels of the views (ui/legend_table.h), built here
};

enum class ListItems { None, TimeRange, BitCount, LevelCount };

// Left, top, width and height in pixels of the parent; a label's size follows its text.
struct Box {
    int x;
    int y;
    int width;
    int height;
};

// The member of the window that holds a control, when it has one.
using ControlSlot =
    std::variant<std::monostate, TPanel * TForm1::*, TLabel * TForm1::*, TEntryField * TForm1::*,
                 TDropDownList * TForm1::*, TCheckBox * TForm1::*, TRadioGroup * TForm1::*,
                 QPushButton * TForm1::*>;

struct ControlRow {
    const char* name;
    const char* parent; // "Form1" is the window
    ControlKind kind;
    Box box{};
    const char* text = ""; // caption or initial text, UTF-8
    std::optional<Rgb> colour{};
    int tab = -1; // position in the parent's tab order; -1 for none
    EntryField entry = EntryField::U0;
    ListItems items = ListItems::None;
    int selected = 0;
    int rowsShown = 0;
    ControlSlot slot{};
};

// Every control of the window but the diagram view, in creation order.
std::span<const ControlRow> LayoutRows();

} // namespace kvantolab
