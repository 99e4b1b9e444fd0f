// Each member of the window that holds a control, bound to the control by its name in the layout.
// The checks below hold the binding to the layout when either changes: every bound name is a
// control of the member's kind, none is bound twice, and every control a handler reaches (the
// group panels and each control that takes the focus) has its member.
#include "ui/control_slots.h"

#include "layout/expanded_rows.h"
#include "layout/focus_rules.h"
#include "ui/form1.h"
#include "ui/legend_table.h"
#include "ui/widgets/check_box.h"
#include "ui/widgets/drop_down_list.h"
#include "ui/widgets/entry_field.h"
#include "ui/widgets/label.h"
#include "ui/widgets/panel.h"
#include "ui/widgets/radio_group.h"

#include <QPushButton>

#include <array>
#include <optional>
#include <variant>

namespace kvantolab {

namespace {

using ControlSlot = std::variant<TPanel * TForm1::*, TLabel * TForm1::*, TEntryField * TForm1::*,
                                 TDropDownList * TForm1::*, TCheckBox * TForm1::*,
                                 TRadioGroup * TForm1::*, QPushButton * TForm1::*>;

// Pairs a layout name with a pointer to a member of TForm1. The variant's active alternative
// records the member's control type: the compile-time checks compare it with the layout, and
// BindControl takes its cast from it.
struct ControlBinding {
    std::string_view name;
    ControlSlot slot;
};

// One binding for each control member of TForm1.
constexpr std::array<ControlBinding, 35> kBindings{{
    {"P_ut", &TForm1::P_ut},           {"P_abtast", &TForm1::P_abtast},
    {"P_ad", &TForm1::P_ad},           {"P_wahl", &TForm1::P_wahl},
    {"P_tmin", &TForm1::P_tmin},       {"P_tmax", &TForm1::P_tmax},
    {"B_ende", &TForm1::B_ende},       {"E_u0", &TForm1::E_u0},
    {"E_us", &TForm1::E_us},           {"E_f", &TForm1::E_f},
    {"E_phi", &TForm1::E_phi},         {"CB_tmax", &TForm1::CB_tmax},
    {"RG_unibip", &TForm1::RG_unibip}, {"E_umax", &TForm1::E_umax},
    {"L_umin", &TForm1::L_umin},       {"P_ueber", &TForm1::P_ueber},
    {"L_aufl", &TForm1::L_aufl},       {"CB_nbit", &TForm1::CB_nbit},
    {"CB_n", &TForm1::CB_n},           {"L_stufe", &TForm1::L_stufe},
    {"L_duq", &TForm1::L_duq},         {"CB_1", &TForm1::CB_1},
    {"CB_2", &TForm1::CB_2},           {"CB_3", &TForm1::CB_3},
    {"CB_4", &TForm1::CB_4},           {"CB_quant1", &TForm1::CB_quant1},
    {"CB_quant2", &TForm1::CB_quant2}, {"CB_tabt", &TForm1::CB_tabt},
    {"CB_udisk", &TForm1::CB_udisk},   {"L_qrast", &TForm1::L_qrast},
    {"L_ueff", &TForm1::L_ueff},       {"L_uqeff", &TForm1::L_uqeff},
    {"L_sn1", &TForm1::L_sn1},         {"L_sn2", &TForm1::L_sn2},
    {"L_sn3", &TForm1::L_sn3},
}};

// The kind of the control named `name`, a row of the layout with the legends expanded.
constexpr std::optional<ControlKind> KindNamed(std::string_view name) {
    for (const ExpandedRow& expanded : kExpandedRows)
        if (name == expanded.row.name)
            return expanded.row.kind;
    return std::nullopt;
}

// Whether a member of the slot's type holds a control of `kind`.
constexpr bool HoldsKind(const ControlSlot& slot, ControlKind kind) {
    // Both panel kinds live in TPanel members, so the check cannot tell them apart. LegendPanels
    // has no member type and ends in false.
    switch (kind) {
    case ControlKind::GroupPanel:
    case ControlKind::Panel:
        return std::holds_alternative<TPanel * TForm1::*>(slot);
    case ControlKind::Label:
        return std::holds_alternative<TLabel * TForm1::*>(slot);
    case ControlKind::EntryField:
        return std::holds_alternative<TEntryField * TForm1::*>(slot);
    case ControlKind::DropDownList:
        return std::holds_alternative<TDropDownList * TForm1::*>(slot);
    case ControlKind::CheckBox:
        return std::holds_alternative<TCheckBox * TForm1::*>(slot);
    case ControlKind::RadioGroup:
        return std::holds_alternative<TRadioGroup * TForm1::*>(slot);
    case ControlKind::PushButton:
        return std::holds_alternative<QPushButton * TForm1::*>(slot);
    case ControlKind::LegendPanels:
        break;
    }
    return false;
}

// Counts instead of answering yes or no, so that the checks can demand exactly 1: 0 means a
// missing binding, 2 a duplicate.
constexpr int BindingsNamed(std::string_view name) {
    int count = 0;
    for (const ControlBinding& binding : kBindings)
        count += binding.name == name ? 1 : 0;
    return count;
}

// `kind` is tested for a value before it is dereferenced, so the order of the conditions matters.
// If the layout listed L_umin as an EntryField, HoldsKind would find a TLabel slot and the build
// would stop.
constexpr bool EveryBindingNamesItsKindOnce() {
    for (const ControlBinding& binding : kBindings) {
        const std::optional<ControlKind> kind = KindNamed(binding.name);
        if (!kind || !HoldsKind(binding.slot, *kind) || BindingsNamed(binding.name) != 1)
            return false;
    }
    return true;
}
static_assert(EveryBindingNamesItsKindOnce());

constexpr bool EveryReachedControlBound() {
    for (const ExpandedRow& expanded : kExpandedRows) {
        const ControlRow& row = expanded.row;
        const bool reached =
            row.kind == ControlKind::GroupPanel || (row.tab >= 0 && TakesFocus(row.kind));
        if (reached && BindingsNamed(row.name) != 1)
            return false;
    }
    return true;
}
static_assert(EveryReachedControlBound());

// Returns a pointer into the constant table, valid for the whole run, or null for a name without a
// binding.
constexpr const ControlSlot* SlotNamed(std::string_view name) {
    for (const ControlBinding& binding : kBindings)
        if (binding.name == name)
            return &binding.slot;
    return nullptr;
}

} // namespace

void BindControl(TForm1& form, std::string_view name, QWidget* control) {
    const ControlSlot* slot = SlotNamed(name);
    if (slot == nullptr)
        return;
    // The lambda is instantiated once per alternative. decltype(form.*member) is a reference to a
    // pointer, so the reference is removed before the pointer to get the control's class. The
    // static_cast checks nothing at run time: `control` must really be of the kind the layout
    // gives for `name`.
    std::visit(
        [&](auto member) {
            using Control = std::remove_pointer_t<std::remove_reference_t<decltype(form.*member)>>;
            form.*member = static_cast<Control*>(control);
        },
        *slot);
}

QWidget* BoundControl(const TForm1& form, std::string_view name) {
    const ControlSlot* slot = SlotNamed(name);
    if (slot == nullptr)
        return nullptr;
    return std::visit([&](auto member) -> QWidget* { return form.*member; }, *slot);
}

// `legend` must come from kLegends; for those the static_asserts prove that the box has one
// binding and that it is a TCheckBox member, so neither the dereference nor std::get can fail. The
// result is usable only after BindControl has set that member.
TCheckBox* LegendBox(const TForm1& form, const Legend& legend) {
    return form.*std::get<TCheckBox * TForm1::*>(*SlotNamed(legend.boxName));
}

} // namespace kvantolab
