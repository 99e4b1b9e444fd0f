// The redraw of one scenario of bench_redraw, repeated, for counting its instructions with
// callgrind, which counts the same for the same binary whatever else the machine does:
//
//   valgrind --tool=callgrind --collect-atstart=no --toggle-collect=MeasuredRedraws
//       build/bench/bench/redraw_instructions paint all_views+grids+overdrive 20
//
// `paint` repeats the painting of a model computed once (as PaintOnly), `redraw` the whole
// redraw (as Redraw: Recompute, then the painting). Three redraws before the counted ones bring
// the cache of texts and brushes into its steady state; the total of MeasuredRedraws divided
// by the count is one redraw. Without valgrind it runs as it is and prints what it did.
#include "bench/redraw_scenarios.h"
#include "model/recompute.h"
#include "plot/qt/qt_canvas.h"
#include "plot/qt/render.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using namespace kvantolab;
using namespace kvantolab::bench;

struct Run {
    const Scenario* scenario = nullptr;
    bool recompute = false;
    TSignalModel model;
    QImage image;
    QtCanvasCache cache;
};

void OneRedraw(Run& run) {
    QPainter painter(&run.image);
    if (run.recompute)
        Recompute(run.model);
    RenderDiagram(painter, run.model, OptionsFor(run.model, *run.scenario), Font(), run.cache);
}

// The function whose instructions callgrind is told to collect.
extern "C" __attribute__((noinline)) void MeasuredRedraws(Run& run, int count) {
    for (int i = 0; i < count; ++i)
        OneRedraw(run);
}

const Scenario* ScenarioNamed(const char* name) {
    for (const Scenario& s : kScenarios)
        if (std::strcmp(s.name + std::strlen("Redraw/"), name) == 0)
            return &s;
    return nullptr;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const Scenario* scenario = argc == 4 ? ScenarioNamed(argv[2]) : nullptr;
    const bool paint = argc == 4 && std::strcmp(argv[1], "paint") == 0;
    const bool redraw = argc == 4 && std::strcmp(argv[1], "redraw") == 0;
    const int count = argc == 4 ? std::atoi(argv[3]) : 0;
    if (scenario == nullptr || !(paint || redraw) || count < 1) {
        std::fprintf(stderr, "usage: %s paint|redraw SCENARIO COUNT\nscenarios:", argv[0]);
        for (const Scenario& s : kScenarios)
            std::fprintf(stderr, " %s", s.name + std::strlen("Redraw/"));
        std::fprintf(stderr, "\n");
        return 2;
    }
    Run run;
    run.scenario = scenario;
    run.recompute = redraw;
    run.model = ModelFor(*scenario);
    Recompute(run.model);
    run.image = DiagramImage();
    for (int i = 0; i < 3; ++i)
        OneRedraw(run);
    MeasuredRedraws(run, count);
    std::printf("%s %s: %d redraws counted\n", argv[1], argv[2], count);
    return 0;
}
