// The window shows what the window state (layout/window_state.h) says its controls show, after
// each of a series of user actions: every text, visibility, place, colour, item and tick; the
// resolution notice comes after the converter texts and before the level-grid controls go; the
// tab ring and the focus on a press follow the focus rules.
#include "form_fixture.h"

#include "layout/expanded_rows.h"
#include "layout/focus_rules.h"
#include "ui/diagram_view.h"
#include "ui/widgets/label.h"
#include "ui/widgets/panel.h"
#include "ui/widgets/radio_group.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <functional>
#include <memory>

using kvantolab::ShownControl;
using kvantolab::ShownMessage;
using kvantolab::TLabel;
using kvantolab::TPanel;
using kvantolab::TRadioGroup;
using kvantolab::WindowState;
using kvantolab::testing::FormFixture;

namespace {

// Looks up the colour the expanded layout gives a control. A row without a colour is passed over,
// and with no match the result is an invalid QColor, which equals no real colour, so the
// comparison in Mismatch fails.
QColor ColourOfRow(const char* name) {
    for (const kvantolab::ExpandedRow& expanded : kvantolab::ExpandedLayoutRows())
        if (qstrcmp(expanded.row.name, name) == 0 && expanded.row.colour) {
            const kvantolab::Rgb c = *expanded.row.colour;
            return {c.r, c.g, c.b};
        }
    return {};
}

// Tries the kinds of text-bearing widget in turn. Any other widget yields a marker text instead of
// an empty one, so a state that expects an empty text of it is still reported as a mismatch.
QString TextOn(QWidget* widget) {
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text();
    if (auto* field = qobject_cast<QLineEdit*>(widget))
        return field->text();
    if (auto* panel = qobject_cast<TPanel*>(widget))
        return panel->caption();
    return QStringLiteral("<no text>");
}

// A widget that is neither a list nor a radio group gives -1, the same value QComboBox reports
// when no item is current.
int SelectedOn(QWidget* widget) {
    if (auto* list = qobject_cast<QComboBox*>(widget))
        return list->currentIndex();
    if (auto* group = qobject_cast<TRadioGroup*>(widget))
        return group->itemIndex();
    return -1;
}

// A difference between what `shown` says and what its widget shows; empty when there is none.
QString Mismatch(FormFixture& fixture, const ShownControl& shown) {
    // Each property of `shown` is optional, and one that is not set is not compared. The checks
    // run in a fixed order and the first difference is the one returned, so a control with two
    // differences reports one.
    QWidget* widget = fixture.find(shown.name);
    const QString name = QString::fromLatin1(shown.name);
    if (widget == nullptr)
        return name + QStringLiteral(": no such control");
    if (shown.text && TextOn(widget) != QString::fromStdString(*shown.text))
        return name + QStringLiteral(" shows \"%1\"").arg(TextOn(widget));
    // isVisible() is true only when the parents are visible too, so this comparison needs a form
    // that is on screen.
    if (shown.visible && widget->isVisible() != *shown.visible)
        return name + QStringLiteral(" visible: %1").arg(widget->isVisible());
    // pos() counts from the parent widget, so the state's places are relative to the control's
    // parent and not to the window.
    if (shown.place && widget->pos() != QPoint(shown.place->x, shown.place->y))
        return name + QStringLiteral(" at %1,%2").arg(widget->x()).arg(widget->y());
    if (shown.selected && SelectedOn(widget) != *shown.selected)
        return name + QStringLiteral(" selects %1").arg(SelectedOn(widget));
    // Only a QCheckBox may carry a tick here, as only a TPanel may carry a colour below. The
    // report can print the opposite of the expected value because a bool that differs has no other
    // value.
    if (shown.checked && qobject_cast<QCheckBox*>(widget)->isChecked() != *shown.checked)
        return name + QStringLiteral(" ticked: %1").arg(!*shown.checked);
    // The colour is optional twice over: an empty outer value says nothing about the colour, while
    // an outer value holding an empty inner one says that the panel has its layout colour again,
    // which ColourOfRow looks up.
    if (shown.colour) {
        const QColor expected =
            *shown.colour ? QColor((*shown.colour)->r, (*shown.colour)->g, (*shown.colour)->b)
                          : ColourOfRow(shown.name);
        if (qobject_cast<TPanel*>(widget)->color() != expected)
            return name + QStringLiteral(" coloured %1")
                              .arg(qobject_cast<TPanel*>(widget)->color().name());
    }
    return {};
}

} // namespace

