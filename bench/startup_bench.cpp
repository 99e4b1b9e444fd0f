// Start-up and footprint of the program, measured on separate processes of kvantolab_probe
// (built next to this program), which starts as the program does and reports its clock and
// memory.
//
// StartUp/to_first_paint: from just before the process is spawned until the window's first
// paint has returned, read on CLOCK_MONOTONIC in both processes. It includes spawning, exec,
// loading the libraries, static initialisation, the application and window set-up, FormCreate
// and the first paint; it leaves out the end of the process. Its parts are given as counters.
//
// Footprint/10000_repaints: the peak resident size after start-up, after 1000 and after 10000
// repaints of the window with all six views and an overdriven signal, and the growth between
// 1000 and 10000 repaints.
//
// Both run on the probe as the program is (the Messplatz's launcher set up, Qt Multimedia
// linked) and, as StartUpWithoutMessplatz and FootprintWithoutMessplatz, on a probe without
// them.
#include <benchmark/benchmark.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

long long MonotonicNs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

struct ProbeRun {
    bool ok = false;
    long long spawnNs = 0;
    long long exitNs = 0;
    std::map<std::string, double> values;
};

// Runs the probe `path` with `args` and collects its "name value" lines.
ProbeRun RunProbe(const char* path, const std::vector<std::string>& args) {
    ProbeRun run;
    int out[2];
    if (pipe(out) != 0)
        return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);

    std::vector<std::string> words{path};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);

    pid_t pid = 0;
    run.spawnNs = MonotonicNs();
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return run;
    }
    std::string text;
    char buffer[4096];
    ssize_t n = 0;
    while ((n = read(out[0], buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR))
        if (n > 0)
            text.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    run.exitNs = MonotonicNs();
    std::istringstream lines(text);
    std::string name;
    double value = 0;
    while (lines >> name >> value)
        run.values[name] = value;
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && run.values.count("form_painted_ns");
    return run;
}

void StartUpToFirstPaint(benchmark::State& state, const char* probe) {
    double toMain = 0, mainToPaint = 0, paintToFrame = 0, toExit = 0;
    for (auto _ : state) {
        const ProbeRun run = RunProbe(probe, {});
        if (!run.ok) {
            state.SkipWithError("the probe failed");
            return;
        }
        const double mainNs = run.values.at("main_entry_ns");
        const double paintNs = run.values.at("form_painted_ns");
        const double frameNs = run.values.at("frame_done_ns");
        state.SetIterationTime((paintNs - static_cast<double>(run.spawnNs)) / 1e9);
        toMain += (mainNs - static_cast<double>(run.spawnNs)) / 1e6;
        mainToPaint += (paintNs - mainNs) / 1e6;
        paintToFrame += (frameNs - paintNs) / 1e6;
        toExit += static_cast<double>(run.exitNs - run.spawnNs) / 1e6;
    }
    const auto perRun = benchmark::Counter::kAvgIterations;
    state.counters["spawn_to_main_ms"] = benchmark::Counter(toMain, perRun);
    state.counters["main_to_paint_ms"] = benchmark::Counter(mainToPaint, perRun);
    state.counters["paint_to_frame_ms"] = benchmark::Counter(paintToFrame, perRun);
    state.counters["spawn_to_exit_ms"] = benchmark::Counter(toExit, perRun);
}

void Footprint(benchmark::State& state, const char* probe) {
    const int redraws = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const std::string count = std::to_string(redraws);
        const ProbeRun run = RunProbe(probe, {"--redraws", count});
        std::string last = "_";
        last += count;
        if (!run.ok || !run.values.count("vmhwm_kb" + last)) {
            state.SkipWithError("the probe failed");
            return;
        }
        state.SetIterationTime(static_cast<double>(run.exitNs - run.spawnNs) / 1e9);
        const auto& v = run.values;
        state.counters["hwm_start_MB"] = v.at("vmhwm_kb_start") / 1024;
        state.counters["hwm_1000_MB"] = v.at("vmhwm_kb_1000") / 1024;
        state.counters["hwm_end_MB"] = v.at("vmhwm_kb" + last) / 1024;
        state.counters["hwm_growth_kB"] = v.at("vmhwm_kb" + last) - v.at("vmhwm_kb_1000");
        state.counters["rss_growth_kB"] = v.at("vmrss_kb" + last) - v.at("vmrss_kb_1000");
        state.counters["repaint_us"] = v.at("repaint_us" + last);
        state.counters["overdriven"] = v.at("overdriven");
    }
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);

    // Each run is one sample; the first start warms the caches of the system (fonts, libraries)
    // as any start after the first finds them.
    RunProbe(KVANTOLAB_PROBE_PATH, {});
    RunProbe(KVANTOLAB_PLAIN_PROBE_PATH, {});
    struct Probe {
        const char* suffix;
        const char* path;
    };
    for (const Probe probe :
         {Probe{"", KVANTOLAB_PROBE_PATH}, Probe{"WithoutMessplatz", KVANTOLAB_PLAIN_PROBE_PATH}}) {
        const std::string suffix = probe.suffix;
        benchmark::RegisterBenchmark(("StartUp" + suffix + "/to_first_paint").c_str(),
                                     StartUpToFirstPaint, probe.path)
            ->UseManualTime()
            ->Iterations(1)
            ->Repetitions(20)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("Footprint" + suffix + "/repaints").c_str(), Footprint,
                                     probe.path)
            ->Arg(10000)
            ->UseManualTime()
            ->Iterations(1)
            ->Repetitions(3)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
