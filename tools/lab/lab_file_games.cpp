// lab_file_games.cpp — the lab on saved games: replaying one computer turn, printing a file's tables.
//
// A file is read exactly as the program reads a game named on its command line, and written exactly
// as the Save command writes one, so a position a player saved can be replayed and inspected here.
#include "computer/planner.h"
#include "model/game_state.h"
#include "model/moves.h"
#include "model/tile_pool.h"
#include "platform/headless/headless.h"
#include "shell/reset.h"
#include "storage/fatal_stop.h"
#include "storage/game_file.h"
#include "tools/lab/hunt_positions.h"
#include "tools/lab/lab.h"
#include "turns/game_opening.h"
#include "turns/level.h"
#include "turns/turn_cycle.h"
#include "view/cells.h"
#include "view/draw.h"
#include "view/layout.h"
#include "view/selection.h"

#include <stdio.h>
#include <string.h>

enum { REASON_SIZE = 300 };

// A fresh program as start-up leaves it, in the given layout.
void StartLabProgram(int large)
{
    HeadlessReset();
    ResetGameTables();
    InitDefaults();
    LargeLayout = large;
    LoadLayout();
}

static int FitsFileName(const char *path) { return strlen(path) < FILE_NAME_SIZE; }

// Opens `path` as a game named on the command line. FILE_ACCEPTED: the game is loaded. FILE_REFUSED:
// "refused" and the reason are printed. FILE_UNREADABLE: reported on stderr.
int OpenLabGame(const char *path)
{
    char reason[REASON_SIZE];
    if (!FitsFileName(path)) {
        BadArguments("the path '%s' is longer than %d characters", path, FILE_NAME_SIZE - 1);
        return FILE_UNREADABLE;
    }
    int verdict = CheckGameFile(path, reason, sizeof reason);
    if (verdict == FILE_UNREADABLE) {
        BadArguments("%s", reason);
        return verdict;
    }
    if (verdict == FILE_REFUSED) {
        printf("refused %s\n", reason);
        return verdict;
    }
    snprintf(CurrentFileName, sizeof CurrentFileName, "%s", path);
    LoadGame(LOAD_COMMAND_LINE);
    return FILE_ACCEPTED;
}

// Writes the game to `path` as the Save command does; 0 when it could not be written.
int SaveLabGame(const char *path)
{
    int shownBefore = Recorded.boxes;
    snprintf(CurrentFileName, sizeof CurrentFileName, "%s", path);
    SaveGame(SAVE_TO_CURRENT);
    return Recorded.boxes == shownBefore;
}

// "result error 10" or "result error 406" when the program took a fatal exit; 0 otherwise.
int ReportFatalExit()
{
    if (FatalExit == 0) return 0;
    printf("result error %d\n", FatalExit);
    return 1;
}

int LabTurn(int argc, char **argv)
{
    long long seed;
    if (argc != 3) return BadArguments("turn needs IN OUT SEED");
    if (!ReadNumber(argv[2], 0, 0xFFFFFFFFll, &seed)) return BadArguments("SEED '%s' is not a number", argv[2]);
    if (!FitsFileName(argv[1])) return BadArguments("the path '%s' is too long", argv[1]);
    StartLabProgram(0);
    int verdict = OpenLabGame(argv[0]);
    if (verdict != FILE_ACCEPTED) return verdict == FILE_REFUSED ? 0 : 2;

    SeedRandom((unsigned)seed);
    SetUpSeatOnTurn();
    int result = PlayComputerTurn();
    int drawn = 0;
    if (result == 0 && FatalExit == 0) {
        int cell = DrawTileForTurn(DRAW_FOR_COMPUTER);
        drawn = cell >= SHOWN_RACK && cell < RACK_END ? Board[cell] : 0;
    }
    if (ReportFatalExit()) return 0;
    // The turn is over: what Restore would put back is the position it ended in, as a turn's end
    // takes it (a drawn tile is no longer the turn's to give back).
    TakeSnapshot();
    if (!SaveLabGame(argv[1])) return BadArguments("cannot write %s", argv[1]);
    printf("result %d drawn %d\n", result, drawn);
    return 0;
}

static void PrintCells(const char *word, const int *cells, int count)
{
    printf("%s", word);
    for (int i = 0; i < count; i++) printf(" %d", cells[i]);
    printf("\n");
}

int LabDump(int argc, char **argv)
{
    if (argc != 1) return BadArguments("dump needs FILE");
    StartLabProgram(0);
    int verdict = OpenLabGame(argv[0]);
    if (verdict != FILE_ACCEPTED) return verdict == FILE_REFUSED ? 0 : 2;

    char word[32];
    for (int row = 0; row < TABLE_ROWS; row++) {
        snprintf(word, sizeof word, "row %d", row);
        PrintCells(word, Board + TABLE_COLUMNS * row + 1, TABLE_COLUMNS);
    }
    PrintCells("rack shown", Board + SHOWN_RACK, RACK_CELLS);
    for (int seat = 0; seat < NUM_SEATS; seat++) {
        snprintf(word, sizeof word, "rack %d", seat);
        PrintCells(word, Board + RackBase(seat), RACK_CELLS);
    }
    PrintCells("marks", PlayMarks + 1, TABLE_CELLS);
    printf("pool %d", PoolCount);
    PrintCells("", TilePool + 1, PoolCount);
    printf("state %d\n", GameState < 0 ? GameState : TurnCounter);
    PrintCells("opened", HasOpened, NUM_SEATS);
    PrintCells("settings", &Settings.Level, SETTINGS_FIELDS);
    return 0;
}
