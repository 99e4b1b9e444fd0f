// The commit of an entry through the window, headless: the text is put into a field, Tab moves
// the focus on, the field is judged, the model stored, the controls updated and the window
// repainted. The time runs from setting the text until the event loop has delivered the
// repaint of the diagram view (with whatever controls changed in the same frame) and returned.
// WindowRepaint is the repaint of the diagram view on its own, as the window makes it when the
// platform asks for the diagram again.
//
// The window is set up as the program sets it up, the Messplatz's launcher included. Each
// benchmark also runs with the Messplatz open (".../messplatz_open"): every commit then starts
// its computation on the Messplatz's thread, which runs while the main window repaints; after
// the timed part the iteration waits, untimed, until the Messplatz shows the new state, so the
// next commit starts with the Messplatz at rest. ".../messplatz_busy" does not wait: the
// commits follow one another while the Messplatz computes and shows what it has.
// ".../paused" has the Messplatz closed but pauses, untimed, as long after each commit as an open
// Messplatz takes to show the new state: what the pause alone costs the next commit (its data
// no longer in the caches).
#include "ui/app_setup.h"
#include "ui/diagram_view.h"
#include "ui/form1.h"
#include "ui/legend_table.h"
#include "ui/message_presenter.h"
#include "ui/messplatz/messplatz_launcher.h"
#include "ui/messplatz/messplatz_window.h"
#include "ui/widgets/check_box.h"
#include "ui/widgets/drop_down_list.h"
#include "ui/widgets/entry_field.h"

#include <QApplication>
#include <QEvent>
#include <QTest>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

namespace {

using namespace kvantolab;

// Counts the paint events that reach the diagram view, the window's drawing surface.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* view) : view_(view) { view->installEventFilter(this); }
    int count() const { return count_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == view_ && event->type() == QEvent::Paint)
            ++count_;
        return false;
    }

private:
    QWidget* view_;
    int count_ = 0;
};

// What the Messplatz does while the main window is measured.
enum class Messplatz { Closed, Open, Busy, Paused };

// About as long as an open Messplatz takes from a commit to showing the new state.
constexpr std::chrono::milliseconds kMessplatzPause{25};

TForm1* g_form = nullptr;
PaintCounter* g_paints = nullptr;
TMessplatzLauncher* g_launcher = nullptr;

