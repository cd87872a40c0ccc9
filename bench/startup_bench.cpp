// startup_bench.cpp — the game's start-up time to its first painted board, its peak memory and its CPU
// use while idle, each beside the same figure for a bare Qt main window like the game's (a menu bar over
// a client area of the large board's size, opened maximised as the game opens); the cost of a relayout
// and of a minute of demonstration, beside an earlier build's; every run a fresh process.
//
// Run it where Qt can open windows: under a display (or Xvfb, with a window manager for the maximised
// window a desktop gives), or with QT_QPA_PLATFORM=offscreen.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <filesystem>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <string>
#include <vector>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/probe_report.h"

namespace {

enum {
    IDLE_SECONDS = 5,
    SIDE_BY_SIDE_ROUNDS = 21,
    RELAYOUT_PROCESSES = 7,   // each build started this many times in turn,
    RELAYOUT_ROUNDS = 12,     // restored and maximised this many times in each
    DEMO_SECONDS = 60,
    DEMO_ROUNDS = 3,
};

// One relayout: the state the window ended in, its wall and CPU time.
struct Relayout {
    std::string state;
    double wallMs, cpuMs;
};

struct ProbeRun {
    bool ok;
    double startMs;
    long long idleCpuUs, idleWallUs;
    long peakKb;
    std::vector<Relayout> relayouts;
    long long demoCpuUs, demoWallUs;
    long demoPaints;
    std::map<std::string, long> threadWakes;  // the demonstration's wake-ups of each thread, by name
};

// The probe's report lines read into `run`: reports the probe ends with set `ended`.
void ReadReport(const char *line, ProbeRun *run, long long *painted, bool *ended)
{
    char word[64];
    long long wall, cpu;
    long paints, peak, wakes;
    sscanf(line, "painted %lld", painted);
    if (sscanf(line, "idle %lld %lld %ld", &run->idleCpuUs, &run->idleWallUs, &run->peakKb) == 3) *ended = true;
    if (sscanf(line, "relayout %63s %lld %lld", word, &wall, &cpu) == 3) run->relayouts.push_back({word, wall / 1e3, cpu / 1e3});
    if (sscanf(line, "demo %lld %lld %ld %ld", &cpu, &wall, &paints, &peak) == 4) {
        run->demoCpuUs = cpu, run->demoWallUs = wall, run->demoPaints = paints, run->peakKb = peak;
        *ended = true;
    }
    char name[64];
    if (sscanf(line, "thread %63[^|]|%ld", name, &wakes) == 2) run->threadWakes[name] += wakes;
}

// Starts the probe with `mode` and `amount` (see probe_game.cpp; the bare window takes only idle
// seconds), reads its reports and waits for it; the start is taken just before the fork. Each run gets
// a configuration folder of its own, empty, so that no preference or window size kept by an earlier run
// (or by the player) changes what it does: the window opens maximised as on a first start.
ProbeRun RunProbe(const char *path, const char *mode, int amount)
{
    ProbeRun run = {false, 0, 0, 0, -1, {}, 0, 0, 0, {}};
    char config[] = "/tmp/nubo_probe_config_XXXXXX";
    if (!mkdtemp(config)) return run;
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        rmdir(config);
        return run;
    }
    std::string amountText = std::to_string(amount);
    long long start = MonotonicNs();
    pid_t child = fork();
    if (child == 0) {
        dup2(pipeEnds[1], 1);
        close(pipeEnds[0]);
        setenv("XDG_CONFIG_HOME", config, 1);
        if (*mode)
            execl(path, path, mode, amountText.c_str(), (char *)nullptr);
        else
            execl(path, path, amountText.c_str(), (char *)nullptr);
        _exit(127);
    }
    close(pipeEnds[1]);
    FILE *reports = fdopen(pipeEnds[0], "r");
    char line[256];
    long long painted = 0;
    bool ended = !strcmp(mode, "relayout");
    while (reports && fgets(line, sizeof line, reports)) ReadReport(line, &run, &painted, &ended);
    if (reports) fclose(reports);
    int status = 0;
    waitpid(child, &status, 0);
    std::error_code ignored;
    std::filesystem::remove_all(config, ignored);
    run.ok = painted > 0 && ended && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    run.startMs = (painted - start) / 1e6;
    return run;
}

