// From a click on a play button of the Messplatz to sound leaving the program, on the sound
// server that scripts/bench.sh starts for it (a PulseAudio null sink, as the sound test has).
// The click is a mouse click on the button "Quantisiertes Signal" in the real window; the time
// runs until the audio sink reports sound handed on to the server (processedUSecs > 0). The
// counter source_read_ms is the time until the sink first pulled samples from the clip.
//
// PlayLatency/ready: the Messplatz shows the current state. PlayLatency/after_change: the click
// comes right after a parameter change in the main window, so the clip is still being computed
// and plays when it is ready.
#include "shown_messplatz.h"
#include "ui/app_setup.h"
#include "ui/form1.h"
#include "ui/message_presenter.h"
#include "ui/messplatz/listen_tab.h"
#include "ui/messplatz/messplatz_window.h"
#include "ui/messplatz/sound_player.h"
#include "ui/widgets/entry_field.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>

namespace {

using namespace kvantolab;
using Clock = std::chrono::steady_clock;

// Frequencies in kHz, taken in turn across all runs, so that each change is a new state.
const char* const kFrequencies[] = {"0.9975", "1.2345"};
std::size_t g_nextFrequency = 0;

TForm1* g_form = nullptr;
TMessplatzWindow* g_messplatz = nullptr;

void ChangeFrequency() {
    g_form->E_f->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
    g_form->E_f->setText(QString::fromLatin1(kFrequencies[g_nextFrequency++ % 2]));
    QTest::keyClick(g_form->windowHandle(), Qt::Key_Tab);
}

void Play(benchmark::State& state, bool afterChange) {
    TSoundPlayer* player = g_messplatz->player();
    if (!player->Available()) {
        state.SkipWithError("no sound device: run under tests/messplatz/with_null_sink.sh");
        return;
    }
    QPushButton* button = g_messplatz->listenTab()->playButton(measure::SoundSource::Quantised);
    double sourceRead = 0;
    for (auto _ : state) {
        WaitForMessplatzAtRest(*g_messplatz);
        if (afterChange)
            ChangeFrequency();
        const auto start = Clock::now();
        Clock::time_point readAt;
        bool read = false;
        QTest::mouseClick(button, Qt::LeftButton);
        while (player->ProcessedUSecs() <= 0) {
            if (!read && player->Playing() && player->SamplesRead() > 0) {
                readAt = Clock::now();
                read = true;
            }
            // Polled, with a pause: a busy main thread would take a processor from the
            // computation, which the program's idle event loop does not.
            QCoreApplication::processEvents();
            QThread::usleep(200);
        }
        const auto end = Clock::now();
        if (!read)
            readAt = end;
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        sourceRead += std::chrono::duration<double, std::milli>(readAt - start).count();
        // Untimed: stopped, and a pause so that the server is idle again.
        g_messplatz->StopSound();
        QTest::qWait(100);
    }
    state.counters["source_read_ms"] =
        benchmark::Counter(sourceRead, benchmark::Counter::kAvgIterations);
}

} // namespace

int main(int argc, char** argv) {
    const std::unique_ptr<QApplication> app = StartHeadless(argc, argv);
    if (!app)
        return 1;

    auto form = std::make_unique<TForm1>();
    g_form = form.get();
    g_messplatz = &ShowWithMessplatz(*form);
    std::printf("sound device: %s\n",
                g_messplatz->player()->Available() ? "found" : "none (every run is skipped)");

    benchmark::RegisterBenchmark("PlayLatency/ready", Play, false)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("PlayLatency/after_change", Play, true)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    g_messplatz->StopSound();
    form.reset();
    MessagePresenter::SetTestHook(nullptr);
    return 0;
}
