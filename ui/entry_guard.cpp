// Qt moves the focus before any event filter of a widget sees a mouse press, so presses are
// judged where they arrive first, at the window's QWindow.
#include "ui/entry_guard.h"

#include "ui/widgets/entry_field.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

#include <utility>

namespace kvantolab {

TEntryGuard::TEntryGuard(QWidget* window, std::vector<TEntryField*> fields, Judge judge)
    : QObject(window), window_(window), fields_(std::move(fields)), judge_(std::move(judge)) {
    // The QWindow exists once the window is shown (or its native id is asked for).
    window_->installEventFilter(this);
    WatchWindowHandle();
}

void TEntryGuard::WatchWindowHandle() {
    QWindow* handle = window_->windowHandle();
    if (watching_ || handle == nullptr)
        return;
    handle->installEventFilter(this);
    watching_ = true;
}

bool TEntryGuard::MoveFocus(const std::function<void()>& move) {
    if (TEntryField* field = EditedField()) {
        if (!judge_(field))
            return false;
        judgedDeparture_ = field;
    }
    move();
    judgedDeparture_ = nullptr;
    return true;
}

void TEntryGuard::FocusLost(TEntryField* field, Qt::FocusReason reason) {
    if (judgedDeparture_ == field) {
        judgedDeparture_ = nullptr;
        return;
    }
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason || stopped_)
        return;
    if (QApplication::focusWidget() == field || !window_->isVisible())
        return;
    judge_(field);
}

// The field that has the window's focus, whether the window is active or not.
TEntryField* TEntryGuard::EditedField() const {
    QWidget* focus = window_->focusWidget();
    for (TEntryField* field : fields_)
        if (focus == field)
            return field;
    return nullptr;
}

// The control that a press on `pressed` would give the focus to, as Qt chooses it.
QWidget* TEntryGuard::ClickFocusTaker(QWidget* pressed) const {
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
bool TEntryGuard::JudgeBeforePress(QMouseEvent* event) {
    TEntryField* field = EditedField();
    if (field == nullptr || stopped_)
        return false;
    QWidget* pressed = window_->childAt(event->position().toPoint());
    QWidget* taker = ClickFocusTaker(pressed != nullptr ? pressed : window_);
    if (taker == nullptr || taker == field)
        return false;
    if (judge_(field)) {
        judgedDeparture_ = field;
        return false;
    }
    return true;
}

bool TEntryGuard::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_) {
        if (event->type() == QEvent::WinIdChange || event->type() == QEvent::Show)
            WatchWindowHandle();
        return false;
    }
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
