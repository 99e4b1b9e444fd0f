// The page's heaviest entry inside the module, without the browser: all six views, f = 4 kHz and
// t max = 10 ms set through the page's C interface, then E_f typed alternately as "4" and "3,9"
// (kv_enter: judged, recomputed, painted, answered as JSON), and the parts of one such redraw
// alone: Recompute, ComputeSignals, the window state, the painting on the pixel canvas with the
// glyph atlas, the answer's JSON. Built for WebAssembly as a node program (page_bench.cjs, the
// model with SoftExtended reals, as in the page) and natively (x87 reals, or SoftExtended with
// KVANTOLAB_SOFT_EXTENDED, for callgrind):
//   cmake --build build/web-wasm --target page_bench && node
//   build/web-wasm/bench/page/page_bench.cjs page_bench [ROUNDS]    the median of ROUNDS rounds
//   (15) of 20 calls each, in microseconds
#include "layout/window_state.h"
#include "model/compute_signals.h"
#include "model/converter.h"
#include "model/recompute.h"
#include "plot/diagram.h"
#include "plot/pixel_canvas.h"
#include "web/api/answer_json.h"
#include "web/api/kv_api.h"
#include "web/api/page_state.h"
#include "web/atlas/atlas_glyph_source.h"
#include "web/atlas/glyph_atlas.h"

#if KVANTOLAB_REAL_IS_SOFT
#include "model/extended/fast_path_counts.h"
#endif

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace kvantolab;

constexpr int kCalls = 20;
const char* const kTexts[] = {"4", "3,9"}; // kHz, each one a new picture

volatile std::size_t sink = 0;

// The median over `rounds` rounds of the time of one call of `run(i)`, in microseconds.
template <typename Run> double MedianMicroseconds(int rounds, Run run) {
    std::vector<double> times;
    for (int r = 0; r < rounds; ++r) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kCalls; ++i)
            run(i);
        const auto stop = std::chrono::steady_clock::now();
        times.push_back(std::chrono::duration<double, std::micro>(stop - start).count() / kCalls);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// The page's model at both entered frequencies, recomputed.
TSignalModel ModelAt(const char* text) {
    sink = sink + std::string(kv_enter("E_f", text)).size();
    return web::PageModel();
}

} // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    kv_start();
    kv_apply(R"({"selection": 63, "tmax": 10, "f": "4"})");
    const TSignalModel models[] = {ModelAt(kTexts[0]), ModelAt(kTexts[1])};
    const DiagramOptions options = web::PageOptions();
    if (options.selection != 63 || models[0].SampleCount != 100) {
        std::fprintf(stderr, "page_bench: the heaviest state was not reached\n");
        return 1;
    }

#if KVANTOLAB_REAL_IS_SOFT
    extended::ThreadFastPathCounts() = {};
#endif
    const double entry = MedianMicroseconds(rounds, [](int i) {
        sink = sink + std::string_view(kv_enter("E_f", kTexts[i % 2])).size();
    });
#if KVANTOLAB_REAL_IS_SOFT
    // How often the fast evaluations decided on the entries' values, and how often they gave way.
    const extended::FastPathCounts counts = extended::ThreadFastPathCounts();
#endif
    TSignalModel model = models[0];
    const double recompute = MedianMicroseconds(rounds, [&](int i) {
        model.Freq = models[i % 2].Freq;
        Recompute(model);
        sink = sink + (model.Samples[1] > 0 ? 1U : 0U);
    });
    const double compute = MedianMicroseconds(rounds, [&](int i) {
        model.Freq = models[i % 2].Freq;
        ComputeSignals(model);
        sink = sink + (model.Samples[1] > 0 ? 1U : 0U);
    });
    const double state = MedianMicroseconds(rounds, [&](int i) {
        const WindowState shown = WindowStateAfterRedraw(models[i % 2], {{true, true}});
        sink = sink + shown.controls.size();
    });
    PixelImage image(kDiagramWidth, kDiagramHeight, kWhite);
    CanvasState canvasState;
    web::AtlasGlyphSource glyphs(web::WindowFontAtlas());
    const double paint = MedianMicroseconds(rounds, [&](int i) {
        PixelCanvas canvas(image.Surface(), canvasState, glyphs);
        PaintDiagram(canvas, models[i % 2], options);
    });
    web::Answer answer;
    answer.state = WindowStateAfterRedraw(models[0], {{true, true}});
    const double json =
        MedianMicroseconds(rounds, [&](int) { sink = sink + web::AnswerJson(answer).size(); });

    std::printf("the heaviest entry in the module (all six views, 4 kHz, 10 ms), median of %d "
                "rounds, us per call:\n",
                rounds);
    std::printf("  %-44s %8.1f\n", "kv_enter (judge, redraw, paint, answer)", entry);
    std::printf("  %-44s %8.1f\n", "Recompute", recompute);
    std::printf("  %-44s %8.1f\n", "ComputeSignals", compute);
    std::printf("  %-44s %8.1f\n", "WindowStateAfterRedraw", state);
    std::printf("  %-44s %8.1f\n", "PaintDiagram on the pixel canvas", paint);
    std::printf("  %-44s %8.1f\n", "AnswerJson", json);
#if KVANTOLAB_REAL_IS_SOFT
    const auto perEntry = [&](std::uint64_t n) {
        return static_cast<double>(n) / (rounds * kCalls);
    };
    std::printf("fast paths per kv_enter: sine %.1f evaluations, %.3f fallbacks; nearest integer "
                "%.1f evaluations, %.3f fallbacks\n",
                perEntry(counts.sine.evaluations), perEntry(counts.sine.fallbacks),
                perEntry(counts.nearestInteger.evaluations),
                perEntry(counts.nearestInteger.fallbacks));
#endif
    return 0;
}
