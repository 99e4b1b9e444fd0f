#include "ui/widgets/drop_down_list.h"

#include <QApplication>
#include <QProxyStyle>
#include <QSignalBlocker>
#include <QStyleFactory>
#include <QWheelEvent>

namespace kvantolab {

namespace {

// The name of the application's style, looked up through the proxies that adjust it.
QString ApplicationStyleName() {
    const QStyle* style = QApplication::style();
    while (const auto* proxy = qobject_cast<const QProxyStyle*>(style))
        style = proxy->baseStyle();
    return style->name();
}

// The application's look with one change: the open list drops down from the box and shows the
// list's number of rows, scrolling the rest. The menu-like popup of Fusion, laid over the box,
// would show every item whatever the number of rows says.
class DropDownStyle : public QProxyStyle {
public:
    DropDownStyle() : QProxyStyle(QStyleFactory::create(ApplicationStyleName())) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

TDropDownList::TDropDownList(QWidget* parent, const QString& name, const QRect& geometry,
                             const QStringList& items, int selected, int rowsShown)
    : QComboBox(parent) {
    setObjectName(name);
    auto* style = new DropDownStyle;
    style->setParent(this);
    setStyle(style);
    setEditable(false);
    setFocusPolicy(Qt::StrongFocus);
    setMaxVisibleItems(rowsShown);
    addItems(items);
    setCurrentIndex(selected);
    setGeometry(geometry);
}

void TDropDownList::selectQuietly(int item) {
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
