#pragma once

#include "ui/form1.h"
#include "ui/message_presenter.h"

#include <QPoint>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QComboBox;
class QWidget;

namespace kvantolab::testing {

// A shown main window, with every message box answered at once and recorded.
class FormFixture {
public:
    FormFixture();
    ~FormFixture();

    TForm1& form() { return *form_; }
    template <typename T = QWidget> T* find(const char* name) {
        return form_->findChild<T*>(QString::fromLatin1(name));
    }

    // Messages shown since the last call, oldest first.
    std::vector<ShownMessage> takeMessages();

    // A user's press and release of the left button on `widget` (its centre by default), sent
    // to the window as the platform sends it.
    void click(QWidget* widget, QPoint at = QPoint(-1, -1));
    void press(QWidget* widget, QPoint at = QPoint(-1, -1));
    void release(QWidget* widget, QPoint at = QPoint(-1, -1));
    // Keys as the platform sends them, to whichever control has the focus.
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void type(const QString& text);
    // Opens a list with a click and clicks one of its items in the popup.
    bool choose(QComboBox* list, int item);
    // Clicks into a field, selects its whole text and types over it.
    void retype(QWidget* field, const QString& text);

    QWidget* focus() const;
    QString focusName() const;

private:
    QPoint windowPoint(QWidget* widget, QPoint at) const;

    std::unique_ptr<TForm1> form_;
    std::vector<ShownMessage> messages_;
};

} // namespace kvantolab::testing
