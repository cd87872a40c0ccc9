// lab_model.cpp — the lab's look at the model: the random source, a deal, the group rule, opening values.
#include "model/board_writer.h"
#include "model/game_state.h"
#include "model/group_rules.h"
#include "model/opening.h"
#include "model/tile_pool.h"
#include "tools/lab/lab.h"
#include "turns/game_phase.h"

#include <stdio.h>

// Gives the model's functions a command line: each subcommand checks its arguments, sets the
// global state the model reads, calls the model and prints the result to stdout. Bad arguments are
// reported and return 2 before any of that state is changed. The limit here sizes the local code
// arrays and keeps the tiles laid for an opening value within one row.
enum { MAX_LAB_CODES = TABLE_COLUMNS - 1 };  // one table row

static int ReadSeed(const char *text, unsigned *seed)
{
    long long v;
    if (!ReadNumber(text, 0, 0xFFFFFFFFll, &v)) return 0;
    *seed = (unsigned)v;
    return 1;
}

// Reads the tile codes of argv into codes; returns their count, or -1 after reporting bad arguments.
static int ReadCodes(int argc, char **argv, int *codes)
{
    if (argc < 1) {
        BadArguments("missing tile codes");
        return -1;
    }
    // Checked before the loop, because the callers' arrays hold exactly this many codes.
    if (argc > MAX_LAB_CODES) {
        BadArguments("more than %d codes", MAX_LAB_CODES);
        return -1;
    }
    for (int i = 0; i < argc; i++)
        if (!ReadTileCode(argv[i], &codes[i])) {
            BadArguments("'%s' is not a tile code", argv[i]);
            return -1;
        }
    return argc;
}

// Each value brings its own leading space, so an empty word continues a line already begun, as the
// deal's pool and seat lines do.
static void PrintList(const char *word, const int *values, int count)
{
    printf("%s", word);
    for (int i = 0; i < count; i++) printf(" %d", values[i]);
    printf("\n");
}

int LabRandom(int argc, char **argv)
{
    unsigned seed;
    long long count;
    if (argc != 2) return BadArguments("random needs SEED COUNT");
    if (!ReadSeed(argv[0], &seed)) return BadArguments("SEED '%s' is not a number 0..4294967295", argv[0]);
    if (!ReadNumber(argv[1], 0, 100000000, &count)) return BadArguments("COUNT '%s' is not a number 0..100000000", argv[1]);
    // Seeding just before the loop makes the same seed print the same sequence; a count of 0
    // prints nothing.
    SeedRandom(seed);
    for (long long i = 0; i < count; i++) printf("%d\n", Random());
    return 0;
}

int LabDeal(int argc, char **argv)
{
    unsigned seed;
    long long players, rules;
    if (argc != 3) return BadArguments("deal needs SEED PLAYERS RULES");
    if (!ReadSeed(argv[0], &seed)) return BadArguments("SEED '%s' is not a number 0..4294967295", argv[0]);
    if (!ReadNumber(argv[1], 2, NUM_SEATS, &players)) return BadArguments("PLAYERS '%s' is not 2..4", argv[1]);
    if (!ReadNumber(argv[2], RULES_STANDARD, RULES_WRAP_NO_JOKERS, &rules))
        return BadArguments("RULES '%s' is not 1..4", argv[2]);
    SeedRandom(seed);
    // LastPlayer is a seat index counted from 0, so 4 players give 3. It is set before the deal
    // along with the seed and the rules, since DealNewGame takes no arguments.
    LastPlayer = (int)players - 1;
    Settings.Rules = (int)rules;
    DealNewGame();
    printf("pool %d", PoolCount);
    // The pool's tiles are listed from index 1, so the last one printed is at index PoolCount.
    PrintList("", TilePool + 1, PoolCount);
    for (int seat = 0; seat < players; seat++) {
        printf("seat %d", seat);
        PrintList("", Board + RackBase(seat), TILES_DEALT);
    }
    return 0;
}

int LabValidate(int argc, char **argv)
{
    long long wrap;
    int codes[MAX_LAB_CODES];
    // The count is tested first, so argv[0] is not read when no argument was given.
    if (argc < 1 || !ReadNumber(argv[0], 0, 1, &wrap)) return BadArguments("WRAP must be 0 or 1");
    int count = ReadCodes(argc - 1, argv + 1, codes);
    if (count < 0) return 2;
    // ValidateGroup has no parameter for the wrap rule, so the global must be set before the call.
    WrapAllowed = (int)wrap;
    printf("%d\n", ValidateGroup(codes, count));
    return 0;
}

int LabOpeningValue(int argc, char **argv)
{
    int codes[MAX_LAB_CODES];
    int count = ReadCodes(argc, argv, codes);
    if (count < 0) return 2;
    // Every table cell is emptied first, so that only the codes given here lie on the table when
    // the value is taken.
    for (int cell = 1; cell <= TABLE_CELLS; cell++) WriteBoardCell(cell, EMPTY_TABLE);
    for (int i = 0; i < count; i++) {
        WriteBoardCell(1 + i, codes[i]);
        // The codes go side by side from cell 1, three codes filling cells 1, 2 and 3, and each
        // cell is marked as played this turn.
        PlayMarks[1 + i] = 1;
    }
    printf("%d\n", LaidValue());
    return 0;
}
