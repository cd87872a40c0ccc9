// lab_hunt.cpp — nubo-lab hunt: generated positions, one computer turn at every level on each.
//
// Position i is made from the bytes of a generator seeded with S + i, so any line of the report can
// be made again alone with --positions 1 --seed S+i. With --save 1 every finding's position is saved
// in the current folder as hunt-SEED-LEVEL.nub, to be replayed with `nubo-lab turn FILE OUT 1`.
#include "model/game_state.h"
#include "platform/headless/headless.h"
#include "tools/lab/hunt_positions.h"
#include "tools/lab/lab.h"

#include <stdio.h>
#include <time.h>

enum { MAX_POSITIONS = 100000000 };

static void SaveFinding(const uint8_t *bytes, unsigned seed, int level)
{
    char path[64];
    snprintf(path, sizeof path, "hunt-%u-%d.nub", seed, level);
    StartLabProgram(0);
    MakeHuntPosition(bytes, HUNT_POSITION_BYTES, level);
    if (!SaveLabGame(path)) BadArguments("cannot write %s", path);
}

int LabHunt(int argc, char **argv)
{
    long long positions = 1000, seed = 1, save = 0;
    const LabOption options[] = {
        {"--positions", &positions, 1, MAX_POSITIONS},
        {"--seed", &seed, 0, 0xFFFFFFFFll},
        {"--save", &save, 0, 1},
    };
    if (!ReadLabOptions("hunt", argc, argv, options, sizeof options / sizeof options[0])) return 2;
    clock_t started = clock();
    long long tally[HUNT_OUTCOMES] = {}, findings = 0;
    uint8_t bytes[HUNT_POSITION_BYTES];
    for (long long i = 0; i < positions; i++) {
        unsigned positionSeed = (unsigned)(seed + i);
        HuntBytes(positionSeed, bytes, HUNT_POSITION_BYTES);
        for (int l = 0; l < HUNT_LEVEL_COUNT; l++) {
            StartLabProgram(0);
            MakeHuntPosition(bytes, HUNT_POSITION_BYTES, HUNT_LEVELS[l]);
            int detail;
            int outcome = PlayHuntTurn(&detail);
            tally[outcome]++;
            if (outcome < HUNT_FIRST_FINDING) continue;
            findings++;
            printf("finding seed %u level %d: %s %d\n", positionSeed, HUNT_LEVELS[l], HuntOutcomeText(outcome), detail);
            if (save) SaveFinding(bytes, positionSeed, HUNT_LEVELS[l]);
        }
    }
    long long cpuMs = (long long)(clock() - started) * 1000 / CLOCKS_PER_SEC;
    printf("total positions %lld turns %lld played %lld drew %lld won %lld pool_out %lld no_room %lld findings %lld "
           "cpu_ms %lld\n",
           positions, positions * HUNT_LEVEL_COUNT, tally[HUNT_PLAYED], tally[HUNT_DREW], tally[HUNT_WON],
           tally[HUNT_POOL_OUT], tally[HUNT_NO_ROOM], findings, cpuMs);
    return 0;
}
