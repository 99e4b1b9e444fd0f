/*
 * Turns the table of layout rows into the window's widgets. BuildLayout feeds the expanded rows
 * one by one to a Builder, which looks up the parent by name, creates the widget for the row's
 * kind, remembers it under its own name for later rows and binds it to the form. A parent's row
 * must therefore come before its children's. Once the rows are built, a final pass pushes the
 * labels below their siblings, which needs the complete set of children.
 */
#include "ui/layout_builder.h"

#include "layout/expanded_rows.h"
#include "layout/list_items.h"
#include "plot/qt/panel_face.h"
#include "plot/qt/qt_colour.h"
#include "ui/control_slots.h"
#include "ui/form1.h"
#include "ui/widgets/check_box.h"
#include "ui/widgets/drop_down_list.h"
#include "ui/widgets/entry_field.h"
#include "ui/widgets/label.h"
#include "ui/widgets/panel.h"
#include "ui/widgets/radio_group.h"

#include <QPushButton>

#include <map>
#include <string>

namespace kvantolab {

namespace {

QString Utf8(const char* text) {
    return QString::fromUtf8(text);
}

QRect Rect(Box box) {
    return {box.x, box.y, box.width, box.height};
}

QStringList ItemsOf(ListItems items) {
    QStringList texts;
    for (const char* text : ListItemTexts(items))
        texts << Utf8(text);
    return texts;
}

// Changes one role in a copy of the palette, so the widget's other colours stay. Qt passes the set
// role on to children without a colour of their own, so colouring a panel also colours what it
// holds.
void SetTextColor(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    widget->setPalette(palette);
}

// A list shows its colour plainly: Fusion would shade the face.
void SetListColour(QWidget* list, const QColor& colour) {
    QPalette palette = list->palette();
    palette.setColor(QPalette::Base, colour);
    palette.setColor(QPalette::Button, colour);
    list->setPalette(palette);
    list->setStyleSheet(QStringLiteral("QComboBox { background-color: rgb(%1, %2, %3); }")
                            .arg(colour.red())
                            .arg(colour.green())
                            .arg(colour.blue()));
}

// Labels lie beneath every other child of their parent, in their own creation order.
void LowerLabels(QWidget* parent) {
    const auto labels = parent->findChildren<TLabel*>(Qt::FindDirectChildrenOnly);
    // lower() puts a widget at the very bottom, so the labels go from last to first: with A, B, C
    // created in that order, C, B, A are lowered and A ends lowest, C highest of the three.
    for (qsizetype i = labels.size(); i-- > 0;)
        labels[i]->lower();
}

class Builder {
public:
    explicit Builder(TForm1& form) : form_(form) { named_["Form1"] = &form; }

    void Build(const ExpandedRow& expanded) {
        const ControlRow& row = expanded.row;
        // at() throws std::out_of_range for a parent that no earlier row has built.
        QWidget* parent = named_.at(row.parent);
        QWidget* widget = Create(parent, Utf8(row.name), row);
        // A legend's heading and box take their colour from their panel.
        if (expanded.legend != nullptr && row.kind == ControlKind::Panel)
            SetTextColor(widget, ToQColor(expanded.legend->textColour));
        named_[row.name] = widget;
        BindControl(form_, row.name, widget);
    }

    void Finish() {
        // The window itself is in the map as "Form1", so its direct labels are lowered too.
        for (const auto& [name, widget] : named_)
            LowerLabels(widget);
    }

private:
    static QWidget* Create(QWidget* parent, const QString& name, const ControlRow& row) {
        const QString text = Utf8(row.text);
        const QRect rect = Rect(row.box);
        switch (row.kind) {
        case ControlKind::GroupPanel:
        case ControlKind::Panel: {
            auto* panel = new TPanel(parent, name, rect, ToQColor(row.colour.value_or(kWhite)),
                                     row.kind == ControlKind::GroupPanel ? PanelBevel::Group
                                                                         : PanelBevel::Raised);
            if (!text.isEmpty())
                panel->setCaption(text);
            return panel;
        }
        case ControlKind::Label:
            return new TLabel(parent, name, rect.topLeft(), text);
        case ControlKind::EntryField:
            return new TEntryField(parent, name, rect.topLeft(), text, row.entry);
        case ControlKind::DropDownList: {
            auto* list = new TDropDownList(parent, name, rect, ItemsOf(row.items), row.selected,
                                           row.rowsShown);
            if (row.colour)
                SetListColour(list, ToQColor(*row.colour));
            return list;
        }
        case ControlKind::CheckBox:
            return new TCheckBox(parent, name, rect, text);
        case ControlKind::RadioGroup:
            return new TRadioGroup(parent, name, rect, text.split(QLatin1Char('\n')), row.selected);
        // A push button leaves the switch and is made below; as a plain Qt class its constructor
        // takes neither name nor rectangle, so both are set afterwards.
        case ControlKind::PushButton:
        case ControlKind::LegendPanels:
            break;
        }
        auto* button = new QPushButton(text, parent);
        button->setObjectName(name);
        button->setGeometry(rect);
        button->setFocusPolicy(Qt::StrongFocus);
        // Enter on the focused button presses it, as Space does.
        button->setAutoDefault(true);
        return button;
    }

    TForm1& form_;
    // Widgets by row name, without owning them: their Qt parents do.
    std::map<std::string, QWidget*> named_;
};

} // namespace

void BuildLayout(TForm1& form) {
    Builder builder(form);
    for (const ExpandedRow& row : ExpandedLayoutRows())
        builder.Build(row);
    builder.Finish();
}

} // namespace kvantolab
