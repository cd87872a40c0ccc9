// rack_groups.cpp — new table groups around rack tiles: complete groups, pairs finished with a table
// joker or a table tile, and joker swaps.
//
// The planner puts the group or pair in Scratch slots 0.. (slot 0 the lower code) before it calls these.
// Every rack tile laid gets the mark 1, a tile moved on the table keeps its own mark, and the tile that
// takes a joker's place is always marked as laid this turn. A table joker may be fetched only when its
// place can be filled at once by the rack tile it stands for, so the group it leaves stays valid.
#include "computer/rack_groups.h"

#include "model/game_state.h"
#include "model/group_rules.h"
#include "model/moves.h"
#include "model/table_groups.h"
#include "table/rack_tiles.h"
#include "table/table_space.h"
#include "table/table_tiles.h"

#include <stdlib.h>

enum {
    NO_TILE = 999,            // a wanted code that never matches a table tile
    FIRST_PAST_COLOURS = 56,  // a number's codes are n, n + 14, n + 28, n + 42
};

// Puts a tile that TakeTableTile or TakeTileFromSet has lifted (its cell already empty) at `cell`.
static void PlaceTakenTile(int cell, int tile, int fromCell, int mark)
{
    EmitTile(cell, tile, fromCell, 0, mark);
}

// The joker in `jokerCell` goes to `cell` with its own mark; the rack tile it stood for fills its place.
static void SwapJoker(int cell, int jokerCell, int rackCell)
{
    MoveKeepingMark(cell, jokerCell);
    EmitTile(jokerCell, Board[rackCell], rackCell, EMPTY_RACK, 1);
}

// A run tile freed from a set of three (its missing colour brought from elsewhere): at expert level,
// and at beginner level when a person asked for help.
static int MayFreeFromSet()
{
    if (Settings.Level == LEVEL_EXPERT) return 1;
    return Settings.Level == LEVEL_BEGINNER && CurrentIsComputer == 0;
}

// ---- Complete groups -------------------------------------------------------------------------------

int LayRackGroup(int count)
{
    int d = FindFreeCells(Scratch[0], count + 2, IsSetTriple(Scratch[0], Scratch[1], Scratch[2]), count);
    if (d == 0) return 0;
    for (int k = 0; k < count; k++)
        if (!LayFromRackOrStop(d + k, Scratch[k])) return 0;
    return 1;
}

// ---- Table jokers ----------------------------------------------------------------------------------

// The lowest code of `number`, colour 0 first, that no tile of the set s..e holds; 0 when all do.
static int MissingColour(int number, int s, int e)
{
    for (int code = number; code < FIRST_PAST_COLOURS; code += 14) {
        int held = 0;
        for (int cell = s; cell <= e; cell++)
            if (CellCode(cell) == code) held = 1;
        if (!held) return code;
    }
    return 0;
}

// The first cell of s..e holding a numbered tile, or 0.
static int FirstNumbered(int s, int e)
{
    for (int cell = s; cell <= e; cell++)
        if (CellCode(cell) != JOKER) return cell;
    return 0;
}

// The code the joker in cell j of group s..e stands for, or 0 when the group gives none.
static int RepresentedCode(int j, int s, int e, int isRun)
{
    int numbered = FirstNumbered(s, e);
    if (numbered == 0) return 0;
    if (isRun) return CellCode(numbered) + (j - numbered);
    return MissingColour(TileNumber(CellCode(numbered)), s, e);
}

// How many rack cells hold `code`; *last the last of them.
static int RackCopies(int code, int *last)
{
    int copies = 0;
    for (int cell = SHOWN_RACK; cell < RACK_END; cell++) {
        if (Board[cell] != code) continue;
        copies++;
        *last = cell;
    }
    return copies;
}

int FindReplaceableJoker(int protectPair, int *rackCell)
{
    int s = 1, e = 0;
    for (;;) {
        int kind = NextTableGroup(&s, &e);
        if (s == 0) return 0;
        for (int j = s; j <= e; j++) {
            if (Board[j] != JOKER) continue;
            int code = RepresentedCode(j, s, e, kind == 1);
            int last = 0;
            int copies = code ? RackCopies(code, &last) : 0;
            if (copies == 0) continue;
            // The pair's own tile is not given away when the rack holds it only once.
            if (protectPair && copies == 1 && (code == Scratch[0] || code == Scratch[1])) continue;
            *rackCell = last;
            return j;
        }
        s = e + 1;
    }
}

int PairWithJoker(int position)
{
    int r = 0;
    int j = FindReplaceableJoker(1, &r);
    if (j == 0) return 0;
    int x = Scratch[0], y = Scratch[1];
    int isSet = IsSetTriple(x, y, JOKER);
    int jokerFirst = position < 0 && !isSet;
    int d = FindFreeCells(jokerFirst ? x - 1 : x, 5, isSet, 0);
    if (d == 0) return 0;
    int jokerCell = d + 2, xCell = d, yCell = d + 1;
    if (position < 0) {
        jokerCell = d;
        xCell = d + 1;
        yCell = d + 2;
    } else if (position == 0) {
        jokerCell = d + 1;
        yCell = d + 2;
    }
    SwapJoker(jokerCell, j, r);
    return LayFromRackOrStop(xCell, x) && LayFromRackOrStop(yCell, y);
}

