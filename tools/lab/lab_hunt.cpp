// lab_hunt.cpp — nubo-lab hunt: generated positions, one computer turn at every level on each.
//
// Position i is made from the bytes of a generator seeded with S + i, so any line of the report can
// be made again alone with --positions 1 --seed S+i. With --save 1 every finding's position is saved
// in the current folder as hunt-SEED-LEVEL.nub, to be replayed with `nubo-lab turn FILE OUT 1` when a
// person's seat is on turn (a game is saved only then; a computer seat's turn is played again by the
// hunt itself).
// `nubo-lab hunt-bytes FILE` plays the position of a file of bytes (an input of the hunt fuzz target)
// and saves each finding's position as hunt-bytes-LEVEL.nub.
#include "model/game_state.h"
#include "platform/headless/headless.h"
#include "tools/lab/hunt_positions.h"
#include "tools/lab/lab.h"

#include <stdio.h>
#include <time.h>

enum {
    MAX_POSITIONS = 100000000,
    MAX_FILE_BYTES = 4096,  // as many as the hunt fuzz target takes
};

static void SaveFinding(const uint8_t *bytes, size_t size, const char *path, int level)
{
    StartLabProgram(0);
    MakeHuntPosition(bytes, size, level);
    if (!SaveLabGame(path)) BadArguments("cannot write %s", path);
}

// One turn at every level on the position; the findings are printed after `name` and counted into
// tally, and saved as PREFIX-LEVEL.nub when `save` is set. The number of findings.
static int HuntPosition(const uint8_t *bytes, size_t size, const char *name, const char *prefix, int save,
                        long long *tally)
{
    int findings = 0;
    for (int l = 0; l < HUNT_LEVEL_COUNT; l++) {
        StartLabProgram(0);
        MakeHuntPosition(bytes, size, HUNT_LEVELS[l]);
        int detail;
        int outcome = PlayHuntTurn(&detail);
        tally[outcome]++;
        if (outcome < HUNT_FIRST_FINDING) continue;
        findings++;
        printf("finding %s level %d: %s %d\n", name, HUNT_LEVELS[l], HuntOutcomeText(outcome), detail);
        if (!save) continue;
        char path[64];
        snprintf(path, sizeof path, "%s-%d.nub", prefix, HUNT_LEVELS[l]);
        SaveFinding(bytes, size, path, HUNT_LEVELS[l]);
    }
    return findings;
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
        char name[32], prefix[32];
        snprintf(name, sizeof name, "seed %u", positionSeed);
        snprintf(prefix, sizeof prefix, "hunt-%u", positionSeed);
        findings += HuntPosition(bytes, HUNT_POSITION_BYTES, name, prefix, (int)save, tally);
    }
    long long cpuMs = (long long)(clock() - started) * 1000 / CLOCKS_PER_SEC;
    printf("total positions %lld turns %lld played %lld drew %lld won %lld pool_out %lld no_room %lld findings %lld "
           "cpu_ms %lld\n",
           positions, positions * HUNT_LEVEL_COUNT, tally[HUNT_PLAYED], tally[HUNT_DREW], tally[HUNT_WON],
           tally[HUNT_POOL_OUT], tally[HUNT_NO_ROOM], findings, cpuMs);
    return 0;
}

int LabHuntBytes(int argc, char **argv)
{
    if (argc != 1) return BadArguments("hunt-bytes takes one file name");
    static uint8_t bytes[MAX_FILE_BYTES];
    FILE *f = fopen(argv[0], "rb");
    if (!f) return BadArguments("cannot read %s", argv[0]);
    size_t size = fread(bytes, 1, sizeof bytes, f);
    fclose(f);
    long long tally[HUNT_OUTCOMES] = {};
    int findings = HuntPosition(bytes, size, argv[0], "hunt-bytes", 1, tally);
    printf("total findings %d\n", findings);
    return 0;
}
