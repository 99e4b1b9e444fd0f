// The Messplatz on a 1024 × 768 screen together with the main window (the offscreen platform
// with one screen of that size, screen_1024x768.json): it opens with its frame inside the
// screen's available area, every control of every tab lies inside the window and is reached
// with the keyboard (Tab, and the arrow keys within a set of radio buttons), at the size it opens
// with and at the smallest size it can be made, and no label's text is cut. With
// KVANTOLAB_SCREENSHOTS set to a folder, the window is saved there as PNG at both sizes.
#include "../ui/form_fixture.h"

#include "ui/messplatz/messplatz_launcher.h"
#include "ui/messplatz/messplatz_window.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSet>
#include <QTabWidget>
#include <QTest>
#include <QWindow>

#include <memory>

using kvantolab::TMessplatzLauncher;
using kvantolab::TMessplatzWindow;
using kvantolab::testing::FormFixture;

namespace {

const QSize kScreen(1024, 768);

// The widgets of the shown tab (and the tab bar) that Tab stops at.
QList<QWidget*> FocusStops(TMessplatzWindow& window) {
    QList<QWidget*> stops;
    for (QWidget* widget : window.findChildren<QWidget*>())
        if (widget->isVisibleTo(&window) && widget->isEnabled() &&
            widget->focusProxy() == nullptr &&
            (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus)
            stops << widget;
    return stops;
}

QString NameOf(const QWidget* widget) {
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

// The part of `widget` the user sees: clipped by every parent up to the window.
QRect SeenPart(const QWidget* widget, const QWidget* window) {
    QRect seen(widget->mapTo(window, QPoint(0, 0)), widget->size());
    for (const QWidget* parent = widget->parentWidget(); parent != nullptr && parent != window;
         parent = parent->parentWidget())
        seen &= QRect(parent->mapTo(window, QPoint(0, 0)), parent->size());
    return seen & window->rect();
}

} // namespace

class MessplatzScreenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QScreen* screen = QGuiApplication::primaryScreen();
        QCOMPARE(screen->geometry().size(), kScreen);
    }
    void init() {
        f_ = std::make_unique<FormFixture>();
        launcher_ = new TMessplatzLauncher(f_->form());
    }
    void cleanup() { f_.reset(); }

    void opensInsideTheScreenWithTheMainWindow() {
        TMessplatzWindow& window = open();
        const QRect available = window.screen()->availableGeometry();
        QVERIFY2(available.contains(window.frameGeometry()),
                 qPrintable(QStringLiteral("frame %1,%2 %3×%4")
                                .arg(window.frameGeometry().x())
                                .arg(window.frameGeometry().y())
                                .arg(window.frameGeometry().width())
                                .arg(window.frameGeometry().height())));
        QVERIFY(available.contains(f_->form().frameGeometry()));
        // The main window's controls on its right stay in view beside the Messplatz.
        for (const char* name : {"E_u0", "E_us", "E_f", "E_phi", "CB_tmax", "E_umax", "CB_nbit",
                                 "CB_n", "RG_unibip", "B_ende"}) {
            QWidget* control = f_->find(name);
            QVERIFY2(control != nullptr, name);
            const QRect global(control->mapToGlobal(QPoint(0, 0)), control->size());
            QVERIFY2(!window.frameGeometry().intersects(global), name);
        }
        QVERIFY(window.width() >= window.minimumSizeHint().width());
        QVERIFY(window.height() >= window.minimumSizeHint().height());
        save(window, "messplatz_1024x768");
        // The whole screen as the user sees it: the Messplatz above the main window.
        QImage screen(kScreen, QImage::Format_RGB32);
        screen.fill(Qt::darkGray);
        QPainter painter(&screen);
        painter.drawPixmap(f_->form().geometry().topLeft(), f_->form().grab());
        painter.drawPixmap(window.geometry().topLeft(), window.grab());
        painter.end();
        saveImage(screen, "screen_1024x768");
    }

    void everyControlReachableAtTheOpeningSize() { checkEveryTab(open(), "opening"); }

