#pragma once

#include <QComboBox>
#include <QStringList>

namespace kvantolab {

// A fixed list of texts of which one is selected; nothing can be typed. Opened, the list drops
// down from the box and shows rowsShown rows, scrolling the others. The wheel changes the
// selection only while the list has the focus.
class TDropDownList : public QComboBox {
    Q_OBJECT
public:
    TDropDownList(QWidget* parent, const QString& name, const QRect& geometry,
                  const QStringList& items, int selected, int rowsShown);

    // Selects an item from the program: no handler runs.
    void selectQuietly(int item);

protected:
    void wheelEvent(QWheelEvent* event) override;
};

} // namespace kvantolab
