// The commit of an entry through the window, headless: the text is put into a field, Tab moves
// the focus on, the field is judged, the model stored, the controls updated and the window
// repainted. The time runs from setting the text until the event loop has delivered the
// window's repaint (the diagram and every child control in it) and returned. WindowRepaint is
// that repaint alone.
#include "ui/app_setup.h"
#include "ui/form1.h"
#include "ui/message_presenter.h"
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

namespace {

using namespace kvantolab;

// Counts the paint events that reach the window itself.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* form) : form_(form) { form->installEventFilter(this); }
    int count() const { return count_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == form_ && event->type() == QEvent::Paint)
            ++count_;
        return false;
    }

private:
    QWidget* form_;
    int count_ = 0;
};

TForm1* g_form = nullptr;
PaintCounter* g_paints = nullptr;

void Drain() {
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

void SetViews(bool ticked) {
    for (TCheckBox* box : {g_form->CB_1, g_form->CB_2, g_form->CB_3, g_form->CB_4,
                           g_form->CB_quant1, g_form->CB_quant2})
        box->setChecked(ticked);
    Drain();
}

// Commits `field` with each of `texts` in turn, one per iteration.
void CommitEntries(benchmark::State& state, TEntryField* field,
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
    }
}

void EntryCommitStart(benchmark::State& state) {
    SetViews(false);
    g_form->CB_tmax->setCurrentIndex(5);
    Drain();
    CommitEntries(state, g_form->E_f, {"0.5", "0.2"});
}

void EntryCommitAllViewsOverdrive(benchmark::State& state) {
    SetViews(true);
    g_form->CB_tmax->setCurrentIndex(5);
    Drain();
    CommitEntries(state, g_form->E_u0, {"5", "4"});
    state.counters["overdriven"] = g_form->model().Overdriven ? 1 : 0;
}

void EntryCommitFastSignal(benchmark::State& state) {
    SetViews(true);
    g_form->CB_tmax->setCurrentIndex(10);
    Drain();
    CommitEntries(state, g_form->E_f, {"4", "3.9"});
}

// One paint event of the whole window, forced at once: the diagram with all six views and an
// overdriven signal, recomputed and painted through the window's clip, and the child controls.
void WindowRepaint(benchmark::State& state) {
    SetViews(true);
    g_form->CB_tmax->setCurrentIndex(5);
    g_form->E_u0->setFocus(Qt::OtherFocusReason);
    g_form->E_u0->setText(QStringLiteral("5"));
    QTest::keyClick(g_form->windowHandle(), Qt::Key_Tab);
    Drain();
    const int paintsBefore = g_paints->count();
    for (auto _ : state)
        g_form->repaint();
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
    PaintCounter paints(form.get());
    g_form = form.get();
    g_paints = &paints;
    form->show();
    QApplication::setActiveWindow(form.get());
    if (!QTest::qWaitForWindowActive(form.get()))
        qWarning("the window did not become active");
    Drain();

    benchmark::RegisterBenchmark("EntryCommit/start_state/f", EntryCommitStart)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("EntryCommit/all_views+overdrive/Uo", EntryCommitAllViewsOverdrive)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("EntryCommit/all_views/4kHz_10ms/f", EntryCommitFastSignal)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("WindowRepaint/all_views+overdrive", WindowRepaint)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    form.reset();
    MessagePresenter::SetTestHook(nullptr);
    return 0;
}