    void everyControlReachableAtTheSmallestSize() {
        TMessplatzWindow& window = open();
        window.resize(1, 1); // as small as the window lets itself be made
        QTest::qWait(50);
        QVERIFY(window.width() < 800);
        QVERIFY(window.screen()->availableGeometry().contains(window.frameGeometry()));
        checkEveryTab(window, "smallest");
    }

private:
    void checkEveryTab(TMessplatzWindow& window, const char* size) {
        for (int tab = 0; tab < window.tabs()->count(); ++tab) {
            window.tabs()->setCurrentIndex(tab);
            QTest::qWait(20);
            const QString where = QStringLiteral("%1, tab %2: ").arg(QLatin1String(size)).arg(tab);
            const QList<QWidget*> stops = FocusStops(window);
            QVERIFY(stops.size() >= 3);
            // Each control is seen whole (a scroll area brings it into view first).
            for (QWidget* widget : stops) {
                for (QWidget* p = widget->parentWidget(); p != nullptr; p = p->parentWidget())
                    if (auto* scroll = qobject_cast<QScrollArea*>(p))
                        scroll->ensureWidgetVisible(widget);
                const QRect seen = SeenPart(widget, &window);
                QVERIFY2(seen.size() == widget->size(),
                         qPrintable(where + NameOf(widget) + QStringLiteral(" is cut")));
            }
            // No label's text is cut.
            for (QLabel* label : window.findChildren<QLabel*>()) {
                if (!label->isVisibleTo(&window) || label->text().isEmpty())
                    continue;
                QVERIFY2(SeenPart(label, &window).size() == label->size(),
                         qPrintable(where + NameOf(label) + QStringLiteral(" is cut")));
                if (!label->wordWrap())
                    QVERIFY2(label->width() >= label->minimumSizeHint().width(),
                             qPrintable(where + NameOf(label) +
                                        QStringLiteral(" is narrower than its text")));
            }
            // Tab goes round every control.
            stops.front()->setFocus(Qt::TabFocusReason);
            QSet<QWidget*> reached;
            for (int step = 0; step < 2 * stops.size(); ++step) {
                reached << QApplication::focusWidget();
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            }
            // Tab stops at the chosen one of a set of radio buttons; the arrow keys go on to
            // the others of the set.
            for (QWidget* widget : QList<QWidget*>(reached.begin(), reached.end())) {
                if (qobject_cast<QRadioButton*>(widget) == nullptr)
                    continue;
                widget->setFocus(Qt::TabFocusReason);
                for (int step = 0; step < stops.size(); ++step) {
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
                    reached << QApplication::focusWidget();
                }
            }
            for (QWidget* widget : stops)
                QVERIFY2(reached.contains(widget),
                         qPrintable(where + NameOf(widget) + QStringLiteral(" not reached")));
            save(window, qPrintable(QStringLiteral("messplatz_%1_tab%2").arg(size).arg(tab)));
        }
    }

    TMessplatzWindow& open() {
        f_->key(Qt::Key_F9);
        TMessplatzWindow* window = launcher_->window();
        if (window == nullptr || !QTest::qWaitForWindowExposed(window))
            qFatal("F9 opened no Messplatz");
        if (!QTest::qWaitFor([&] { return !window->Computing() && window->Shown() != nullptr; },
                             20000))
            qFatal("the Messplatz showed no measurement");
        QApplication::setActiveWindow(window);
        QTest::qWait(20); // the layout follows the texts of the new measurement
        return *window;
    }

    static void save(QWidget& window, const char* name) {
        saveImage(window.grab().toImage(), name);
    }
    static void saveImage(const QImage& image, const char* name) {
        const QString folder = qEnvironmentVariable("KVANTOLAB_SCREENSHOTS");
        if (!folder.isEmpty())
            image.save(folder + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
    }

    std::unique_ptr<FormFixture> f_;
    TMessplatzLauncher* launcher_ = nullptr;
};

QTEST_MAIN(MessplatzScreenTest)
#include "messplatz_screen_test.moc"
