// The export of the heaviest picture (all six views, 4 kHz over 10 ms, 24 bits, overdriven):
// its stages in one process, and whole runs of kvantolab-export as separate processes, from
// the spawn to the end of the process, start-up and file writing included.
#include "figures/png_picture.h"
#include "figures/svg_picture.h"
#include "model/admissible_values.h"
#include "model/converter.h"
#include "model/recompute.h"
#include "plot/views.h"
#include "tables/csv_table.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// Times the export of one fixed state in two ways. The in-process benchmarks take their model from
// HeaviestModel before the timed loop, so that the loop holds a single stage: rendering, PNG
// encoding, SVG or CSV. The process benchmarks go through BM_Process, which makes a scratch
// directory, has RunExport start the program there and wait for it in each iteration, and clears
// up afterwards. HeaviestModel and kHeaviestArgs describe the same state separately and have to be
// changed together, or the two groups stop being comparable.
extern char** environ;

namespace {

using namespace kvantolab;

const DiagramOptions kHeaviest{kAllViews, {true, true}, true};

TSignalModel HeaviestModel() {
    TSignalModel model;
    SetModelDefaults(model);
    model.Uo = 5;
    model.Freq = 4000;
    // The argument is a position in the list of time ranges, not a time: position 0 stands for 0.5
    // ms, position 10 for 10 ms.
    model.Tmax = TmaxOfTimeRangeItem(10);
    ApplyBitCount(model, 24);
    model.Selection = kAllViews;
    // Comes last, so that the results follow from all the inputs set above.
    Recompute(model);
    return model;
}

void BM_RenderPng(benchmark::State& state) {
    const TSignalModel model = HeaviestModel();
    const int scale = static_cast<int>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(RenderPicture(model, kHeaviest, scale));
}
BENCHMARK(BM_RenderPng)
    ->Name("Export/render/heaviest/scale")
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Unit(benchmark::kMillisecond);

void BM_EncodePng(benchmark::State& state) {
    const QImage image = RenderPicture(HeaviestModel(), kHeaviest, 2);
    for (auto _ : state)
        benchmark::DoNotOptimize(EncodePng(image));
    // Encoded once more after the loop, where it is not timed; the counter is the size of one
    // file, not a sum over the iterations.
    state.counters["bytes"] = static_cast<double>(EncodePng(image).size());
}
BENCHMARK(BM_EncodePng)->Name("Export/encode_png/heaviest/scale2")->Unit(benchmark::kMillisecond);

void BM_Svg(benchmark::State& state) {
    const TSignalModel model = HeaviestModel();
    for (auto _ : state)
        benchmark::DoNotOptimize(MakeSvgPicture(model, kHeaviest));
    state.counters["bytes"] = static_cast<double>(MakeSvgPicture(model, kHeaviest).size());
}
BENCHMARK(BM_Svg)->Name("Export/svg/heaviest")->Unit(benchmark::kMillisecond);

void BM_Csv(benchmark::State& state) {
    const TSignalModel model = HeaviestModel();
    for (auto _ : state)
        benchmark::DoNotOptimize(MakeCsvTables(model));
}
BENCHMARK(BM_Csv)->Name("Export/csv/heaviest")->Unit(benchmark::kMillisecond);

// One run of the program with `args` in a scratch directory; false when it fails.
bool RunExport(const std::vector<std::string>& args, const std::string& directory) {
    std::vector<std::string> words{KVANTOLAB_EXPORT_PATH};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // The pointers lead into the strings of `words`, which must not grow or change from here until
    // the spawn.
    for (std::string& w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Only the child changes directory, so relative output names land in the scratch directory. It
    // does so before the program is executed, hence a relative program path would be looked up
    // from there too.
    posix_spawn_file_actions_addchdir_np(&actions, directory.c_str());
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return false;
    int status = 0;
    // A signal can interrupt the wait while the child still runs; waiting again keeps the whole
    // run in the measured time and reaps the child.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The frequency is in kHz here, 4 for the 4000 Hz of HeaviestModel.
const std::vector<std::string> kHeaviestArgs{"--views", "all",    "--uo", "5",      "--f",
                                             "4",       "--tmax", "10",   "--bits", "24"};

void BM_Process(benchmark::State& state, std::vector<std::string> outputs) {
    char pattern[] = "/tmp/kvantolab-export-bench-XXXXXX";
    // mkdtemp fills in `pattern` itself and returns a pointer to it, so `directory` lives as long
    // as the array.
    const char* directory = mkdtemp(pattern);
    if (directory == nullptr) {
        state.SkipWithError("no scratch directory");
        return;
    }
    std::vector<std::string> args = kHeaviestArgs;
    args.insert(args.end(), outputs.begin(), outputs.end());
    for (auto _ : state)
        if (!RunExport(args, directory))
            state.SkipWithError("kvantolab-export failed");
    // Names that this run did not write are simply not found. A new output name must be added
    // here, since rmdir removes only an empty directory.
    for (const char* name : {"/bild.png", "/bild.svg", "/werte.csv"})
        std::remove((std::string(directory) + name).c_str());
    rmdir(directory);
}
// Real time, because the parent spends the run waiting and its own CPU time would leave out the
// child's work.
BENCHMARK_CAPTURE(BM_Process, png_scale2, std::vector<std::string>{"--png", "bild.png"})
    ->Name("Export/process/heaviest/png_scale2")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_Process, png_scale4,
                  std::vector<std::string>{"--png", "bild.png", "--scale", "4"})
    ->Name("Export/process/heaviest/png_scale4")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_Process, svg, std::vector<std::string>{"--svg", "bild.svg"})
    ->Name("Export/process/heaviest/svg")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_Process, csv, std::vector<std::string>{"--csv", "werte.csv"})
    ->Name("Export/process/heaviest/csv")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    // Must precede the application object, which chooses its platform plugin when constructed; a
    // value already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
