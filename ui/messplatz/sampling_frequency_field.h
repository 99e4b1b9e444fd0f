#pragma once

#include "model/real.h"

#include <QLineEdit>

#include <optional>

namespace kvantolab {

// The field "f =" of the tab "Abtastung". It shows the main window's f until a value is typed
// here; a typed text is judged as the window's fields judge theirs (model/sampling_entry.h)
// when Enter is pressed or the focus leaves the field: accepted, the field shows the value in
// its pattern; refused, the window's message is shown and the focus stays with the text
// selected. A change of the active window or a popup is no departure.
class TSamplingFrequencyField : public QLineEdit {
    Q_OBJECT
public:
    explicit TSamplingFrequencyField(QWidget* parent = nullptr);

    // True once a value was typed and accepted.
    bool Typed() const { return typedHz_.has_value(); }
    // The f the tab computes with: the typed one, else the window's.
    Real Hz(Real windowHz) const { return typedHz_.value_or(windowHz); }
    // While no value was typed (and none is being typed), shows the window's f.
    void Follow(Real windowHz);
    // Judges an edited text now; false when it is refused.
    bool Judge();

signals:
    // An accepted value was typed.
    void frequencyTyped();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    std::optional<Real> typedHz_;
    bool judging_ = false;
};

} // namespace kvantolab
