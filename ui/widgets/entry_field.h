#pragma once

#include "model/entry_check.h"

#include <QLineEdit>

namespace kvantolab {

// A single-line entry field that knows which of the five fields it is, and reports Enter
// (instead of taking it), a click (left press and release on the field), and the loss of the
// focus with its reason.
class TEntryField : public QLineEdit {
    Q_OBJECT
public:
    TEntryField(QWidget* parent, const QString& name, const QPoint& position, const QString& text,
                EntryField which);

    EntryField which() const { return which_; }

    // Sets the text only when it differs, so an unchanged text keeps its selection.
    void setTextIfChanged(const QString& text);

signals:
    void enterPressed();
    void clicked();
    void focusLost(Qt::FocusReason reason);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    EntryField which_;
    bool pressed_ = false;
};

} // namespace kvantolab
