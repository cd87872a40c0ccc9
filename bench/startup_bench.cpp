// startup_bench.cpp — the game's start-up time to its first painted board, its peak memory and its CPU
// use while idle, each beside the same figure for a bare Qt window, every run a fresh process.
//
// Run it where Qt can open windows: under a display (or Xvfb), or with QT_QPA_PLATFORM=offscreen.
#include <benchmark/benchmark.h>

#include <stdio.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/probe_report.h"

namespace {

enum { IDLE_SECONDS = 5 };

struct ProbeRun {
    bool ok;
    double startMs;
    long long idleCpuUs, idleWallUs;
    long peakKb;
};

// Starts the probe, reads its reports and waits for it; the start is taken just before the fork.
ProbeRun RunProbe(const char *path, int idleSeconds)
{
    ProbeRun run = {false, 0, 0, 0, -1};
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return run;
    std::string idle = std::to_string(idleSeconds);
    long long start = MonotonicNs();
    pid_t child = fork();
    if (child == 0) {
        dup2(pipeEnds[1], 1);
        close(pipeEnds[0]);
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

}  // namespace

BENCHMARK_CAPTURE(StartToFirstPaint, game, NUBO_GAME_PROBE)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StartToFirstPaint, bare_qt_window, NUBO_MINIMAL_PROBE)
    ->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(IdleCpu, game, NUBO_GAME_PROBE)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(IdleCpu, bare_qt_window, NUBO_MINIMAL_PROBE)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
