/*
 * Carries a list of shown controls over to the form's widgets. Each entry's name is looked up on
 * the form, and an entry without a widget is skipped. The properties the entry holds then go to
 * small helpers that cast the widget to the types they can serve, so a property that does not suit
 * the widget has no effect.
 */
#include "ui/shown_controls.h"

#include "layout/expanded_rows.h"
#include "plot/qt/qt_colour.h"
#include "ui/control_slots.h"
#include "ui/form1.h"
#include "ui/widgets/check_box.h"
#include "ui/widgets/drop_down_list.h"
#include "ui/widgets/entry_field.h"
#include "ui/widgets/label.h"
#include "ui/widgets/panel.h"
#include "ui/widgets/radio_group.h"

#include <QSignalBlocker>

#include <string_view>

namespace kvantolab {

namespace {

// The colour of a panel's layout row.
Rgb OwnColour(std::string_view name) {
    // A row without a colour and a name without a row both end in white.
    for (const ExpandedRow& expanded : ExpandedLayoutRows())
        if (name == expanded.row.name)
            return expanded.row.colour.value_or(kWhite);
    return kWhite;
}

void ShowText(QWidget* widget, const std::string& text) {
    const QString shown = QString::fromStdString(text);
    if (auto* label = qobject_cast<TLabel*>(widget))
        label->setCaption(shown);
    else if (auto* field = qobject_cast<TEntryField*>(widget))
        field->setTextIfChanged(shown);
    else if (auto* panel = qobject_cast<TPanel*>(widget))
        panel->setCaption(shown);
}

void ShowSelected(QWidget* widget, int item) {
    if (auto* list = qobject_cast<TDropDownList*>(widget)) {
        // Selecting the current item again is skipped for the list here; the radio group makes the
        // same test itself.
        if (list->currentIndex() != item)
            list->selectQuietly(item);
    } else if (auto* group = qobject_cast<TRadioGroup*>(widget)) {
        group->selectQuietly(item);
    }
}

void ShowChecked(QWidget* widget, bool checked) {
    auto* box = qobject_cast<TCheckBox*>(widget);
    if (box == nullptr || box->isChecked() == checked)
        return;
    // setChecked emits toggled just as a click does; blocked, it cannot start the handler that
    // answers the user.
    const QSignalBlocker blocker(box);
    box->setChecked(checked);
}

void ShowColour(QWidget* widget, const char* name, const ShownColour& colour) {
    // The colour is optional twice over: Show comes here only if the entry has one at all, and an
    // empty inner value brings back the panel's own colour from the layout.
    if (auto* panel = qobject_cast<TPanel*>(widget))
        panel->setColor(ToQColor(colour.value_or(OwnColour(name))));
}

void Show(QWidget* widget, const ShownControl& shown) {
    // An unset member leaves that property of the widget as it is, so an entry may hold only the
    // changes.
    if (shown.text)
        ShowText(widget, *shown.text);
    if (shown.visible)
        widget->setVisible(*shown.visible);
    if (shown.colour)
        ShowColour(widget, shown.name, *shown.colour);
    if (shown.place)
        widget->move(shown.place->x, shown.place->y);
    if (shown.selected)
        ShowSelected(widget, *shown.selected);
    if (shown.checked)
        ShowChecked(widget, *shown.checked);
}

} // namespace

void ShowControls(TForm1& form, std::span<const ShownControl> controls) {
    // If a control is listed twice, the later entry is applied last and wins where both set the
    // same property.
    for (const ShownControl& shown : controls)
        if (QWidget* widget = BoundControl(form, shown.name))
            Show(widget, shown);
}

} // namespace kvantolab
