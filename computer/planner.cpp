// planner.cpp — the computer's turn: the opening, then sweeps over a fixed list of strategies.
//
// There is no search or scoring: the order of the strategies and the order in which each scans the
// rack and the table are the whole of the computer's judgement. As soon as a strategy plays, the next
// sweep starts again from the top with the new rack and table; a sweep that plays nothing ends the turn.
// Every play is emitted as moves (model/moves.h) and nothing is shown here: the turn cycle plays them.
#include "computer/planner.h"

#include "computer/borrowed_groups.h"
#include "computer/joker_endgame.h"
#include "computer/joker_finish.h"
#include "computer/opening_play.h"
#include "computer/rack_groups.h"
#include "computer/run_bridge.h"
#include "computer/sets_to_runs.h"
#include "computer/sorted_rack.h"
#include "computer/three_runs.h"
#include "ids/ids.h"
#include "model/game_state.h"
#include "model/group_rules.h"
#include "model/moves.h"
#include "model/table_groups.h"
#include "model/tile_pool.h"
#include "platform/platform.h"
#include "table/add_to_group.h"
#include "table/rack_tiles.h"
#include "table/table_space.h"

#include <stdlib.h>

enum {
    ROOM_SEARCH_CELLS = 160,  // MakeRoom starts its search at a random cell among the first 160
};

// A strategy's result ends the sweep when it played, and also when it ended the game.
static int EndsSweep(int played) { return played != 0 || MovesStopped != 0; }

// ---- The sorted rack -------------------------------------------------------------------------------

static int InSortedRack(int code, int end)
{
    for (int i = 0; i < end; i++)
        if (SortedRack[i] == code) return 1;
    return 0;
}

// ---- The steps of a sweep --------------------------------------------------------------------------

// Runs from the rack: the longest chain of consecutive codes from each tile; a pair tries a joker or a
// table tile, and 12-13 takes the 1 of its colour when the 12-13-1 rule holds.
static int RunsFromRack(int end)
{
    for (int i = 0; i < end; i++) {
        int count = 1;
        Scratch[0] = SortedRack[i];
        for (int j = i + 1; j < end; j++)
            if (SortedRack[j] == Scratch[count - 1] + 1) Scratch[count++] = SortedRack[j];
        if (count == 2 && TileNumber(Scratch[1]) == 13 && WrapAllowed) {
            Scratch[2] = Scratch[0] - 11;
            if (InSortedRack(Scratch[2], end)) count = 3;
        }
        if (count >= 3) return EndsSweep(LayRackGroup(count));
        if (count == 2) {
            int position = TileNumber(Scratch[0]) <= 1 ? 1 : -1;
            if (EndsSweep(PairWithJoker(position))) return 1;
            if (EndsSweep(RunPairFromTable())) return 1;
        }
    }
    return 0;
}

// Neighbours in the sorted rack two apart (5 and 7 of a colour): the joker or a table tile between.
static int GapPairs(int end)
{
    for (int i = 0; i + 1 < end; i++) {
        if (SortedRack[i + 1] != SortedRack[i] + 2 || TileNumber(SortedRack[i]) > 11) continue;
        Scratch[0] = SortedRack[i];
        Scratch[1] = SortedRack[i + 1];
        if (EndsSweep(PairWithJoker(0))) return 1;
        if (EndsSweep(GapFromTable())) return 1;
    }
    return 0;
}

// The distinct tiles of one number from SortedRack[i] on, into Scratch 0..; their count.
static int CollectSet(int i, int end)
{
    int count = 1;
    Scratch[0] = SortedRack[i];
    for (int j = i + 1; j < end; j++)
        if (TileNumber(SortedRack[j]) == TileNumber(Scratch[count - 1])) Scratch[count++] = SortedRack[j];
    int distinct = 1;
    for (int k = 1; k < count; k++)
        if (Scratch[k] != Scratch[distinct - 1]) Scratch[distinct++] = Scratch[k];
    return distinct;
}

static int SetsFromRack(int end)
{
    for (int i = 0; i < end; i++) {
        int count = CollectSet(i, end);
        if (count >= 3) return EndsSweep(LayRackGroup(count));
        if (count == 2) {
            if (EndsSweep(PairWithJoker(1))) return 1;
            if (EndsSweep(SetPairFromTable())) return 1;
        }
    }
    return 0;
}

// The first cell from s + 2 to e - 1 of a run holding `tile` or a joker, or 0.
static int InnerCellFor(int tile, int s, int e)
{
    for (int x = s + 2; x <= e - 1; x++)
        if (abs(Board[x]) == tile || abs(Board[x]) == JOKER) return x;
    return 0;
}

// One rack tile against one table group: its ends, then inside a run, then a bridge.
static int AddToGroup(int rackCell, int s, int e, int isRun)
{
    if (EndsSweep(AddTileToGroup(rackCell, e, 0))) return 1;
    if (EndsSweep(AddTileToGroup(rackCell, s, 0))) return 1;
    if (!isRun) return 0;
    int inner = InnerCellFor(Board[rackCell], s, e);
    if (inner && EndsSweep(AddTileToGroup(rackCell, inner, 0))) return 1;
    return EndsSweep(BridgeRunEnd(rackCell, s, e));
}

static int TilesToTableGroups(int jokerToo)
{
    for (int r = SHOWN_RACK; r < RACK_END; r++) {
        if (Board[r] == EMPTY_RACK || (Board[r] == JOKER && !jokerToo)) continue;
        int start = 1, end = 0;
        for (;;) {
            int kind = NextTableGroup(&start, &end);
            if (start == 0) break;
            if (AddToGroup(r, start, end, kind == 1)) return 1;
            start = end + 1;
        }
    }
    return 0;
}

