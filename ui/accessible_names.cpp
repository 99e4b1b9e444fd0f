/*
 * Sets the names and descriptions that assistive technology reads, from the layout's tables, and
 * ties the diagram's description to the form's redraw signal.
 */
#include "ui/accessible_names.h"

#include "layout/accessible_names.h"
#include "ui/diagram_view.h"
#include "ui/form1.h"
#include "ui/legend_table.h"
#include "ui/widgets/check_box.h"

#include <QLabel>
#include <QWidget>

namespace kvantolab {

void ApplyAccessibleNames(TForm1& form) {
    for (const AccessibleName& entry : kAccessibleNames) {
        // An entry that matches no child is skipped without a message, so a control's object name
        // and its table entry must change together.
        auto* widget = form.findChild<QWidget*>(QString::fromLatin1(entry.controlName));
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
    for (const Legend& legend : kLegends)
        LegendBox(form, legend)->setAccessibleName(QString::fromUtf8(legend.spokenName));
    KeepDiagramDescribed(form, *form.diagramView());
}

void KeepDiagramDescribed(TForm1& form, QWidget& diagram) {
    if (&diagram != &form)
        diagram.setAccessibleName(QString::fromUtf8(kDiagramAccessibleName));
    auto describe = [&form, &diagram] {
        diagram.setAccessibleDescription(QString::fromStdString(form.shownState().description));
    };
    // Fills the description at once; the signal renews it only from the next redraw on.
    describe();
    // With the diagram as context object, Qt drops the connection when the diagram is destroyed,
    // so the captured reference is not used after that.
    QObject::connect(&form, &TForm1::redrawn, &diagram, describe);
}

} // namespace kvantolab
