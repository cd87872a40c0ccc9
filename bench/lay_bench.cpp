// lay_bench.cpp — the time of the Mästare level's choice of a move, over positions from seeded games:
// every rule set, two to four seats, Expert's games and Mästare's, each seat's turn from deal to end.
//
//   taskset -c 11 build/bench/lay_bench --benchmark_filter=MasterLay
#include "seeded_deal.h"
#include "thread_clock.h"

#include "computer/lay_search.h"
#include "computer/master_lay.h"
#include "model/game_state.h"
#include "platform/headless/headless.h"
#include "turns/timing.h"

#include <benchmark/benchmark.h>
#include <string.h>
#include <algorithm>
#include <vector>

namespace {

enum { GAMES_PER_KIND = 25, STEP_LIMIT = 5000 };

struct Position {
    int table[TABLE_CELLS + 1];
    int rack[RACK_CELLS];
    int rackCount, wrap, opened;
};

Position TakePosition()
{
    Position p = {};
    for (int cell = 1; cell <= TABLE_CELLS; cell++) p.table[cell] = abs(Board[cell]);
    for (int cell = SHOWN_RACK; cell < RACK_END; cell++)
        if (Board[cell] != EMPTY_RACK) p.rack[p.rackCount++] = abs(Board[cell]);
    p.wrap = WrapAllowed;
    p.opened = CurrentHasOpened;
    return p;
}

std::vector<Position> CollectPositions()
{
    std::vector<Position> positions;
    for (int level : {LEVEL_EXPERT, LEVEL_MASTER})
        for (int rules = RULES_STANDARD; rules <= RULES_WRAP_NO_JOKERS; rules++)
            for (int players = 2; players <= NUM_SEATS; players++)
                for (unsigned seed = 1; seed <= GAMES_PER_KIND; seed++) {
                    DealDemonstration(level, rules, players, seed, 1);
                    for (int step = 0; step < STEP_LIMIT && GameGoesOn(); step++) {
                        positions.push_back(TakePosition());
                        DemoStep();
                    }
                }
    return positions;
}

// Each position's choice timed on its own: median, 99th percentile and the slowest; the most states
// one number of a search held; how many choices fell back to the Expert's play.
void MasterLay(benchmark::State &state)
{
    UseHeadless();
    std::vector<Position> positions = CollectPositions();
    std::vector<long long> ns;
    int peakStates = 0, fallBacks = 0, lays = 0;
    static int target[TABLE_CELLS + 1];
    for (auto _ : state) {
        ns.clear();
        for (const Position &p : positions) {
            WrapAllowed = p.wrap;
            MasterPosition position = {p.table, p.rack, p.rackCount, p.wrap, p.opened};
            int laid = 0;
            long long before = ThreadCpuNs();
            int result = PlanMasterLay(&position, target, &laid);
            ns.push_back(ThreadCpuNs() - before);
            peakStates = std::max(peakStates, LaySearchPeakStates);
            fallBacks += result == MASTER_FALL_BACK;
            lays += result == MASTER_LAY;
        }
    }
    std::sort(ns.begin(), ns.end());
    auto at = [&](double q) { return ns.empty() ? 0.0 : ns[(size_t)(q * (ns.size() - 1))] / 1e6; };
    state.counters["positions"] = (double)ns.size();
    state.counters["lays"] = lays;
    state.counters["fall_backs"] = fallBacks;
    state.counters["median_ms"] = at(0.5);
    state.counters["p99_ms"] = at(0.99);
    state.counters["max_ms"] = at(1.0);
    state.counters["peak_states"] = peakStates;
}
BENCHMARK(MasterLay)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