// ---- Joker swaps -----------------------------------------------------------------------------------

enum { EXTEND_FRONT = 1, EXTEND_BEHIND, TAKE_FIRST, TAKE_LAST };

// The run s..e with the joker and t in front of it (t, joker, run) or behind it (run, joker, t) is
// one valid run: a run that already ends in its 1 takes no second 1 in front.
static int ExtendedRunValid(int t, int s, int e, int front)
{
    int codes[TABLE_COLUMNS + 2], n = 0;
    if (front) {
        codes[n++] = t;
        codes[n++] = JOKER;
    }
    for (int cell = s; cell <= e; cell++) codes[n++] = CellCode(cell);
    if (!front) {
        codes[n++] = JOKER;
        codes[n++] = t;
    }
    return ValidateGroup(codes, n) == n;
}

// Which swap rack tile t allows with group s..e (0: none). An end tile standing in the swapped joker's
// own cell is never taken: the joker cannot both leave that cell and stay in it.
static int SwapCase(int t, int s, int e, int isRun, int jokerCell)
{
    int first = CellCode(s), last = CellCode(e), tiles = e - s + 1;
    if (isRun && TileNumber(t) <= 10 && first == t + 2 && ExtendedRunValid(t, s, e, 1)) return EXTEND_FRONT;
    if (isRun && TileNumber(t) >= 5 && last == t - 2 && ExtendedRunValid(t, s, e, 0)) return EXTEND_BEHIND;
    if (isRun && tiles >= 4) {
        if (TileNumber(t) <= 12 && CellCode(e - 1) == t && e != jokerCell) return TAKE_LAST;
        if (CellCode(s + 1) == t && s != jokerCell) return TAKE_FIRST;
    }
    if (tiles >= 4) {
        if (TileNumber(t) == TileNumber(last) && t != last && e != jokerCell) return TAKE_LAST;
        if (TileNumber(t) == TileNumber(first) && t != first && s != jokerCell) return TAKE_FIRST;
    }
    return 0;
}

// Run s..e grows by the joker and rack tile t, in front (t, joker, run) or behind (run, joker, t). The
// whole run moves when a place has room for it; else only its end tile goes with the new group, which
// a run of three cannot spare (the two left behind would be no group): nothing moves then.
static int ExtendRun(int t, int s, int e, int front, int j, int r)
{
    int length = e - s + 1;
    int d = FindFreeCells(front ? t : CellCode(s), length + 4, 0, -1);
    if (d == 0) {
        if (length < 4) return 0;
        if (front) {
            e = s;
        } else {
            s = e;
        }
        length = 1;
        d = FindFreeCells(front ? t : CellCode(s), 5, 0, 0);
        if (d == 0) return 0;
    }
    int jokerCell = front ? d + 1 : d + length;
    int tCell = front ? d : jokerCell + 1;
    int runCell = front ? d + 2 : d;
    SwapJoker(jokerCell, j, r);
    if (!LayFromRackOrStop(tCell, t)) return 0;
    for (int cell = s; cell <= e; cell++) MoveKeepingMark(runCell + cell - s, cell);
    return 1;
}

// A new group of three: the end tile of group s..e (its first or last), rack tile t and the joker.
static int TakeEndTile(int t, int s, int e, int takeLast, int j, int r)
{
    int endCell = takeLast ? e : s;
    int endTile = CellCode(endCell);
    int d;
    if (IsSetTriple(t, endTile, JOKER)) {
        d = FindFreeCells(t, 5, 1, 0);
    } else {
        int first = t < endTile ? t : endTile;
        d = FindFreeCells(takeLast ? first - 1 : first, 5, 0, 0);
    }
    if (d == 0) return 0;
    int endAt = takeLast ? d + 2 : d;
    int jokerAt = takeLast ? d : d + 2;
    MoveKeepingMark(endAt, endCell);
    if (!LayFromRackOrStop(d + 1, t)) return 0;
    SwapJoker(jokerAt, j, r);
    return 1;
}

static int CarryOutSwap(int swap, int t, int s, int e, int j, int r)
{
    if (swap == EXTEND_FRONT || swap == EXTEND_BEHIND) return ExtendRun(t, s, e, swap == EXTEND_FRONT, j, r);
    return TakeEndTile(t, s, e, swap == TAKE_LAST, j, r);
}

int JokerSwap()
{
    int r = 0;
    int j = FindReplaceableJoker(0, &r);
    if (j == 0) return 0;
    for (int i = SHOWN_RACK; i < RACK_END; i++) {
        int t = Board[i];
        if (t == EMPTY_RACK || t == JOKER || i == r) continue;
        int s = 1, e = 0;
        for (;;) {
            int kind = NextTableGroup(&s, &e);
            if (s == 0) break;
            int swap = SwapCase(t, s, e, kind == 1, j);
            if (swap) return CarryOutSwap(swap, t, s, e, j, r);
            s = e + 1;
        }
    }
    return 0;
}

