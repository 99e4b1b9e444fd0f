/*
 * Lays two option buttons in a drawn frame and turns their toggles into one signal per move of the
 * selection. The buttons share this widget as parent, so Qt's automatic exclusion unchecks one
 * when the other is checked.
 */
#include "ui/widgets/radio_group.h"

#include <QPainter>
#include <QSignalBlocker>

namespace kvantolab {

TRadioGroup::TRadioGroup(QWidget* parent, const QString& name, const QRect& geometry,
                         const QStringList& items, int selected)
    : QWidget(parent) {
    setObjectName(name);
    setGeometry(geometry);
    setFocusPolicy(Qt::NoFocus);
    // The two items share the height below the frame's top line.
    const int rowHeight = (geometry.height() - 8) / 2;
    for (int item = 0; item < 2; ++item) {
        auto* button = new QRadioButton(items[item], this);
        button->setObjectName(name + QStringLiteral("_item%1").arg(item));
        // For a height of 50 each row gets (50 - 8) / 2 = 21 pixels: the items start at 5 and 26,
        // and the last ends at 47, inside the frame.
        button->setGeometry(8, 5 + item * rowHeight, geometry.width() - 16, rowHeight);
        button->setFocusPolicy(Qt::StrongFocus);
        button->setChecked(item == selected);
        buttons_[item] = button;
        // A move toggles both buttons, and only the one now checked reports. Connected after
        // setChecked, so the initial selection emits nothing.
        connect(button, &QRadioButton::toggled, this, [this, item](bool checked) {
            if (checked)
                emit selectionMoved(item);
        });
    }
}

int TRadioGroup::itemIndex() const {
    return buttons_[1]->isChecked() ? 1 : 0;
}

void TRadioGroup::selectQuietly(int item) {
    if (item == itemIndex())
        return;
    // Checking one button also unchecks its sibling, which would emit toggled too, so both are
    // blocked. The item indexes the array and must be 0 or 1.
    const QSignalBlocker blocker(buttons_[item]);
    const QSignalBlocker other(buttons_[1 - item]);
    buttons_[item]->setChecked(true);
}

void TRadioGroup::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QColor(128, 128, 128));
    // A one-pixel outline reaches one pixel past the rectangle's width and height; without the
    // adjustment the right and bottom edges would be cut off.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace kvantolab
