// The Messplatz following the main window, in a real window (headless): from a parameter
// committed in the main window (text set into a field, Tab) until the Messplatz shows the new
// state, that is until the frame in which it repaints itself with the new measurement has been
// painted. It holds the main window's commit and repaint, the computation on the Messplatz's
// thread (table, spectra and sound clips), the hand-over to the main thread, filling the tab and
// painting it. Counters: to_shown_ms, until the measurement is handed to the tabs; paint_ms,
// from there until the frame is painted; painted, the share of changes that painted a frame
// (on "Hören" a new measurement changes no text unless the applied boost changes).
//
// MessplatzShow: what the main thread does when a measurement arrives, alone: the prepared
// plots and table texts handed to the two tabs (ShowPrepared; the plots are painted and the
// texts formatted on the worker's thread). Every second iteration every cell's text differs, as
// after a change of the main window's parameters. While it runs, a repaint of the main window
// waits.
#include "shown_messplatz.h"
#include "ui/app_setup.h"
#include "ui/form1.h"
#include "ui/message_presenter.h"
#include "ui/messplatz/messplatz_window.h"
#include "ui/messplatz/sn_tab.h"
#include "ui/messplatz/spectrum_tab.h"
#include "ui/widgets/entry_field.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QTabWidget>
#include <QTest>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

using namespace kvantolab;
using Clock = std::chrono::steady_clock;

// Counts the paint events of every widget of one window.
class WindowPaintCounter : public QObject {
public:
    explicit WindowPaintCounter(QWidget* window) : window_(window) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    int count() const { return count_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == window_)
            ++count_;
        return false;
    }

private:
    QWidget* window_;
    int count_ = 0;
};

// Frequencies in kHz that are no whole number of hertz, so both spectra use the window
// function; taken in turn across all runs, so that each commit is a new state.
const char* const kFrequencies[] = {"0.9975", "1.2345"};
std::size_t g_nextFrequency = 0;

TForm1* g_form = nullptr;
TMessplatzWindow* g_messplatz = nullptr;
WindowPaintCounter* g_paints = nullptr;

void Drain() {
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

bool AtRest() {
    return !g_messplatz->Computing() && g_messplatz->Shown() != nullptr;
}

double Milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// tab: 0 Hören, 1 S/N über N, 2 Spektrum; dither: the object name of the dither switch.
void Follow(benchmark::State& state, int tab, const char* dither) {
    g_messplatz->tabs()->setCurrentIndex(tab);
    g_messplatz->findChild<QAbstractButton*>(QString::fromLatin1(dither))->click();
    QApplication::setActiveWindow(g_form);
    WaitForMessplatzAtRest(*g_messplatz);
    double toShown = 0;
    double paint = 0;
    double framesPainted = 0;
    for (auto _ : state) {
        g_form->E_f->setFocus(Qt::OtherFocusReason);
        Drain();
        const SharedMeasurement before = g_messplatz->Shown();
        int shownPaints = -1;
        Clock::time_point shownAt;
        const auto connection =
            QObject::connect(g_messplatz, &TMessplatzWindow::measurementShown, [&] {
                shownAt = Clock::now();
                shownPaints = g_paints->count();
            });

        const auto start = Clock::now();
        g_form->E_f->setText(QString::fromLatin1(kFrequencies[g_nextFrequency++ % 2]));
        QTest::keyClick(g_form->windowHandle(), Qt::Key_Tab);
        while (shownPaints < 0 || !AtRest())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // The frame that the new measurement asked for (none on "Hören" when no text changed).
        QCoreApplication::processEvents();
        const auto end = Clock::now();

        QObject::disconnect(connection);
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        toShown += Milliseconds(shownAt - start);
        paint += Milliseconds(end - shownAt);
        framesPainted += g_paints->count() > shownPaints ? 1 : 0;
        if (g_messplatz->Shown() == before)
            state.SkipWithError("the Messplatz did not follow");
    }
    const auto perRun = benchmark::Counter::kAvgIterations;
    state.counters["to_shown_ms"] = benchmark::Counter(toShown, perRun);
    state.counters["paint_ms"] = benchmark::Counter(paint, perRun);
    state.counters["painted"] = benchmark::Counter(framesPainted, perRun);
}

void ShowOnMainThread(benchmark::State& state) {
    WaitForMessplatzAtRest(*g_messplatz);
    const SharedPrepared shown = g_messplatz->ShownPrepared();
    PreparedMeasurement changed = *shown;
    for (std::vector<QString>& row : changed.table.rows)
        for (QString& text : row)
            text += QLatin1Char(' ');
    bool second = false;
    for (auto _ : state) {
        const PreparedMeasurement& prepared = second ? changed : *shown;
        g_messplatz->snTab()->ShowPrepared(prepared);
        g_messplatz->spectrumTab()->ShowPrepared(prepared);
        second = !second;
    }
}

} // namespace

int main(int argc, char** argv) {
    const std::unique_ptr<QApplication> app = StartHeadless(argc, argv);
    if (!app)
        return 1;

    auto form = std::make_unique<TForm1>();
    g_form = form.get();
    g_messplatz = &ShowWithMessplatz(*form);
    WindowPaintCounter paints(g_messplatz);
    g_paints = &paints;

    const auto unit = benchmark::kMillisecond;
    benchmark::RegisterBenchmark("MessplatzFollow/listen", Follow, 0, "RB_dither0")
        ->UseManualTime()
        ->Unit(unit);
    benchmark::RegisterBenchmark("MessplatzFollow/sn_table", Follow, 1, "RB_dither0")
        ->UseManualTime()
        ->Unit(unit);
    benchmark::RegisterBenchmark("MessplatzFollow/spectrum", Follow, 2, "RB_dither0")
        ->UseManualTime()
        ->Unit(unit);
    benchmark::RegisterBenchmark("MessplatzFollow/spectrum/triangular_dither", Follow, 2,
                                 "RB_dither2")
        ->UseManualTime()
        ->Unit(unit);
    benchmark::RegisterBenchmark("MessplatzShow/main_thread", ShowOnMainThread)->Unit(unit);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    form.reset();
    MessagePresenter::SetTestHook(nullptr);
    return 0;
}