// Every test function gets a form of its own through init() and cleanup(), so tests do not see
// each other's settings. Within one function the actions add up.
class WindowStateTest : public QObject {
    Q_OBJECT

private slots:
    void init() { f_ = std::make_unique<FormFixture>(); }
    void cleanup() { f_.reset(); }

    void controlsShowTheWindowStateAfterEachAction() {
        // The order matters, since each action starts from what the earlier ones left: U max must
        // be raised to 15 V after the refused 99, and the values checked after the loop are the
        // sum of all the steps.
        const std::vector<std::pair<const char*, std::function<void()>>> actions{
            {"start", [] {}},
            {"error staircase on", [this] { f_->click(box("CB_quant1")); }},
            {"overdriven by Uo", [this] { retype("E_u0", "5"); }},
            {"unipolar", [this] { f_->click(f_->find<TRadioGroup>("RG_unibip")->button(1)); }},
            {"8 bits", [this] { QVERIFY(f_->choose(list("CB_nbit"), 6)); }},
            {"0.5 ms", [this] { QVERIFY(f_->choose(list("CB_tmax"), 0)); }},
            {"no sample grid", [this] { f_->click(box("CB_tabt")); }},
            {"U max refused", [this] { retype("E_umax", "99"); }},
            {"U max 15 V", [this] { retype("E_umax", "15"); }},
            {"Uo back to 0 V", [this] { retype("E_u0", "0"); }},
            {"32 levels", [this] { QVERIFY(f_->choose(list("CB_n"), 3)); }},
            {"bipolar by key",
             [this] {
                 // The signal is already unipolar here, so the click only puts the focus on the
                 // second button. The Up key then moves the choice to the first one, bipolar.
                 f_->click(f_->find<TRadioGroup>("RG_unibip")->button(1));
                 f_->key(Qt::Key_Up);
             }},
            {"U2 and U3 on, Uq off",
             [this] {
                 // A click toggles: CB_2 and CB_4 were off and come on, while CB_quant1, switched
                 // on by the second action, goes off.
                 f_->click(box("CB_2"));
                 f_->click(box("CB_4"));
                 f_->click(box("CB_quant1"));
             }},
        };
        for (const auto& [what, act] : actions) {
            act();
            // Several actions bring up a message, such as the refused U max. The messages are
            // taken away unread, because this test looks only at the state of the controls.
            f_->takeMessages();
            const WindowState& state = f_->form().shownState();
            QVERIFY2(!state.controls.empty(), what);
            // The state keeps its controls in two lists, and both must agree with the widgets.
            for (const auto* list : {&state.controls, &state.selections}) {
                for (const ShownControl& shown : *list) {
                    const QString mismatch = Mismatch(*f_, shown);
                    QVERIFY2(mismatch.isEmpty(), qPrintable(QString::fromLatin1(what) +
                                                            QStringLiteral(": ") + mismatch));
                }
            }
            // The controls in `then` change once the notice is closed. By the time the action
            // returns that has happened, so they must already show their new values.
            if (state.notice) {
                for (const ShownControl& shown : state.notice->then)
                    QVERIFY2(Mismatch(*f_, shown).isEmpty(), what);
            }
            QCOMPARE(f_->form().diagramView()->accessibleDescription(),
                     QString::fromStdString(state.description));
        }
        // The actions came by the states they were to bring.
        QVERIFY(f_->find<TPanel>("P_ueber")->color() == QColor(255, 120, 0));
        // With Uo back at 0 V the 10 V signal stays below U max = 15 V, so the panel is hidden,
        // yet it keeps the colour it was given while overdriven.
        QVERIFY(!f_->find("P_ueber")->isVisible());
        // Choosing item 3 of the level list, 32 levels, also moved the resolution list to its item
        // 3, 5 bits.
        QCOMPARE(list("CB_nbit")->currentIndex(), 3);
        QVERIFY(f_->form().model().Bipolar);
        // Selection is a set of bits: 2 for CB_2 and 8 for CB_4. The 16 of CB_quant1 must be gone.
        QCOMPARE(int{f_->form().model().Selection}, 2 + 8);
    }

