// One whole redraw as the window's diagram view makes it: a painter on the surface, Recompute,
// which derives the converter values and computes the model, and RenderDiagram with the view's
// persistent cache, which paints the diagram. The surface is an image of the diagram's
// size in the format of the headless window's backing store.
#include "bench/redraw_scenarios.h"
#include "model/recompute.h"
#include "plot/qt/qt_canvas.h"
#include "plot/qt/render.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace kvantolab;
using namespace kvantolab::bench;

// The whole redraw, a fresh painter each time as in a paint event.
void FullRedraw(benchmark::State& state, const Scenario& s) {
    TSignalModel model = ModelFor(s);
    QImage image = DiagramImage();
    QtCanvasCache cache;
    for (auto _ : state) {
        QPainter painter(&image);
        Recompute(model);
        RenderDiagram(painter, model, OptionsFor(model, s), Font(), cache);
    }
    state.counters["overdriven"] = model.Overdriven ? 1 : 0;
    state.counters["M"] = model.SampleCount;
}

// The painting alone, on a model computed once: what the redraw costs beside the model.
void PaintOnly(benchmark::State& state, const Scenario& s) {
    TSignalModel model = ModelFor(s);
    Recompute(model);
    QImage image = DiagramImage();
    QtCanvasCache cache;
    for (auto _ : state) {
        QPainter painter(&image);
        RenderDiagram(painter, model, OptionsFor(model, s), Font(), cache);
    }
}

// Converter values and computation alone, as the redraw runs them.
void PrepareOnly(benchmark::State& state, const Scenario& s) {
    TSignalModel model = ModelFor(s);
    for (auto _ : state) {
        Recompute(model);
        benchmark::DoNotOptimize(model);
        benchmark::ClobberMemory();
    }
}

void Register() {
    for (const Scenario& s : kScenarios) {
        benchmark::RegisterBenchmark(s.name, [&s](benchmark::State& st) {
            FullRedraw(st, s);
        })->Unit(benchmark::kMicrosecond);
    }
    for (const Scenario* s : {&kScenarios[0], &kScenarios[3]}) {
        benchmark::RegisterBenchmark((std::string("PaintOnly/") + (s->name + 7)).c_str(),
                                     [s](benchmark::State& st) { PaintOnly(st, *s); })
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((std::string("PrepareOnly/") + (s->name + 7)).c_str(),
                                     [s](benchmark::State& st) { PrepareOnly(st, *s); })
            ->Unit(benchmark::kMicrosecond);
    }
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    Register();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