void Drain() {
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

bool MessplatzAtRest() {
    TMessplatzWindow* window = g_launcher->window();
    return window == nullptr || !window->isVisible() ||
           (!window->Computing() && window->Shown() != nullptr);
}

void WaitForMessplatz() {
    while (!MessplatzAtRest())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    Drain();
}

// Opens or closes the Messplatz as `messplatz` asks and waits until it shows its first state.
void PrepareMessplatz(Messplatz messplatz) {
    if (messplatz == Messplatz::Closed || messplatz == Messplatz::Paused) {
        if (g_launcher->window() != nullptr)
            g_launcher->window()->close();
    } else {
        g_launcher->Open();
    }
    QApplication::setActiveWindow(g_form);
    Drain();
    WaitForMessplatz();
}

void SetViews(bool ticked) {
    for (const Legend& legend : kLegends)
        LegendBox(*g_form, legend)->setChecked(ticked);
    Drain();
}

// Commits `field` with each of `texts` in turn, one per iteration.
void CommitEntries(benchmark::State& state, Messplatz messplatz, TEntryField* field,
                   std::initializer_list<const char*> texts) {
    const std::vector<QString> values(texts.begin(), texts.end());
    std::size_t next = 0;
    for (auto _ : state) {
        // Into the field as a user would come back to it; not timed.
        field->setFocus(Qt::OtherFocusReason);
        Drain();
        const QString& text = values[next++ % values.size()];
        const int paintsBefore = g_paints->count();

        const auto start = std::chrono::steady_clock::now();
        field->setText(text);
        QTest::keyClick(g_form->windowHandle(), Qt::Key_Tab);
        while (g_paints->count() == paintsBefore)
            QCoreApplication::processEvents();
        const auto end = std::chrono::steady_clock::now();

        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        if (QApplication::focusWidget() == field)
            state.SkipWithError("the entry was refused");
        if (messplatz == Messplatz::Open)
            WaitForMessplatz();
        if (messplatz == Messplatz::Paused) {
            std::this_thread::sleep_for(kMessplatzPause);
            Drain();
        }
    }
    if (messplatz == Messplatz::Open || messplatz == Messplatz::Busy) {
        WaitForMessplatz();
        state.counters["messplatz_computations"] = g_launcher->window()->ComputationsStarted();
    }
}

void EntryCommitStart(benchmark::State& state, Messplatz messplatz) {
    SetViews(false);
    g_form->CB_tmax->setCurrentIndex(5);
    PrepareMessplatz(messplatz);
    CommitEntries(state, messplatz, g_form->E_f, {"0.5", "0.2"});
}

void EntryCommitAllViewsOverdrive(benchmark::State& state, Messplatz messplatz) {
    SetViews(true);
    g_form->CB_tmax->setCurrentIndex(5);
    PrepareMessplatz(messplatz);
    CommitEntries(state, messplatz, g_form->E_u0, {"5", "4"});
    state.counters["overdriven"] = g_form->model().Overdriven ? 1 : 0;
}

void EntryCommitFastSignal(benchmark::State& state, Messplatz messplatz) {
    SetViews(true);
    g_form->CB_tmax->setCurrentIndex(10);
    PrepareMessplatz(messplatz);
    CommitEntries(state, messplatz, g_form->E_f, {"4", "3.9"});
}

// One paint event of the diagram view, forced at once: the diagram with all six views and an
// overdriven signal, recomputed and painted around the controls that lie above it.
void WindowRepaint(benchmark::State& state, Messplatz messplatz) {
    PrepareMessplatz(messplatz);
    SetViews(true);
    g_form->CB_tmax->setCurrentIndex(5);
    g_form->E_u0->setFocus(Qt::OtherFocusReason);
    g_form->E_u0->setText(QStringLiteral("5"));
    QTest::keyClick(g_form->windowHandle(), Qt::Key_Tab);
    Drain();
    WaitForMessplatz();
    const int paintsBefore = g_paints->count();
    for (auto _ : state)
        g_form->diagramView()->repaint();
    if (g_paints->count() == paintsBefore)
        state.SkipWithError("the window was not repainted");
    state.counters["overdriven"] = g_form->model().Overdriven ? 1 : 0;
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    PrepareApplication(app);
    MessagePresenter::SetTestHook([](const ShownMessage&) {});

    auto form = std::make_unique<TForm1>();
    auto* launcher = new TMessplatzLauncher(*form); // owned by the form, as in the program
    PaintCounter paints(form->diagramView());
    g_form = form.get();
    g_paints = &paints;
    g_launcher = launcher;
    form->show();
    QApplication::setActiveWindow(form.get());
    if (!QTest::qWaitForWindowActive(form.get()))
        qWarning("the window did not become active");
    Drain();

    struct Variant {
        const char* suffix;
        Messplatz messplatz;
    };
    const Variant variants[] = {{"", Messplatz::Closed},
                                {"/messplatz_open", Messplatz::Open},
                                {"/messplatz_busy", Messplatz::Busy},
                                {"/paused", Messplatz::Paused}};
    for (const Variant& v : variants) {
        const std::string suffix = v.suffix;
        const Messplatz messplatz = v.messplatz;
        // With the Messplatz open each iteration also waits for its computation, untimed: a
        // fixed number of commits keeps the run short.
        const auto commits = [messplatz](benchmark::internal::Benchmark* b) {
            b->UseManualTime()->Unit(benchmark::kMicrosecond);
            if (messplatz == Messplatz::Open || messplatz == Messplatz::Paused)
                b->Iterations(100);
        };
        commits(benchmark::RegisterBenchmark(("EntryCommit/start_state/f" + suffix).c_str(),
                                             EntryCommitStart, messplatz));
        commits(
            benchmark::RegisterBenchmark(("EntryCommit/all_views+overdrive/Uo" + suffix).c_str(),
                                         EntryCommitAllViewsOverdrive, messplatz));
        commits(benchmark::RegisterBenchmark(("EntryCommit/all_views/4kHz_10ms/f" + suffix).c_str(),
                                             EntryCommitFastSignal, messplatz));
        if (messplatz == Messplatz::Closed || messplatz == Messplatz::Open)
            benchmark::RegisterBenchmark(("WindowRepaint/all_views+overdrive" + suffix).c_str(),
                                         WindowRepaint, messplatz)
                ->Unit(benchmark::kMicrosecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    form.reset();
    MessagePresenter::SetTestHook(nullptr);
    return 0;
}
