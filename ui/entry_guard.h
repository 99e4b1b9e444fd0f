#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

class QMouseEvent;
class QWidget;

namespace kvantolab {

class TEntryField;

// Keeps the focus in an entry field whose text is refused. Whenever the focus is about to leave
// the field being edited for another control of the window, the guard calls the judge (the
// window's E_Exit) once; when the judge refuses, the move is dropped and the judge has given
// the focus back to its field. The ways out of a field:
//  - a mouse press on a control that takes the focus: judged when the press reaches the window,
//    before Qt moves the focus; a refused press is dropped together with its release and a
//    double click. The guard watches the window's own QWindow for this.
//  - Tab, Shift+Tab and Enter: the window moves the focus through MoveFocus.
//  - any other move of the focus: judged afterwards, when the field reports its focus-out.
// A change of the active window or a popup is no departure; after Stop nothing is judged.
class TEntryGuard : public QObject {
    Q_OBJECT
public:
    using Judge = std::function<bool(TEntryField* field)>;

    TEntryGuard(QWidget* window, std::vector<TEntryField*> fields, Judge judge);

    // Judges the edited field, if any, and runs `move` unless the field's text is refused.
    // Returns false when the move was dropped.
    bool MoveFocus(const std::function<void()>& move);
    // The field has lost the focus; judges it unless that departure was judged beforehand.
    void FocusLost(TEntryField* field, Qt::FocusReason reason);
    // The window is closing or going: no field is judged any more.
    void Stop() { stopped_ = true; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void WatchWindowHandle();
    TEntryField* EditedField() const;
    QWidget* ClickFocusTaker(QWidget* pressed) const;
    bool JudgeBeforePress(QMouseEvent* event);

    QWidget* window_;
    std::vector<TEntryField*> fields_;
    Judge judge_;
    bool watching_ = false;
    // A field whose departure was judged before the focus moved: its focus-out is not judged
    // again.
    QPointer<TEntryField> judgedDeparture_;
    // A press that was refused: its release (and a double click) is dropped as well.
    bool dropRelease_ = false;
    bool stopped_ = false;
};

} // namespace kvantolab
