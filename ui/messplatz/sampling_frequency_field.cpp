/*
 * Keeps the f of the tab in a line edit with two states: following the window's value, or holding
 * an accepted typed one. Enter and a departing focus both lead to Judge, which either stores the
 * value and emits the signal or shows a message and takes the focus back.
 */
#include "ui/messplatz/sampling_frequency_field.h"

#include "model/sampling_entry.h"
#include "ui/message_presenter.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace kvantolab {

TSamplingFrequencyField::TSamplingFrequencyField(QWidget* parent) : QLineEdit(parent) {}

void TSamplingFrequencyField::Follow(Real windowHz) {
    if (Typed() || isModified())
        return;
    const QString text = QString::fromStdString(SamplingFrequencyText(windowHz));
    if (this->text() != text)
        setText(text);
}

bool TSamplingFrequencyField::Judge() {
    // If the message box takes the focus, focusOutEvent calls Judge again; judging_ lets that
    // inner call pass as true.
    if (!isModified() || judging_)
        return true;
    const SamplingFrequencyEntry entry = JudgeSamplingFrequency(text().toStdString());
    if (entry.outcome.verdict == EntryVerdict::Accepted) {
        // Stored before the signal, so that a slot calling Hz gets the new value.
        typedHz_ = entry.hz;
        setText(QString::fromStdString(entry.outcome.fieldText));
        setModified(false);
        emit frequencyTyped();
        return true;
    }
    judging_ = true;
    MessagePresenter::ShowError(window(), QString::fromStdString(entry.outcome.message));
    judging_ = false;
    if (!window()->isActiveWindow())
        window()->activateWindow();
    setFocus(Qt::OtherFocusReason);
    selectAll();
    return false;
}

void TSamplingFrequencyField::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (Judge())
            selectAll();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TSamplingFrequencyField::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        return;
    if (!isVisible())
        return;
    Judge();
}

} // namespace kvantolab
