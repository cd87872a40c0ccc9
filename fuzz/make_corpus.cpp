// make_corpus.cpp — writes the fuzz targets' seed inputs: saved games of several sizes of game, rules
// and stages (one finished, one of the older layout without names), press sequences, and the bytes of
// some of the lab's hunt positions.
//
//   make_corpus DIR      writes DIR/game_file/*, DIR/presses/* and DIR/hunt/*
#include "fuzz/fuzz_program.h"
#include "model/game_state.h"
#include "model/tile_pool.h"
#include "storage/fatal_stop.h"
#include "storage/game_file.h"
#include "tools/lab/hunt_positions.h"
#include "turns/game_phase.h"
#include "turns/level.h"
#include "turns/turn_cycle.h"

#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>

struct SavedGame {
    const char *name;
    int players, level, rules, seed, turns, cut;  // cut: bytes kept of the file, 0 for all of it
};

static const SavedGame GAMES[] = {
    {"dealt_2_normal", 2, LEVEL_NORMAL, RULES_STANDARD, 11, 0, 0},
    {"midgame_4_expert_jokers", 4, LEVEL_EXPERT, RULES_STANDARD, 12, 12, 0},
    {"midgame_3_beginner_wrap", 3, LEVEL_BEGINNER, RULES_WRAP, 13, 20, 0},
    {"late_4_normal_no_jokers", 4, LEVEL_NORMAL, RULES_NO_JOKERS, 14, 40, 0},
    {"finished_2_expert", 2, LEVEL_EXPERT, RULES_WRAP_NO_JOKERS, 15, 400, 0},
    {"older_layout_2", 2, LEVEL_NORMAL, RULES_STANDARD, 16, 8, 5720},
};

static int CopyFile(const char *from, const char *to, int cut)
{
    static unsigned char bytes[GAME_FILE_BYTES];
    FILE *in = fopen(from, "rb");
    if (!in) return 0;
    int n = (int)fread(bytes, 1, sizeof bytes, in);
    fclose(in);
    if (cut > 0 && cut < n) n = cut;
    FILE *out = fopen(to, "wb");
    if (!out) return 0;
    int written = (int)fwrite(bytes, 1, n, out) == n;
    return fclose(out) == 0 && written;
}

static int WriteSavedGame(const SavedGame &g, const char *dir)
{
    StartFuzzProgram();
    Settings.LastPlayerSetting = LastPlayer = g.players - 1;
    ApplyLevel(g.level);
    Settings.Rules = g.rules;
    WrapAllowed = RulesAllowWrap(g.rules);
    SeedRandom(g.seed);
    DealNewGame();
    for (int turn = 0; turn < g.turns && GameState >= 0 && !FatalExit; turn++) TurnCycle();
    strcpy(CurrentFileName, FuzzFilePath());
    SaveGame(SAVE_TO_CURRENT);
    char path[512];
    snprintf(path, sizeof path, "%s/game_file/%s.nub", dir, g.name);
    return CopyFile(FuzzFilePath(), path, g.cut);
}

// Positions of `nubo-lab hunt`: a few plain ones, and ones where a 12-13-1 was once laid against the
// next colour's 1 and 2 or a run grew into a second 1.
static const unsigned HUNT_SEEDS[] = {1, 2, 3, 7846, 23235, 23457, 74119};

static int WriteBytes(const char *dir, const char *sub, const char *name, const unsigned char *bytes, int n)
{
    char path[512];
    snprintf(path, sizeof path, "%s/%s/%s", dir, sub, name);
    FILE *f = fopen(path, "wb");
    if (!f) return 0;
    int written = (int)fwrite(bytes, 1, n, f) == n;
    return fclose(f) == 0 && written;
}

int main(int argc, char **argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: make_corpus DIR\n");
        return 2;
    }
    // The program works in a scratch folder of its own, so the folder is named absolutely first.
    mkdir(argv[1], 0755);
    char dir[PATH_MAX], sub[PATH_MAX + 16];
    if (!realpath(argv[1], dir)) return 1;
    snprintf(sub, sizeof sub, "%s/game_file", dir);
    mkdir(sub, 0755);
    snprintf(sub, sizeof sub, "%s/presses", dir);
    mkdir(sub, 0755);
    snprintf(sub, sizeof sub, "%s/hunt", dir);
    mkdir(sub, 0755);
    int ok = 1;
    for (const SavedGame &g : GAMES) ok &= WriteSavedGame(g, dir);
    // Header: players, level, rules, seed (two bytes), turns before; then records of what, a, b, keys.
    static const unsigned char RACK_TO_TABLE[] = {1, 0, 0, 7, 0, 9,  3, 193, 30, 0,  3, 194, 31, 0,
                                                  3, 195, 32, 0,  0, 23, 0, 0,  4, 23, 1, 0};
    static const unsigned char RIGHT_AND_DOUBLE[] = {2, 1, 1, 9, 1, 4,  1, 196, 3, 0,  1, 197, 3, 2,
                                                     2, 198, 5, 8,  2, 40, 5, 0,  6, 40, 0, 0,  0, 21, 0, 0};
    static const unsigned char COMMANDS[] = {0, 2, 2, 3, 0, 2,  4, 19, 1, 0,  4, 20, 1, 1,  4, 25, 1, 0,
                                             4, 24, 1, 0,  4, 6, 1, 0,  0, 100, 0, 0,  4, 3, 1, 0,  6, 200, 0, 0};
    ok &= WriteBytes(dir, "presses", "rack_to_table", RACK_TO_TABLE, sizeof RACK_TO_TABLE);
    ok &= WriteBytes(dir, "presses", "right_and_double", RIGHT_AND_DOUBLE, sizeof RIGHT_AND_DOUBLE);
    ok &= WriteBytes(dir, "presses", "commands", COMMANDS, sizeof COMMANDS);
    for (unsigned seed : HUNT_SEEDS) {
        unsigned char bytes[HUNT_POSITION_BYTES];
        char name[32];
        HuntBytes(seed, bytes, HUNT_POSITION_BYTES);
        snprintf(name, sizeof name, "position_%u", seed);
        ok &= WriteBytes(dir, "hunt", name, bytes, HUNT_POSITION_BYTES);
    }
    remove(FuzzFilePath());
    return ok ? 0 : 1;
}
