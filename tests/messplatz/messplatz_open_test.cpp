// The Messplatz as a user reaches it from the main window: the menu entry, F9 and a long touch,
// no pixel of the main window changed by using it, closed with the main window.
#include "messplatz_fixture.h"

#include "ui/diagram_menu.h"
#include "ui/messplatz/listen_tab.h"

#include <QAbstractButton>
#include <QMenu>
#include <QPointingDevice>
#include <QPushButton>
#include <QStyleHints>
#include <QTabWidget>
#include <QWindow>

#include <memory>

using kvantolab::TMessplatzWindow;
using kvantolab::measure::SoundSource;
using kvantolab::testing::FormFixture;
using kvantolab::testing::MessplatzFixture;

namespace {

// In the main window's own coordinates; the mouse and the touch tests share it.
const QPoint kInDiagram(400, 200);

} // namespace

class MessplatzOpenTest : public MessplatzFixture {
    Q_OBJECT

private slots:
    void init() { start(); }
    void cleanup() { stop(); }

    void menuOffersMessplatzBelowTheCopyEntries() {
        QStringList texts;
        for (QAction* action : f_->form().diagramMenu()->menu()->actions())
            texts << action->text();
        // Comparing whole lists fixes the number and the order of the entries too; a separator
        // would appear as an empty text.
        QCOMPARE(texts,
                 (QStringList{QStringLiteral("Diagramm kopieren"), QStringLiteral("Werte kopieren"),
                              QStringLiteral("Messplatz …")}));
    }

    void menuEntryOpensTheWindow() {
        // Sent to the native window rather than to a widget, so Qt itself finds the widget under
        // the point, as with a real click.
        QTest::mouseClick(f_->form().windowHandle(), Qt::RightButton, Qt::NoModifier, kInDiagram);
        QMenu* menu = f_->form().diagramMenu()->menu();
        // Reached only when the click has returned with the menu still open; a menu run in a
        // blocking loop would hold the test at the line above.
        QCOMPARE(QApplication::activePopupWidget(), menu);
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier,
                          menu->actionGeometry(launcher_->menuEntry()).center());
        QVERIFY(launcher_->window() != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(launcher_->window()));
        QVERIFY(launcher_->window()->windowTitle().contains(QStringLiteral("Messplatz")));
        QVERIFY(launcher_->window()->isWindow());
    }

    void keyF9OpensTheWindow() {
        // F9 has to work whichever control has the keyboard focus, so it is tried from several of
        // them.
        for (const char* focused : {"E_f", "CB_nbit", "CB_1", "B_ende"}) {
            f_->find(focused)->setFocus();
            f_->key(Qt::Key_F9);
            QVERIFY2(launcher_->window() != nullptr && launcher_->window()->isVisible(), focused);
            // Closed in each round, so that a visible window in the next round comes from that
            // round's key press. The main window is then made active again, because setFocus gives
            // a widget the keyboard only in the active window.
            launcher_->window()->close();
            QApplication::setActiveWindow(&f_->form());
        }
        QVERIFY(f_->takeMessages().empty());
    }

    // The two cases that must open nothing come first, since both are checked by the window not
    // existing yet. Each waits 300 ms longer than the hold time, so a timer left running by the
    // press would have fired by then.
    void longTouchOnTheDiagramOpensTheWindow() {
        // The test's own touch screen, unregistered again when it is deleted.
        const std::unique_ptr<QPointingDevice> touchScreen(QTest::createTouchDevice());
        QPointingDevice* screen = touchScreen.get();
        QWindow* window = f_->form().windowHandle();
        const int hold = QGuiApplication::styleHints()->mousePressAndHoldInterval();
        // A short tap opens nothing.
        QTest::touchEvent(window, screen).press(0, kInDiagram, window);
        // A touch sequence is sent when its temporary object is destroyed at the end of the
        // statement, so press and release arrive as two separate events.
        QTest::touchEvent(window, screen).release(0, kInDiagram, window);
        QTest::qWait(hold + 300);
        QVERIFY(launcher_->window() == nullptr);
        // Nor does the mouse held down as long.
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, kInDiagram);
        QTest::qWait(hold + 300);
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, kInDiagram);
        QVERIFY(launcher_->window() == nullptr);
        // A finger held still does (a new touch point, as each touch of the screen is).
        QTest::touchEvent(window, screen).press(1, kInDiagram, window);
        // Polls with the finger still down, and returns as soon as the window is visible; the 5 s
        // on top of the hold time leave room for building it.
        QVERIFY(QTest::qWaitFor(
            [&] { return launcher_->window() != nullptr && launcher_->window()->isVisible(); },
            hold + 5000));
        QTest::touchEvent(window, screen).release(1, kInDiagram, window);
        QVERIFY(f_->takeMessages().empty());
    }

    void usingItChangesNoPixelOfTheMainWindow() {
        // Has to come first: the helper destroys the current form and builds a new one, so a
        // reference to the form or launcher taken earlier would dangle.
        const QImage untouched = grabOfAFormWithoutMessplatz();
        const QImage before = f_->form().grab().toImage();
        // Shows that the launcher alone leaves the main window's picture as it is, which makes
        // this picture a valid reference for the end of the test.
        QCOMPARE(before, untouched);
        TMessplatzWindow& window = open();
        for (int tab = 0; tab < window.tabs()->count(); ++tab)
            window.tabs()->setCurrentIndex(tab);
        window.listenTab()->playButton(SoundSource::Quantised)->click();
        QTest::keyClick(&window, Qt::Key_Escape);
        window.findChild<QAbstractButton*>(QStringLiteral("RB_dither1"))->click();
        // The dither switch changes what is measured, so the test goes on once the computation has
        // ended and a result is shown.
        QVERIFY(waitForNewest(window));
        window.findChild<QPushButton*>(QStringLiteral("B_tabelle"))->click();
        window.close();
        QApplication::setActiveWindow(&f_->form());
        // Widgets may be painted differently in an inactive window, so the picture is taken only
        // after the main window is active again.
        QVERIFY(QTest::qWaitForWindowActive(&f_->form()));
        QCOMPARE(f_->form().grab().toImage(), before);
        QVERIFY(f_->takeMessages().empty());
    }

    void closingTheMainWindowClosesIt() {
        TMessplatzWindow& window = open();
        f_->click(f_->find("B_ende"));
        QVERIFY(!f_->form().isVisible());
        // The reference is still valid here: the window is closed but lives until stop() resets
        // the fixture.
        QVERIFY(!window.isVisible());
    }

private:
    // Grabs a form that has no launcher. The fixture's form is deleted first and the plain one
    // goes at the end of its block, so the two never exist together. start() then refills f_ and
    // launcher_, which points to a deleted object until that call.
    QImage grabOfAFormWithoutMessplatz() {
        f_.reset();
        QImage image;
        {
            FormFixture plain;
            image = plain.form().grab().toImage();
        }
        start();
        return image;
    }
};

QTEST_MAIN(MessplatzOpenTest)
#include "messplatz_open_test.moc"
