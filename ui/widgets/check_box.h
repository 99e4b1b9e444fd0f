#pragma once

#include <QCheckBox>

namespace kvantolab {

// A check box that reacts to a click anywhere in its rectangle, not only on its box and text.
class TCheckBox : public QCheckBox {
    Q_OBJECT
public:
    TCheckBox(QWidget* parent, const QString& name, const QRect& geometry, const QString& text)
        : QCheckBox(text, parent) {
        setObjectName(name);
        setGeometry(geometry);
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    bool hitButton(const QPoint& position) const override { return rect().contains(position); }
};

} // namespace kvantolab