// ---- Pairs completed with a table tile -------------------------------------------------------------

// 1 when the pair of slots 0, 1 and `tile` at d..d + 2, with the tiles touching them on either side,
// make one valid run.
static int JoinsIntoValidRun(int d, int tile)
{
    int codes[TABLE_COLUMNS], n = 0;
    int first = d;
    while (first > 1 && Board[first - 1] != EMPTY_TABLE) first--;
    for (int cell = first; cell < d; cell++) codes[n++] = CellCode(cell);
    codes[n++] = Scratch[0];
    codes[n++] = Scratch[1];
    codes[n++] = tile;
    for (int cell = d + 3; cell <= TABLE_CELLS && Board[cell] != EMPTY_TABLE && n < TABLE_COLUMNS; cell++)
        codes[n++] = CellCode(cell);
    return ValidateGroup(codes, n) == n;
}

int LayPairWithTakenTile(int tile, int before, int mark, int fromCell)
{
    int x = Scratch[0], y = Scratch[1];
    int isSet = IsSetTriple(x, y, tile);
    if (before) {
        int d = isSet ? FindFreeCells(x, 5, 1, 3) : FindFreeCells(x - 1, 5, 0, 3);
        if (d == 0) return 0;
        PlaceTakenTile(d, tile, fromCell, mark);
        return LayFromRackOrStop(d + 1, x) && LayFromRackOrStop(d + 2, y);
    }
    int d;
    if (isSet) {
        d = FindFreeCells(x, 5, 1, 3);
    } else {
        d = FindFreeCells(x, 5, 0, 3);
        if (d == 0) return 0;
        // Where a shorter home joins the run that continues x, x + 1, x + 2, that place is taken, as
        // long as the whole joined row is a valid run (that home was judged for two tiles only). The
        // run after it must stand in the same row: a place found at a row's end has the row-end cell
        // where the third tile would go, and the next row's first tiles only seem to follow it.
        int d2 = FindFreeCells(x, 4, 0, 0);
        int sameRow = TableColumn(d2) + 4 <= TABLE_COLUMNS;
        if (d2 != d && sameRow && Board[d2 + 3] == x + 3 && Board[d2 + 4] == x + 4 && JoinsIntoValidRun(d2, tile))
            d = d2;
    }
    if (d == 0) return 0;
    PlaceTakenTile(d + 2, tile, fromCell, mark);
    return LayFromRackOrStop(d, x) && LayFromRackOrStop(d + 1, y);
}

// TakeTableTile's result as a tile and the mark its new cell gets.
static int TakenMark(int taken) { return taken < 0 ? 1 : 0; }

int RunPairFromTable()
{
    int x = Scratch[0];
    int second = x + 2;
    if (TileNumber(x + 1) == 13) second = WrapAllowed ? x - 11 : NO_TILE;
    int wanted[2] = {x - 1, second};
    int from = 0;
    int taken = TakeTableTile(wanted, 2, 1, &from);
    if (taken == 0) {
        if (!MayFreeFromSet()) return 0;
        taken = TakeTileFromSet(x - 1, &from);
        if (taken == 0 && second != NO_TILE) taken = TakeTileFromSet(second, &from);
        if (taken == 0) return 0;
    }
    int tile = abs(taken);
    return LayPairWithTakenTile(tile, tile == x - 1, TakenMark(taken), from);
}

// The lowest code of the number from `code` on that is neither x nor y (x < y).
static int OtherColour(int code, int x, int y)
{
    if (code == x) code += 14;
    if (code == y) code += 14;
    if (code == x) code += 14;
    return code;
}

int SetPairFromTable()
{
    int x = Scratch[0], y = Scratch[1];
    int first = OtherColour(TileNumber(x), x, y);
    int wanted[2] = {first, OtherColour(first + 14, x, y)};
    int from = 0;
    int taken = TakeTableTile(wanted, 2, 1, &from);
    if (taken == 0) return 0;
    return LayPairWithTakenTile(abs(taken), 1, TakenMark(taken), from);
}

int GapFromTable()
{
    int x = Scratch[0];
    int wanted[1] = {x + 1};
    int from = 0;
    int taken = TakeTableTile(wanted, 1, 1, &from);
    if (taken == 0) {
        if (!MayFreeFromSet()) return 0;
        taken = TakeTileFromSet(x + 1, &from);
        if (taken == 0) return 0;
    }
    int d = FindFreeCells(x, 5, 0, 3);
    if (d == 0) return 0;
    PlaceTakenTile(d + 1, abs(taken), from, TakenMark(taken));
    return LayFromRackOrStop(d, x) && LayFromRackOrStop(d + 2, x + 2);
}
