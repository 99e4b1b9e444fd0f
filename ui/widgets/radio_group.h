#pragma once

#include <QRadioButton>
#include <QStringList>
#include <QWidget>

namespace kvantolab {

// A flat frame without caption around two stacked option buttons, exactly one of them selected.
// Reports only a move of the selection to the other item.
class TRadioGroup : public QWidget {
    Q_OBJECT
public:
    TRadioGroup(QWidget* parent, const QString& name, const QRect& geometry,
                const QStringList& items, int selected);

    int itemIndex() const;
    // Selects an item from the program: no handler runs.
    void selectQuietly(int item);
    QRadioButton* button(int item) const { return buttons_[item]; }
    QRadioButton* selectedButton() const { return buttons_[itemIndex()]; }

signals:
    void selectionMoved(int item);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRadioButton* buttons_[2];
};

} // namespace kvantolab
