// startup_bench.cpp — the game's start-up time to its first painted board, its peak memory and its CPU
// use while idle, each beside the same figure for a bare Qt main window like the game's (a menu bar over
// a client area of the large board's size), every run a fresh process.
//
// Run it where Qt can open windows: under a display (or Xvfb), or with QT_QPA_PLATFORM=offscreen.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <stdio.h>
#include <stdlib.h>
#include <string>
#include <vector>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/probe_report.h"

namespace {

enum { IDLE_SECONDS = 5, SIDE_BY_SIDE_ROUNDS = 21 };

struct ProbeRun {
    bool ok;
    double startMs;
    long long idleCpuUs, idleWallUs;
    long peakKb;
};

// Starts the probe, reads its reports and waits for it; the start is taken just before the fork. Each
// run gets a configuration folder of its own, empty, so that no preference or window size kept by an
// earlier run (or by the player) changes what it does.
ProbeRun RunProbe(const char *path, int idleSeconds)
{
    ProbeRun run = {false, 0, 0, 0, -1};
    char config[] = "/tmp/nubo_probe_config_XXXXXX";
    if (!mkdtemp(config)) return run;
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        rmdir(config);
        return run;
    }
    std::string idle = std::to_string(idleSeconds);
    long long start = MonotonicNs();
    pid_t child = fork();
    if (child == 0) {
        dup2(pipeEnds[1], 1);
        close(pipeEnds[0]);
        setenv("XDG_CONFIG_HOME", config, 1);
        execl(path, path, idle.c_str(), (char *)nullptr);
        _exit(127);
    }
    close(pipeEnds[1]);
    FILE *reports = fdopen(pipeEnds[0], "r");
    char line[256];
    long long painted = 0;
    bool idleSeen = false;
    while (reports && fgets(line, sizeof line, reports)) {
        sscanf(line, "painted %lld", &painted);
        if (sscanf(line, "idle %lld %lld %ld", &run.idleCpuUs, &run.idleWallUs, &run.peakKb) == 3) idleSeen = true;
    }
    if (reports) fclose(reports);
    int status = 0;
    waitpid(child, &status, 0);
    std::error_code ignored;
    std::filesystem::remove_all(config, ignored);
    run.ok = painted > 0 && idleSeen && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    run.startMs = (painted - start) / 1e6;
    return run;
}

void StartToFirstPaint(benchmark::State &state, const char *probe)
{
    long peak = 0;
    for (auto _ : state) {
        ProbeRun run = RunProbe(probe, 0);
        if (!run.ok) {
            state.SkipWithError("the probe did not paint or did not end cleanly");
            return;
        }
        state.SetIterationTime(run.startMs / 1000);
        if (run.peakKb > peak) peak = run.peakKb;
    }
    state.counters["peak_rss_kb"] = (double)peak;
}

// The manual time is the CPU time spent over IDLE_SECONDS of sitting idle.
void IdleCpu(benchmark::State &state, const char *probe)
{
    ProbeRun run = {};
    for (auto _ : state) {
        run = RunProbe(probe, IDLE_SECONDS);
        if (!run.ok) {
            state.SkipWithError("the probe did not paint or did not end cleanly");
            return;
        }
        state.SetIterationTime(run.idleCpuUs / 1e6);
    }
    state.counters["idle_cpu_percent"] = 100.0 * run.idleCpuUs / (run.idleWallUs > 0 ? run.idleWallUs : 1);
    state.counters["peak_rss_kb"] = (double)run.peakKb;
}

template <typename T>
T Median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The medians of one probe's runs.
struct ProbeFigures {
    const char *path;
    std::vector<double> ms;
    std::vector<long> kb;
};

// The game and the bare window started in turn, round after round, so that both meet the same load
// of the machine; the medians of each and their ratios. With NUBO_PREVIOUS_PROBE naming the game probe
// of an earlier build, that one takes its turn in every round too, and the game is also given as a
// ratio to it. The manual time is the game's median.
void StartSideBySide(benchmark::State &state)
{
    const char *previous = getenv("NUBO_PREVIOUS_PROBE");
    std::vector<ProbeFigures> probes = {{NUBO_GAME_PROBE, {}, {}}, {NUBO_MINIMAL_PROBE, {}, {}}};
    if (previous && *previous) probes.push_back({previous, {}, {}});
    for (auto _ : state) {
        for (int round = 0; round < SIDE_BY_SIDE_ROUNDS; round++)
            for (ProbeFigures &probe : probes) {
                ProbeRun run = RunProbe(probe.path, 0);
                if (!run.ok) {
                    state.SkipWithError("a probe did not paint or did not end cleanly");
                    return;
                }
                probe.ms.push_back(run.startMs);
                probe.kb.push_back(run.peakKb);
            }
        state.SetIterationTime(Median(probes[0].ms) / 1000);
    }
    const char *names[] = {"game", "bare", "previous"};
    for (size_t i = 0; i < probes.size(); i++) {
        state.counters[std::string(names[i]) + "_ms"] = Median(probes[i].ms);
        state.counters[std::string(names[i]) + "_peak_kb"] = (double)Median(probes[i].kb);
    }
    for (size_t i = 1; i < probes.size(); i++) {
        std::string against = i == 1 ? "" : "_vs_previous";
        state.counters["start_ratio" + against] = Median(probes[0].ms) / Median(probes[i].ms);
        state.counters["memory_ratio" + against] = (double)Median(probes[0].kb) / Median(probes[i].kb);
    }
}

}  // namespace

BENCHMARK(StartSideBySide)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StartToFirstPaint, game, NUBO_GAME_PROBE)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StartToFirstPaint, bare_qt_window, NUBO_MINIMAL_PROBE)
    ->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(IdleCpu, game, NUBO_GAME_PROBE)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(IdleCpu, bare_qt_window, NUBO_MINIMAL_PROBE)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
