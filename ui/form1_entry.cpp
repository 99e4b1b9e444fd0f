// The five entry fields: a field's text is judged when the focus leaves it for another control
// of the window (ui/entry_guard.h). A refused text keeps the focus in its field.
#include "ui/form1.h"

#include "layout/focus_rules.h"
#include "layout/judged_field_text.h"
#include "model/entry_check.h"
#include "ui/entry_guard.h"
#include "ui/message_presenter.h"
#include "ui/widgets/entry_field.h"
#include "ui/widgets/radio_group.h"

#include <algorithm>
#include <string>

namespace kvantolab {

bool TForm1::E_Exit(TEntryField* field) {
    const std::string typed = field->text().toStdString();
    const EntryOutcome outcome = JudgeEntry(model_, field->which(), typed);
    const bool accepted = outcome.verdict == EntryVerdict::Accepted;
    if (accepted) {
        field->setText(QString::fromStdString(outcome.fieldText));
        Redraw();
    } else {
        MessagePresenter::ShowError(this, QString::fromStdString(outcome.message));
        GiveFocusTo(field);
    }
    // U max shows its stored value again, refused text or not; a refused text is selected.
    field->setTextIfChanged(
        QString::fromStdString(JudgedFieldText(model_, field->which(), outcome, typed)));
    if (!accepted)
        field->selectAll();
    return accepted;
}

void TForm1::GiveFocusTo(TEntryField* field) {
    // After a message box the window may not be active again by itself.
    if (!isActiveWindow())
        activateWindow();
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
}

void TForm1::E_KeyPress(TEntryField*) {
    if (kEnterMovesAsTab)
        focusNextPrevChild(true);
}

// A click into a field commits it once more, as leaving it would, and selects its text.
void TForm1::E_Click(TEntryField* field) {
    E_Exit(field);
    GiveFocusTo(field);
}

// Tab, Shift+Tab and Enter: the next control of the tab ring that can take the focus, the edited
// field judged before the focus moves.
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
    entryGuard_->MoveFocus(
        [target, next] { target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason); });
    return true;
}

} // namespace kvantolab
