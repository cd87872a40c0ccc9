// game_bench.cpp — the computer player's speed on the headless platform, where waits cost nothing:
// whole four-seat expert games with jokers, and the compute time of one seat's turn.
//
//   build/bench/game_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include "seeded_deal.h"
#include "thread_clock.h"

#include "model/game_state.h"
#include "platform/headless/headless.h"
#include "turns/timing.h"

#include <benchmark/benchmark.h>
#include <string.h>
#include <algorithm>
#include <vector>

namespace {

enum { SEEDS = 1000, STEP_LIMIT = 5000, TURN_SAMPLE_GAMES = 300 };

void WholeExpertGame(benchmark::State &state)
{
    UseHeadless();
    unsigned seed = 1;
    long long turns = 0;
    for (auto _ : state) {
        DealDemonstration(LEVEL_EXPERT, RULES_STANDARD, 4, seed, 0);
        for (int step = 0; step < STEP_LIMIT && GameGoesOn(); step++) DemoStep();
        turns += TurnCounter + 1;
        seed = seed % SEEDS + 1;
    }
    state.SetItemsProcessed(state.iterations());  // items per second: games per second
    state.counters["turns_per_game"] = benchmark::Counter((double)turns / state.iterations());
}
BENCHMARK(WholeExpertGame)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

// Every seat's turn of TURN_SAMPLE_GAMES games timed on its own: the median and the 99th percentile.
void OneComputerTurn(benchmark::State &state)
{
    UseHeadless();
    std::vector<long long> turnNs;
    for (auto _ : state) {
        turnNs.clear();
        for (unsigned seed = 1; seed <= TURN_SAMPLE_GAMES; seed++) {
            DealDemonstration(LEVEL_EXPERT, RULES_STANDARD, 4, seed, 1);
            for (int step = 0; step < STEP_LIMIT && GameGoesOn(); step++) {
                long long before = ThreadCpuNs();
                DemoStep();
                turnNs.push_back(ThreadCpuNs() - before);
            }
        }
    }
    std::sort(turnNs.begin(), turnNs.end());
    auto at = [&](double q) { return turnNs.empty() ? 0.0 : turnNs[(size_t)(q * (turnNs.size() - 1))] / 1000.0; };
    state.counters["turns"] = (double)turnNs.size();
    state.counters["median_us"] = at(0.5);
    state.counters["p99_us"] = at(0.99);
    state.counters["max_us"] = at(1.0);
}
BENCHMARK(OneComputerTurn)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
