// game_file_fuzz.cpp — any bytes as a saved game: the reader refuses them, or the game it opens is
// whole. A refused file leaves the game exactly as it was; the lab's check and the Open command agree.
#include "fuzz/fuzz_program.h"
#include "model/game_state.h"
#include "model/invariants.h"
#include "model/tile_pool.h"
#include "storage/game_file.h"
#include "turns/game_opening.h"
#include "turns/game_phase.h"

#include <string.h>

enum { LONGEST_INPUT = 2 * GAME_FILE_BYTES };

static int BoardBefore[BOARD_CELLS], PoolBefore[POOL_SLOTS];

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > LONGEST_INPUT) return 0;
    StartFuzzProgram();
    SeedRandom(1);
    DealNewGame();
    memcpy(BoardBefore, Board, sizeof Board);
    memcpy(PoolBefore, TilePool, sizeof TilePool);
    if (!WriteFuzzFile(data, size)) FuzzFinding("cannot write the scratch file", 0);

    char report[200];
    int verdict = CheckGameFile(FuzzFilePath(), report, sizeof report);
    if (verdict == FILE_UNREADABLE) FuzzFinding("the written file cannot be read", 0);
    if (memcmp(BoardBefore, Board, sizeof Board) != 0) FuzzFinding("checking a file changed the board", 0);

    strcpy(CurrentFileName, FuzzFilePath());
    int opened = LoadGame(LOAD_COMMAND_LINE);
    if (opened != (verdict == FILE_ACCEPTED)) FuzzFinding("the check and the Open command disagree", verdict);
    if (!opened) {
        if (memcmp(BoardBefore, Board, sizeof Board) != 0 || memcmp(PoolBefore, TilePool, sizeof TilePool) != 0)
            FuzzFinding("a refused file changed the game", 0);
        return 0;
    }
    // A game saved during a person's turn may hold groups still being built; a finished game opens
    // with seat 0 on turn whoever won, so its racks no longer follow the seat on turn.
    int fault = CheckGameWholeOrOver();
    if (fault != INVARIANTS_HOLD) FuzzFinding("an accepted file opened a broken game", fault);
    return 0;
}
