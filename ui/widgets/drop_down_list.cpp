/*
 * Sets up a combo box that can be changed from code without signals and ignores the wheel while
 * unfocused.
 */
#include "ui/widgets/drop_down_list.h"

#include <QSignalBlocker>
#include <QWheelEvent>

namespace kvantolab {

TDropDownList::TDropDownList(QWidget* parent, const QString& name, const QRect& geometry,
                             const QStringList& items, int selected, int rowsShown)
    : QComboBox(parent) {
    setObjectName(name);
    setEditable(false);
    // StrongFocus leaves out focus by wheel, which would defeat the test in wheelEvent.
    setFocusPolicy(Qt::StrongFocus);
    setMaxVisibleItems(rowsShown);
    addItems(items);
    setCurrentIndex(selected);
    setGeometry(geometry);
}

void TDropDownList::selectQuietly(int item) {
    // Signals come back when the blocker goes out of scope.
    const QSignalBlocker blocker(this);
    setCurrentIndex(item);
}

void TDropDownList::wheelEvent(QWheelEvent* event) {
    if (hasFocus())
        QComboBox::wheelEvent(event);
    else
        event->ignore();
}

} // namespace kvantolab