void StartToFirstPaint(benchmark::State &state, const char *probe)
{
    long peak = 0;
    for (auto _ : state) {
        ProbeRun run = RunProbe(probe, "", 0);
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
        run = RunProbe(probe, "", IDLE_SECONDS);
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
                ProbeRun run = RunProbe(probe.path, "", 0);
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

// The game's probe, and the earlier build's that NUBO_PREVIOUS_PROBE names, if any.
std::vector<const char *> GameBuilds()
{
    const char *previous = getenv("NUBO_PREVIOUS_PROBE");
    std::vector<const char *> builds = {NUBO_GAME_PROBE};
    if (previous && *previous) builds.push_back(previous);
    return builds;
}

const char *const BUILD_NAMES[] = {"game", "previous"};

// A median with the range of the middle half of the values beside it, as counters `name`, `name_q1`
// and `name_q3`.
void Quartiles(benchmark::State &state, const std::string &name, std::vector<double> values)
{
    if (values.empty()) return;
    std::sort(values.begin(), values.end());
    state.counters[name] = values[values.size() / 2];
    state.counters[name + "_q1"] = values[values.size() / 4];
    state.counters[name + "_q3"] = values[values.size() * 3 / 4];
}

// The window restored and maximised in turn, the game (and the earlier build) started in turn, each
// process RELAYOUT_ROUNDS times; a process's first two relayouts, which make its buffers, are left out.
// The medians of wall and CPU time per state, and the game's maximised figures as ratios to the earlier
// build's. The manual time is the game's median maximised wall time.
void Relayouts(benchmark::State &state)
{
    std::vector<const char *> builds = GameBuilds();
    std::vector<std::map<std::string, std::vector<double>>> wall(builds.size()), cpu(builds.size());
    for (auto _ : state) {
        for (int process = 0; process < RELAYOUT_PROCESSES; process++)
            for (size_t b = 0; b < builds.size(); b++) {
                ProbeRun run = RunProbe(builds[b], "relayout", RELAYOUT_ROUNDS);
                if (!run.ok || run.relayouts.size() != RELAYOUT_ROUNDS) {
                    state.SkipWithError("a probe did not relayout or did not end cleanly");
                    return;
                }
                for (size_t i = 2; i < run.relayouts.size(); i++) {
                    wall[b][run.relayouts[i].state].push_back(run.relayouts[i].wallMs);
                    cpu[b][run.relayouts[i].state].push_back(run.relayouts[i].cpuMs);
                }
            }
        state.SetIterationTime(Median(wall[0]["maximised"]) / 1000);
    }
    for (size_t b = 0; b < builds.size(); b++)
        for (const char *kind : {"maximised", "restored"}) {
            std::string name = std::string(BUILD_NAMES[b]) + "_" + kind;
            Quartiles(state, name + "_ms", wall[b][kind]);
            Quartiles(state, name + "_cpu_ms", cpu[b][kind]);
        }
    if (builds.size() > 1) {
        state.counters["maximised_ratio"] = Median(wall[0]["maximised"]) / Median(wall[1]["maximised"]);
        state.counters["maximised_cpu_ratio"] = Median(cpu[0]["maximised"]) / Median(cpu[1]["maximised"]);
    }
}

// A minute of demonstration, in silence, the game (and the earlier build) in turn, DEMO_ROUNDS times:
// the CPU share, the board's paints a second, the peak memory, and the wake-ups of every thread but the
// game's own (main) one: those of Qt's thread pool and of the rest (the X connection's reader).
void Demonstrations(benchmark::State &state)
{
    std::vector<const char *> builds = GameBuilds();
    std::vector<std::vector<double>> percent(builds.size()), paints(builds.size()), pool(builds.size()),
        others(builds.size()), peak(builds.size());
    for (auto _ : state) {
        for (int round = 0; round < DEMO_ROUNDS; round++)
            for (size_t b = 0; b < builds.size(); b++) {
                ProbeRun run = RunProbe(builds[b], "demo", DEMO_SECONDS);
                if (!run.ok || run.demoWallUs <= 0) {
                    state.SkipWithError("a probe did not play its demonstration or did not end cleanly");
                    return;
                }
                percent[b].push_back(100.0 * run.demoCpuUs / run.demoWallUs);
                paints[b].push_back(run.demoPaints * 1e6 / run.demoWallUs);
                peak[b].push_back(run.peakKb);
                long pooled = 0, rest = 0;
                for (const auto &thread : run.threadWakes) {
                    if (thread.first.rfind("main:", 0) == 0) continue;
                    (thread.first == "Thread (pooled)" ? pooled : rest) += thread.second;
                }
                pool[b].push_back(pooled);
                others[b].push_back(rest);
            }
        state.SetIterationTime(Median(percent[0]) / 100 * DEMO_SECONDS);
    }
    for (size_t b = 0; b < builds.size(); b++) {
        std::string name = BUILD_NAMES[b];
        Quartiles(state, name + "_cpu_percent", percent[b]);
        Quartiles(state, name + "_paints_per_s", paints[b]);
        Quartiles(state, name + "_pool_wakes", pool[b]);
        Quartiles(state, name + "_other_wakes", others[b]);
        Quartiles(state, name + "_peak_kb", peak[b]);
    }
    if (builds.size() > 1) state.counters["cpu_ratio"] = Median(percent[0]) / Median(percent[1]);
}

}  // namespace

BENCHMARK(StartSideBySide)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StartToFirstPaint, game, NUBO_GAME_PROBE)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StartToFirstPaint, bare_qt_window, NUBO_MINIMAL_PROBE)
    ->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(IdleCpu, game, NUBO_GAME_PROBE)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(IdleCpu, bare_qt_window, NUBO_MINIMAL_PROBE)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK(Relayouts)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Demonstrations)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

BENCHMARK_MAIN();
