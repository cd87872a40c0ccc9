// run_bridge.cpp — a rack tile two beyond a run's end goes onto it with the missing tile borrowed.
//
// The borrowed tile N is sought with the run itself highlighted, so it is never taken out of the run
// being extended. Every placement is checked to leave a legal group (a run can never hold the same 1
// twice); a placement that would not is made by moving the run instead.
#include "computer/run_bridge.h"

#include "model/game_state.h"
#include "model/group_rules.h"
#include "model/moves.h"
#include "table/table_space.h"
#include "table/table_tiles.h"


enum { FRONT = 1, BACK = 2 };

static int Num(int code) { return TileNumber(code); }
static int Empty(int cell) { return Board[cell] == EMPTY_TABLE; }

struct Bridge {
    int rackCell, tile;    // T and where it lies
    int needed, mark, from;  // N, its new mark, the cell it left
    int s, e;              // the run
};

// The side of the run the tile fits two steps beyond, and the tile between them; 0 when none.
static int ChooseSide(int tile, int s, int e, int *needed)
{
    int first = CellCode(s), last = CellCode(e);
    if (first == tile + 2) {
        *needed = tile + 1;
        return Num(*needed) == 0 ? 0 : FRONT;
    }
    if (last == tile - 2 && Num(last) != 1) {
        *needed = tile - 1;
        return Num(*needed) == 0 ? 0 : BACK;
    }
    if (WrapAllowed && Num(last) == 12 && tile == last - 11) {
        *needed = last + 1;
        return BACK;
    }
    return 0;
}

// Whether cells first..last would hold a legal group with the two new tiles written in.
static int LegalWith(int first, int last, int cellA, int codeA, int cellB, int codeB)
{
    int n = 0;
    for (int cell = first; cell <= last; cell++)
        Scratch[n++] = cell == cellA ? codeA : cell == cellB ? codeB : CellCode(cell);
    return ValidateGroup(Scratch, n) >= 3;
}

static void LayNeeded(int cell, const Bridge &b)
{
    EmitTile(cell, b.needed, b.from, 0, b.mark);
}

static void LayTile(int cell, const Bridge &b)
{
    EmitTile(cell, b.tile, b.rackCell, EMPTY_RACK, 1);
}

// The run with N and T as a whole at a new place; when it finds none, only the run's end tile goes
// along (a run that short always finds room, or the game ends for lack of it).
static int MoveRunWithBridge(Bridge b, int side)
{
    int length = b.e - b.s + 1;
    int list[TABLE_COLUMNS + 2], n = 0;
    if (side == FRONT) {
        list[n++] = b.tile;
        list[n++] = b.needed;
    }
    for (int cell = b.s; cell <= b.e; cell++) list[n++] = CellCode(cell);
    if (side == BACK) {
        list[n++] = b.needed;
        list[n++] = b.tile;
    }

    int legal = ValidateGroup(list, n) >= 3;
    int p = legal ? FindFreeCells(side == FRONT ? b.tile : CellCode(b.s), length + 4, 0, -1) : 0;
    if (p == 0) {
        if (legal && length < 4) {
            p = FindEmptyStretch(length + 4, 0);
        } else if (side == FRONT) {
            b.e = b.s;
            p = FindFreeCells(b.needed - 1, 5, 0, 3);
        } else {
            b.s = b.e;
            p = FindFreeCells(CellCode(b.e), 5, 0, 3);
        }
    }
    if (p <= 0) return 1;  // the table is full and the game is ending
    length = b.e - b.s + 1;
    if (side == FRONT) {
        LayNeeded(p + 1, b);
        LayTile(p, b);
    } else {
        LayNeeded(p + length, b);
        LayTile(p + length + 1, b);
    }
    EmitShift(b.s, length, 0, side == FRONT ? p + 2 : p);
    return 1;
}

static int BridgeFront(Bridge b)
{
    int s = b.s;
    if (TableColumn(s) >= 3 && Empty(s - 1) && Empty(s - 2)) {
        if (TableColumn(s) == 3 && b.tile == CellCode(b.e)) {
            b.e = s + 1;  // only the run's first two tiles go along
            return MoveRunWithBridge(b, FRONT);
        }
        int first = s - 2;
        if (TableColumn(s) >= 4 && !Empty(s - 3)) {
            if (CellCode(s - 3) != b.needed - 2 || CellCode(s - 4) != b.needed - 3) return MoveRunWithBridge(b, FRONT);
            while (first - 1 > 0 && !Empty(first - 1)) first--;
        }
        if (LegalWith(first, b.e, s - 2, b.tile, s - 1, b.needed)) {
            LayNeeded(s - 1, b);
            LayTile(s - 2, b);
            return 1;
        }
    }
    return MoveRunWithBridge(b, FRONT);
}

static int BridgeBack(Bridge b)
{
    int e = b.e;
    if (TableColumn(e) <= 13 && Empty(e + 1) && Empty(e + 2)) {
        int last = e + 2;
        if (!Empty(e + 3)) {
            // Only tiles of T's own colour that continue it can join; nothing continues a run past its 1.
            int joins = b.tile == b.needed + 1 && CellCode(e + 3) == b.needed + 2 && CellCode(e + 4) == b.needed + 3;
            if (!joins) return MoveRunWithBridge(b, BACK);
            while (!Empty(last + 1)) last++;
        }
        if (LegalWith(b.s, last, e + 1, b.needed, e + 2, b.tile)) {
            LayNeeded(e + 1, b);
            LayTile(e + 2, b);
            return 1;
        }
    }
    return MoveRunWithBridge(b, BACK);
}

int BridgeRunEnd(int rackCell, int start, int end)
{
    if (Settings.Level == LEVEL_NORMAL) return 0;
    if (Settings.Level == LEVEL_BEGINNER && CurrentIsComputer) return 0;
    Bridge b = {rackCell, Board[rackCell], 0, 0, 0, start, end};
    int side = ChooseSide(b.tile, start, end, &b.needed);
    if (side == 0) return 0;

    EmitProtect(start, end, 1);
    int x = TakeTableTile(&b.needed, 1, 1, &b.from);
    EmitProtect(start, end, 0);
    if (x == 0) return 0;
    b.mark = x < 0 ? 1 : 0;
    return side == FRONT ? BridgeFront(b) : BridgeBack(b);
}