// Tries `strategy` with every rack cell holding a tile, until one plays.
static int ForEachRackTile(int (*strategy)(int rackCell))
{
    for (int r = SHOWN_RACK; r < RACK_END; r++)
        if (Board[r] != EMPTY_RACK && EndsSweep(strategy(r))) return 1;
    return 0;
}

static int SetsToRunsFor(int rackCell) { return SetsToRuns(Board[rackCell]); }

static int BorrowedGroupFor(int rackCell)
{
    return SetWithTwoTakenTiles(rackCell) || MovesStopped || RunWithTwoTakenTiles(rackCell);
}

// One sweep over the strategies: 1 when one of them played, -1 when the rack is empty (the seat won).
static int Sweep()
{
    int end = SortedRackCopy();
    if (end == 0) return -1;
    if (RunsFromRack(end)) return 1;
    if (end >= 2 && GapPairs(end)) return 1;
    if (SetsFromRack(end)) return 1;
    if (EndsSweep(JokerSwap())) return 1;
    int finish = FinishRackWithJoker(end);
    if (EndsSweep(finish < 0)) return 1;
    if (TilesToTableGroups(finish != 0)) return 1;
    if (!(Settings.Level == LEVEL_BEGINNER && CurrentIsComputer != 0)) {
        if (ForEachRackTile(SetsToRunsFor)) return 1;
        if (ForEachRackTile(BorrowedGroupFor)) return 1;
        if (ForEachRackTile(ThreeRunsToSets)) return 1;
    }
    return EndsSweep(JokerEndgame());
}

// ---- The turn --------------------------------------------------------------------------------------

void MarkSeatOpened()
{
    if (CurrentIsComputer != 0) {
        HasOpened[CurrentIsComputer] = 1;
    } else {
        EmitGameStarted();
        HasOpened[CurrentSeat()] = 1;
    }
    CurrentHasOpened = 1;
}

static int OpenForSeat()
{
    if (!ComputerOpening()) return 0;
    MarkSeatOpened();
    return 1;
}

int SweepTurn()
{
    int played = 0;
    if (!CurrentHasOpened) {
        played = OpenForSeat();
        if (MovesStopped) return TURN_STOPPED;
        if (!played) return TURN_NOTHING;
    }
    for (;;) {
        int swept = Sweep();
        if (MovesStopped) return TURN_STOPPED;
        if (swept < 0) return TURN_WON;
        if (swept == 0) break;
        EmitPause(StepDelay);
        played = 1;
        if (!TableLegal(nullptr)) {
            EmitShowFaults();
            EmitStop(EXIT_UNEXPECTED_ERROR, 0);
            return TURN_STOPPED;
        }
    }
    if (played) MakeRoom();
    return played ? TURN_PLAYED : TURN_NOTHING;
}


// ---- Keeping room on the table ---------------------------------------------------------------------

// The longest stretch of empty cells inside one row; one ending at the row-end cell counts one less.
static int LongestFreeStretch()
{
    int longest = 0;
    for (int row = 0; row < TABLE_ROWS; row++) {
        int run = 0;
        for (int column = 1; column <= TABLE_COLUMNS; column++) {
            int cell = TABLE_COLUMNS * row + column;
            run = Board[cell] == EMPTY_TABLE ? run + 1 : 0;
            int usable = column == TABLE_COLUMNS ? run - 1 : run;
            if (usable > longest) longest = usable;
        }
    }
    return longest;
}

// The nearest occupied cell left of s, or the row-end cell of the row above (cell 0 for row 0).
static int LeftBound(int s)
{
    int j = s - 1;
    while (j % TABLE_COLUMNS != 0 && Board[j] == EMPTY_TABLE) j--;
    return j;
}

// The nearest occupied cell right of e, or the row's end cell.
static int RightBound(int e)
{
    int k = e + 1;
    while (k % TABLE_COLUMNS != 0 && Board[k] == EMPTY_TABLE) k++;
    return k;
}

static void MoveGroupTo(int s, int e, int place)
{
    EmitStatus(TEXT_MAKING_ROOM, 2);
    for (int cell = s; cell <= e; cell++) MoveKeepingProtection(place + cell - s, cell);
}

// Moves group s..e away when that leaves at least 9 empty cells where it stood; the next cell to scan
// from when it stays (0 after a move).
static int MoveGroupForRoom(int s, int e)
{
    int j = LeftBound(s), k = RightBound(e);
    if (k - j < MIN_FREE_STRETCH + 2) return k;
    int size = e - s + 3;
    int place = FindEmptyStretch(size, 1);
    if (place > j && place < k) place = FindEmptyStretch(size, k);
    if (place == 0 || (place > j && place < k)) return k;
    MoveGroupTo(s, e, place);
    return 0;
}

// Tries the groups from cell `from` to the end of the table; 1 when one was moved.
static int MoveFirstMovableGroup(int from)
{
    int start = from, end = 0;
    for (;;) {
        NextTableGroup(&start, &end);
        if (start == 0) return 0;
        int next = MoveGroupForRoom(start, end);
        if (next == 0) return 1;
        start = next;
    }
}

int MakeRoom()
{
    if (LongestFreeStretch() >= MIN_FREE_STRETCH) return 1;
    EmitCursor(CURSOR_BUSY);
    if (MoveFirstMovableGroup(Random() % ROOM_SEARCH_CELLS + 1)) return 1;
    if (MoveFirstMovableGroup(1)) return 1;
    EmitMessage(TEXT_NEED_EIGHT_EMPTY, BOX_ICON_EXCLAMATION);
    EmitStatus(TEXT_KEEP_MORE_EMPTY, 1);
    return 0;
}
