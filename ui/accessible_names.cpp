#include "ui/accessible_names.h"

#include "ui/diagram_description.h"
#include "ui/diagram_view.h"
#include "ui/form1.h"
#include "ui/widgets/check_box.h"

#include <QLabel>
#include <QWidget>

namespace kvantolab {

namespace {

struct AccessibleName {
    const char* objectName;
    const char* name;
    // The label on the control's row. Qt on Linux names a list by its selected item and lets
    // screen readers name it through the label that points to it (its buddy); that label
    // carries the same name.
    const char* label = nullptr;
};

constexpr AccessibleName kNames[] = {
    {"E_u0", "Uo in V"},
    {"E_us", "Amplitude |Us| in V"},
    {"E_f", "Frequenz f in kHz"},
    {"E_phi", "Phase phi in Grad"},
    {"CB_tmax", "t max in ms", "Label19"},
    {"RG_unibip", "Polarität des Signals"},
    {"RG_unibip_item0", "Bipolares Signal"},
    {"RG_unibip_item1", "Unipolares Signal"},
    {"E_umax", "U max in V"},
    {"CB_nbit", "Auflösung N in Bit", "Label17"},
    {"CB_n", "Anzahl n der Signalwerte", "Label18"},
    {"CB_1", "Wertkontinuierliches, zeitkontinuierliches Signal U(t)"},
    {"CB_2", "Wertdiskretes, zeitkontinuierliches Signal U2(t)"},
    {"CB_3", "Wertkontinuierliches, zeitdiskretes Signal U1[n T_abt]"},
    {"CB_4", "Wertdiskretes, zeitdiskretes Signal U3[n T_abt]"},
    {"CB_quant1", "Fehler-Treppensignal Uq(t) durch Quantisierung"},
    {"CB_quant2", "Signal-Fehler U4(t) = U(t) - U2(t)"},
    {"CB_tabt", "Raster zur Zeit-Diskretisierung: Abtastzeitpunkte eintragen"},
    {"CB_udisk", "Raster der Signal-Quantisierung: Mögliche Signalwerte eintragen"},
    {"B_ende", "Beenden"},
};

} // namespace

void ApplyAccessibleNames(TForm1& form) {
    for (const AccessibleName& entry : kNames) {
        auto* widget = form.findChild<QWidget*>(QString::fromLatin1(entry.objectName));
        if (widget == nullptr)
            continue;
        const QString name = QString::fromUtf8(entry.name);
        widget->setAccessibleName(name);
        if (entry.label == nullptr)
            continue;
        if (auto* label = form.findChild<QLabel*>(QString::fromLatin1(entry.label))) {
            label->setBuddy(widget);
            label->setAccessibleName(name);
        }
    }
    KeepDiagramDescribed(form, *form.diagramView());
}

void KeepDiagramDescribed(TForm1& form, QWidget& diagram) {
    if (&diagram != &form)
        diagram.setAccessibleName(DiagramAccessibleName());
    auto describe = [&form, &diagram] {
        const GridSwitches grids{form.CB_udisk->isChecked(), form.CB_tabt->isChecked()};
        diagram.setAccessibleDescription(
            DiagramDescription(form.model(), form.model().Selection, grids));
    };
    describe();
    QObject::connect(&form, &TForm1::redrawn, &diagram, describe);
}

} // namespace kvantolab
