#include "ui/accessible_names.h"

#include "ui/diagram_description.h"
#include "ui/form1.h"
#include "ui/widgets/check_box.h"

#include <QWidget>

namespace kvantolab {

namespace {

struct AccessibleName {
    const char* objectName;
    const char* name;
};

constexpr AccessibleName kNames[] = {
    {"E_u0", "Uo in V"},
    {"E_us", "Amplitude |Us| in V"},
    {"E_f", "Frequenz f in kHz"},
    {"E_phi", "Phase phi in Grad"},
    {"CB_tmax", "t max in ms"},
    {"RG_unibip", "Polarität des Signals"},
    {"RG_unibip_item0", "Bipolares Signal"},
    {"RG_unibip_item1", "Unipolares Signal"},
    {"E_umax", "U max in V"},
    {"CB_nbit", "Auflösung N in Bit"},
    {"CB_n", "Anzahl n der Signalwerte"},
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
    for (const AccessibleName& entry : kNames)
        if (auto* widget = form.findChild<QWidget*>(QString::fromLatin1(entry.objectName)))
            widget->setAccessibleName(QString::fromUtf8(entry.name));
    KeepDiagramDescribed(form, form);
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