    // The desktop's order: the other list and the converter texts, the notice, then the level-
    // grid controls and the rest of the redraw.
    void theNoticeComesAfterTheConverterTexts() {
        // These start with values the checks below reject, so the test also fails if the notice
        // never appears.
        QString stepWhileShown;
        int levelsWhileShown = -1;
        bool gridBoxWhileShown = false;
        QString figuresWhileShown;
        // The figures are shown only with the error staircase on. Their text serves as the sign of
        // whether the redraw has taken place.
        f_->click(box("CB_quant1"));
        const QString figuresBefore = f_->find<QLabel>("L_uqeff")->text();
        // Reads the controls at the moment the notice is shown, in the middle of choose(), and so
        // catches the half-finished state between the two steps.
        kvantolab::MessagePresenter::SetTestHook([&](const ShownMessage&) {
            stepWhileShown = f_->find<QLabel>("L_stufe")->text();
            levelsWhileShown = list("CB_n")->currentIndex();
            gridBoxWhileShown = box("CB_udisk")->isVisible();
            figuresWhileShown = f_->find<QLabel>("L_uqeff")->text();
        });
        QVERIFY(f_->choose(list("CB_nbit"), 5));
        // Item 5 is 7 bits: 24 V over 128 levels gives 187.5 mV, so the converter texts are
        // already new.
        QCOMPARE(stepWhileShown, QStringLiteral("dU =   187.500 mV"));
        QCOMPARE(levelsWhileShown, 5);
        // At 7 bits the level-grid box has to go, but not before the notice has been shown.
        QVERIFY(gridBoxWhileShown);
        QCOMPARE(figuresWhileShown, figuresBefore);
        QVERIFY(!box("CB_udisk")->isVisible());
        QVERIFY(f_->find<QLabel>("L_uqeff")->text() != figuresBefore);
    }

    void focusFollowsTheFocusRules() {
        QStringList ring;
        // The stop inside a radio group is one of its buttons, so it is named by its parent group,
        // the name under which the focus rules list it. The comparison covers the order of the
        // ring too.
        for (QWidget* stop : f_->form().TabRing())
            ring << (qobject_cast<TRadioGroup*>(stop->parentWidget()) != nullptr
                         ? stop->parentWidget()->objectName()
                         : stop->objectName());
        QStringList names;
        for (const char* name : kvantolab::TabRingNames())
            names << QString::fromLatin1(name);
        QCOMPARE(ring, names);
        // A press gives the focus to exactly the controls that take it; a radio group's
        // buttons take it for the group.
        for (const kvantolab::ExpandedRow& expanded : kvantolab::ExpandedLayoutRows()) {
            QWidget* widget = f_->find(expanded.row.name);
            QVERIFY2(widget != nullptr, expanded.row.name);
            if (auto* group = qobject_cast<TRadioGroup*>(widget))
                widget = group->button(0);
            // Qt's policies are sets of bits: StrongFocus contains ClickFocus, TabFocus does not.
            // Hence the mask instead of a comparison with one policy.
            const bool takes = (widget->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus;
            QVERIFY2(takes == kvantolab::TakesFocus(expanded.row.kind), expanded.row.name);
        }
    }

private:
    QCheckBox* box(const char* name) { return f_->find<QCheckBox>(name); }
    QComboBox* list(const char* name) { return f_->find<QComboBox>(name); }
    // Types over the field's text and confirms it with Return, so that the entry has been judged
    // when the action ends.
    void retype(const char* field, const char* text) {
        f_->retype(f_->find(field), QString::fromLatin1(text));
        f_->key(Qt::Key_Return);
    }

    std::unique_ptr<FormFixture> f_;
};

QTEST_MAIN(WindowStateTest)
#include "window_state_test.moc"
