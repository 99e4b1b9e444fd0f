/*
 * Brings the application and its two windows to an idle state from which a benchmark can measure.
 * StartHeadless comes first, because widgets need the application; ShowWithMessplatz ends in the
 * same wait that callers can repeat later.
 */
#include "shown_messplatz.h"

#include "ui/app_setup.h"
#include "ui/form1.h"
#include "ui/message_presenter.h"
#include "ui/messplatz/messplatz_launcher.h"
#include "ui/messplatz/messplatz_window.h"

#include <QApplication>
#include <QTest>

#include <benchmark/benchmark.h>

namespace kvantolab {

std::unique_ptr<QApplication> StartHeadless(int& argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    auto app = std::make_unique<QApplication>(argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return nullptr;
    PrepareApplication(*app);
    MessagePresenter::SetTestHook([](const ShownMessage&) {});
    return app;
}

TMessplatzWindow& ShowWithMessplatz(TForm1& form) {
    auto* launcher = new TMessplatzLauncher(form);
    form.show();
    QApplication::setActiveWindow(&form);
    if (!QTest::qWaitForWindowActive(&form))
        qWarning("the window did not become active");
    launcher->Open();
    TMessplatzWindow& window = *launcher->window();
    if (!QTest::qWaitForWindowExposed(&window))
        qWarning("the Messplatz was not shown");
    WaitForMessplatzAtRest(window);
    return window;
}

void WaitForMessplatzAtRest(const TMessplatzWindow& window) {
    // Both conditions count: a window that computes nothing may still have nothing to show.
    // WaitForMoreEvents sleeps until the next event instead of spinning.
    while (window.Computing() || window.Shown() == nullptr)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // One more pass handles events still queued when the loop ended.
    QCoreApplication::processEvents();
}

} // namespace kvantolab
