/*
 * Turns a line edit's key, mouse and focus events into signals. A left press sets pressed_, which
 * the release reads and clears, so the two handlers together decide whether a click took place.
 * Enter is consumed here, while other keys and the mouse and focus events still reach QLineEdit.
 */
#include "ui/widgets/entry_field.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace kvantolab {

TEntryField::TEntryField(QWidget* parent, const QString& name, const QPoint& position,
                         const QString& text, EntryField which)
    : QLineEdit(parent), which_(which) {
    setObjectName(name);
    setGeometry(position.x(), position.y(), 60, 21);
    setFocusPolicy(Qt::StrongFocus);
    setText(text);
}

void TEntryField::setTextIfChanged(const QString& text) {
    if (this->text() != text)
        setText(text);
}

void TEntryField::keyPressEvent(QKeyEvent* event) {
    // The text test also catches a carriage return that arrives under another key code.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
                       event->text() == QStringLiteral("\r");
    if (enter) {
        event->accept();
        emit enterPressed();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TEntryField::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    QLineEdit::mousePressEvent(event);
}

void TEntryField::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    QLineEdit::mouseReleaseEvent(event);
    if (click)
        emit clicked();
}

void TEntryField::focusOutEvent(QFocusEvent* event) {
    // Losing the focus between press and release cancels the pending click.
    pressed_ = false;
    QLineEdit::focusOutEvent(event);
    emit focusLost(event->reason());
}

} // namespace kvantolab
