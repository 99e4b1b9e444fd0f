// The program as the desktop sees it: its id, name, version and icon, a window title with
// nothing appended, Qt's own texts in German, and message boxes with an "OK" button in the
// window's colours.
#include "form_fixture.h"

#include "ui/app_identity.h"
#include "ui/message_presenter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <memory>

using kvantolab::MessagePresenter;
using kvantolab::testing::FormFixture;

namespace {

// The comparison is exact, so the runs of spaces and the single trailing space belong to the
// expected title.
const QString kTitle = QStringLiteral(
    "PROGRAMM  KVANTOLAB    U ( t ) = Uo + | Us | * sin ( 2 * pi * f * t + phi )      "
    "ZARNOVEK  QUENDRIX  STAND 06.09.2015 VERSION 02.00 ");

// Reduces a menu text to its visible label: every ampersand goes, then all from the first tab on,
// where Qt puts the shortcut. "&Kopieren\tCtrl+C" becomes "Kopieren".
QString WithoutAccelerator(QString text) {
    text.remove(QLatin1Char('&'));
    return text.section(QLatin1Char('\t'), 0, 0);
}

// Filled while the box is open, since its widgets can't be counted on once the call that showed it
// has returned. If no box is found the members stay empty and the title comparison fails.
struct SeenBox {
    QString title;
    QStringList buttons;
    QColor textColour;
    QColor background;
};

} // namespace

class DesktopTest : public QObject {
    Q_OBJECT

private slots:
    void identity() {
        FormFixture fixture;
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("kvantolab"));
        QCOMPARE(QCoreApplication::organizationDomain(), QStringLiteral("kvantolab.github.io"));
        // The macro has to expand to a string literal, because QStringLiteral works on literals
        // only.
        QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral(KVANTOLAB_TEST_VERSION));
        QCOMPARE(QGuiApplication::desktopFileName(),
                 QStringLiteral("io.github.kvantolab.Kvantolab"));
        const QList<QSize> sizes = QGuiApplication::windowIcon().availableSizes();
        QVERIFY(sizes.contains(QSize(48, 48)));
        QVERIFY(sizes.contains(QSize(256, 256)));
        QVERIFY(!fixture.form().windowIcon().isNull());
    }

    // Qt appends a display name, once set, to every window title; none is set, so the window
    // carries its title alone.
    void titleStaysAsItIs() {
        FormFixture fixture;
        QCOMPARE(fixture.form().windowTitle(), kTitle);
        QCOMPARE(fixture.form().windowHandle()->title(), kTitle);
        // Qt returns the application name here while no display name is set, so equality is how
        // the unset state shows.
        QCOMPARE(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
    }

    void fieldMenuInGerman() {
        FormFixture fixture;
        // The caller owns the menu that createStandardContextMenu returns, hence the unique_ptr.
        const std::unique_ptr<QMenu> menu(
            fixture.find<QLineEdit>("E_f")->createStandardContextMenu());
        QStringList texts;
        for (const QAction* action : menu->actions())
            if (!action->isSeparator())
                texts << WithoutAccelerator(action->text());
        // Comparing whole lists checks the order of the entries too, and that there are no others.
        QCOMPARE(texts, QStringList({"Rückgängig", "Wiederherstellen", "Ausschneiden", "Kopieren",
                                     "Einfügen", "Löschen", "Alles auswählen"}));
    }

    // A real message box (not the tests' recorder): German title, one "OK" button, black text
    // on the light face whatever the desktop's palette.
    void messageBoxes_data() {
        QTest::addColumn<bool>("error");
        QTest::addColumn<QString>("title");
        QTest::newRow("error") << true << "Fehler";
        QTest::newRow("information") << false << "Informationen";
    }
    void messageBoxes() {
        QFETCH(bool, error);
        QFETCH(QString, title);
        FormFixture fixture;
        // With the hook null a real box opens; this comes after the fixture is built and before
        // the box is shown.
        MessagePresenter::SetTestHook(nullptr);
        SeenBox seen;
        // Showing the box blocks until it is closed, so the inspection is queued first and runs
        // inside the box's own event loop.
        QTimer::singleShot(0, [&seen] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr)
                return;
            seen.title = box->windowTitle();
            for (const QAbstractButton* button : box->buttons())
                seen.buttons << button->text();
            // Qt gives the label that holds the message this object name.
            const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            seen.textColour = label->palette().color(QPalette::WindowText);
            seen.background = box->palette().color(QPalette::Window);
            // Ends the modal loop; without it the call that shows the box would not return.
            box->accept();
        });
        if (error)
            MessagePresenter::ShowError(&fixture.form(), QStringLiteral("x"));
        else
            MessagePresenter::ShowInformation(&fixture.form(), QStringLiteral("x"));
        QCOMPARE(seen.title, title);
        QCOMPARE(seen.buttons, QStringList{QStringLiteral("OK")});
        QCOMPARE(seen.textColour, QColor(0, 0, 0));
        // Lightness runs from 0 to 255, so this accepts a range of light greys: (240, 240, 240)
        // has 240 and passes.
        QVERIFY(seen.background.lightness() >= 200);
    }
};

// Written out instead of QTEST_MAIN so that the identity is set before the QApplication is
// constructed.
int main(int argc, char* argv[]) {
    kvantolab::SetApplicationIdentity();
    QApplication app(argc, argv);
    DesktopTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "desktop_test.moc"
