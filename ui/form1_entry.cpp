// The five entry fields: a field's text is judged when the focus leaves it for another control
// of the window. A refused text keeps the focus in its field: the move under way is dropped.
//
// Qt moves the focus before any event filter of a widget sees a mouse press, so presses are
// judged where they arrive first, at the window; Tab, Shift+Tab and Enter are judged in
// focusNextPrevChild, before the next control is chosen.
#include "ui/form1.h"

#include "ui/message_presenter.h"
#include "ui/widgets/entry_field.h"
#include "ui/widgets/radio_group.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWindow>

#include <algorithm>

namespace kvantolab {

bool TForm1::E_Exit(TEntryField* field) {
    bool accepted = false;
    if (field == E_u0)
        accepted = CheckEntry(field, EntryField::U0);
    else if (field == E_us)
        accepted = CheckEntry(field, EntryField::Us);
    else if (field == E_f)
        accepted = CheckEntry(field, EntryField::F);
    else if (field == E_phi)
        accepted = CheckEntry(field, EntryField::Phi);
    else if (field == E_umax)
        accepted = CheckEntry(field, EntryField::Umax);
    if (field == E_umax) {
        // U max shows the stored value again, refused text or not; refused, it is selected.
        UpdateConverterValues();
        if (!accepted)
            field->selectAll();
    }
    return accepted;
}

bool TForm1::CheckEntry(TEntryField* field, EntryField which) {
    const EntryOutcome outcome = kvantolab::CheckEntry(model_, which, field->text().toStdString());
    if (outcome.verdict != EntryVerdict::Accepted) {
        MessagePresenter::ShowError(this, QString::fromStdString(outcome.message));
        GiveFocusTo(field);
        return false;
    }
    field->setText(QString::fromStdString(outcome.fieldText));
    if (RuleOf(which).updateConverterFirst)
        UpdateConverterValues();
    Redraw();
    return true;
}

void TForm1::GiveFocusTo(TEntryField* field) {
    // After a message box the window may not be active again by itself.
    if (!isActiveWindow())
        activateWindow();
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
}

void TForm1::E_KeyPress(TEntryField*) {
    focusNextPrevChild(true);
}

// A click into a field commits it once more, as leaving it would, and selects its text.
void TForm1::E_Click(TEntryField* field) {
    E_Exit(field);
    GiveFocusTo(field);
    if (field == E_umax)
        UpdateConverterValues();
}

// The focus left a field by a way that was not judged beforehand: judge it now.
void TForm1::E_FocusLost(TEntryField* field, Qt::FocusReason reason) {
    if (judgedDeparture_ == field) {
        judgedDeparture_ = nullptr;
        return;
    }
    // A change of the active window, or a popup, is no departure.
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason || closing_)
        return;
    if (QApplication::focusWidget() == field || !isVisible())
        return;
    E_Exit(field);
}

// The field that has the window's focus, whether the window is active or not.
TEntryField* TForm1::EditedField() const {
    QWidget* focus = focusWidget();
    for (TEntryField* field : {E_u0, E_us, E_f, E_phi, E_umax})
        if (focus == field)
            return field;
    return nullptr;
}

bool TForm1::focusNextPrevChild(bool next) {
    const std::vector<QWidget*> ring = TabRing();
    QWidget* current = focusWidget();
    if (current == RG_unibip->button(0) || current == RG_unibip->button(1))
        current = RG_unibip->selectedButton();
    const auto found = std::find(ring.begin(), ring.end(), current);
    const int count = static_cast<int>(ring.size());
    int index = found == ring.end() ? (next ? -1 : count) : static_cast<int>(found - ring.begin());
    QWidget* target = nullptr;
    for (int step = 0; step < count && target == nullptr; ++step) {
        index = (index + (next ? 1 : count - 1)) % count;
        QWidget* candidate = ring[static_cast<std::size_t>(index)];
        if (candidate->isVisibleTo(this) && candidate->isEnabled())
            target = candidate;
    }
    if (target == nullptr || target == current)
        return true;
    if (TEntryField* field = EditedField()) {
        if (!E_Exit(field))
            return true;
        judgedDeparture_ = field;
    }
    target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    judgedDeparture_ = nullptr;
    return true;
}

// The control that a press on `pressed` would give the focus to, as Qt chooses it.
QWidget* TForm1::ClickFocusTaker(QWidget* pressed) const {
    for (QWidget* w = pressed; w != nullptr; w = w->parentWidget()) {
        if (w->isEnabled() && (w->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus)
            return w->focusProxy() != nullptr ? w->focusProxy() : w;
        if (w->isWindow() || w->hasFocus())
            return nullptr;
    }
    return nullptr;
}

// Judges the edited field before a press moves the focus away from it. Returns true when the
// press is to be dropped.
bool TForm1::JudgeBeforePress(QMouseEvent* event) {
    TEntryField* field = EditedField();
    if (field == nullptr)
        return false;
    QWidget* pressed = childAt(event->position().toPoint());
    QWidget* taker = ClickFocusTaker(pressed != nullptr ? pressed : this);
    if (taker == nullptr || taker == field)
        return false;
    if (E_Exit(field)) {
        judgedDeparture_ = field;
        return false;
    }
    return true;
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched != windowHandle() || windowHandle() == nullptr)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        judgedDeparture_ = nullptr;
        dropRelease_ = JudgeBeforePress(static_cast<QMouseEvent*>(event));
        return dropRelease_;
    case QEvent::MouseButtonDblClick:
        return dropRelease_;
    case QEvent::MouseButtonRelease:
        if (dropRelease_) {
            dropRelease_ = false;
            return true;
        }
        return false;
    case QEvent::KeyPress:
        judgedDeparture_ = nullptr;
        return false;
    default:
        return false;
    }
}

} // namespace kvantolab
