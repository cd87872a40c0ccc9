// add_to_group.cpp — adding a tile to a table group: at either end, by splitting a long run, or by
// shifting or moving the group when it has no room to grow where it stands.
#include "table/add_to_group.h"

#include "model/game_state.h"
#include "model/group_rules.h"
#include "model/moves.h"
#include "model/table_groups.h"
#include "table/joined_runs.h"
#include "table/table_space.h"
#include "table/table_tiles.h"

#include <stdlib.h>

enum { LAST_TILE_COLUMN = 23, SHORT_RUN = 5 };

// The tile being added: where it lies, its code, the mark it takes along and what its cell becomes;
// refuseNoRoom for a player's drop, refused instead of ending the game for lack of room.
struct AddedTile { int src, code, mark, emptyValue, refuseNoRoom; };

static int IsFree(int cell) { return cell == 0 || IsSeparator(cell) || Board[cell] == EMPTY_TABLE; }

static AddedTile ReadAddedTile(int src, int refuseNoRoom)
{
    int fromRack = src >= SHOWN_RACK;
    return AddedTile{src, abs(Board[src]), fromRack ? 1 : PlayMarks[src], fromRack ? EMPTY_RACK : EMPTY_TABLE,
                     refuseNoRoom};
}

static void LayAddedTile(const AddedTile &added, int cell)
{
    EmitTile(cell, added.code, added.src, added.emptyValue, added.mark);
}

// The candidate group in Scratch from slot 0: the tile before or after the codes of s..e.
static int BuildEndCandidate(const AddedTile &added, int s, int e, int front)
{
    int n = 0;
    if (front) Scratch[n++] = added.code;
    for (int cell = s; cell <= e; cell++) Scratch[n++] = CellCode(cell);
    if (!front) Scratch[n++] = added.code;
    if (n == 2) Scratch[2] = JOKER;  // a pair asks the set test as a pair with a joker
    return n;
}

// ---- Moving the group with the tile to free cells -------------------------------------------------

// The last resort of the room search: the computer's ends the game when there is no room at all, a
// player's drop is refused with the size that was needed (-size), nothing having moved.
static int LastResortStretch(const AddedTile &added, int size)
{
    if (!added.refuseNoRoom) return FindEmptyStretch(size, 0);
    int p = FindEmptyStretch(size, 1);
    return p != 0 ? p : -size;
}

static int PlaceOfThree(const AddedTile &added, int tile)
{
    if (added.refuseNoRoom && FindEmptyStretch(5, 1) == 0) return -5;
    return FindFreeCells(tile, 5, 0, 3);
}

// Moves the tiles of first..last together with the added tile to free cells. Scratch holds the new
// arrangement with the moved block's first code in slot `index`; `tileLeads` tells that it is the tile.
static int MoveGroupWithTile(const AddedTile &added, int first, int last, int index, int tileLeads)
{
    int isSet = IsSetTriple(Scratch[0], Scratch[1], Scratch[2]);
    int n = last - first;
    int p = FindFreeCells(Scratch[index], n + 4, isSet, -1);
    if (p == 0 && n < 4) {
        p = LastResortStretch(added, n + 4);
    } else if (p == 0) {
        // Only two tiles of a long run go along; the rest keeps at least three tiles where it stands.
        if (tileLeads) {
            last = first + 1;
        } else {
            first = last - 1;
            index = n - 1;
        }
        p = PlaceOfThree(added, Scratch[index]);
    }
    if (p <= 0) return p;
    int count = last - first + 1;
    if (tileLeads) {
        LayAddedTile(added, p);
        EmitShift(first, count, 0, p + 1);
    } else {
        EmitShift(first, count, 0, p);
        LayAddedTile(added, p + count);
        GroupCursor = p + count;
    }
    return 1;
}

// ---- Growing the group where it stands ------------------------------------------------------------

// Room for the tile before s: an empty cell beyond it, the row's start, or a run of the same colour
// that the tile joins to this one, provided the joined run is valid.
static int FrontHasRoom(int s, int isRun, int count)
{
    int column = TableColumn(s);
    if (column <= 1) return 0;
    if (IsFree(s - 2) || column == 2) return 1;
    if (column >= 5 && isRun && CellCode(s - 2) == CellCode(s) - 2 && CellCode(s - 3) == CellCode(s) - 3)
        return JoinedRunValid(s - 2, Scratch, count, 0);
    return 0;
}

static int BackHasRoom(int e, int isRun, int count)
{
    int column = TableColumn(e);
    if (column >= LAST_TILE_COLUMN) return 0;
    if (IsFree(e + 2) || column == LAST_TILE_COLUMN - 1) return 1;
    if (column <= 19 && isRun && CellCode(e + 2) == CellCode(e) + 2 && CellCode(e + 3) == CellCode(e) + 3)
        return JoinedRunValid(0, Scratch, count, e + 2);
    return 0;
}

// A set that already holds the tile's number (or a joker, for a joker): the tile just takes the empty
// end cell of the widened range.
static int SetTakesTileAtOnce(const AddedTile &added, int s, int e, int isRun)
{
    if (isRun) return 0;
    int number = TileNumber(added.code);
    for (int cell = s; cell <= e; cell++)
        if (Board[cell] != EMPTY_TABLE && TileNumber(CellCode(cell)) == number) return 1;
    return 0;
}

// Lays the tile into the widened range s..e, one of whose end cells is empty or about to be emptied.
static int LayIntoRange(const AddedTile &added, int s, int e, int isRun, int front)
{
    if (SetTakesTileAtOnce(added, s, e, isRun)) {
        LayAddedTile(added, Board[s] == EMPTY_TABLE ? s : e);
        return 1;
    }
    if (front) {
        if (Board[s] != EMPTY_TABLE) EmitShift(s, e - s, 0, s + 1);
        LayAddedTile(added, s);
    } else {
        if (Board[e] != EMPTY_TABLE) EmitShift(s + 1, e - s, 0, s);
        LayAddedTile(added, e);
    }
    GroupCursor = e;
    return 1;
}

static int GrowAtEnd(const AddedTile &added, int s, int e, int isRun, int front, int count)
{
    if (front) {
        if (FrontHasRoom(s, isRun, count))
            s--;
        else if (TableColumn(e) < LAST_TILE_COLUMN && IsFree(e + 2))
            e++;  // the group shifts one cell right
        else
            return MoveGroupWithTile(added, s, e, 0, 1);
    } else {
        if (BackHasRoom(e, isRun, count))
            e++;
        else if (TableColumn(s) > 1 && IsFree(s - 2))
            s--;  // the group shifts one cell left
        else
            return MoveGroupWithTile(added, s, e, 0, 0);
    }
    return LayIntoRange(added, s, e, isRun, front);
}

// ---- Splitting a long run -------------------------------------------------------------------------

// A run of five or more splits at a duplicate of the tile, at a joker the tile can stand for, or (for a
// joker tile) at `target`; the tile starts the second part, which moves to free cells.
static int SplitRun(const AddedTile &added, int s, int e, int target)
{
    if (e - s < SHORT_RUN - 1) return 0;
    int i = target;
    for (int cell = e; cell >= s; cell--)
        if (CellCode(cell) == added.code) i = cell;
    int fits = (CellCode(i) == JOKER && CellCode(i + 1) == added.code + 1) || CellCode(i) == added.code ||
               added.code == JOKER;
    if (!fits || i - s < 2 || e - i < 2) return 0;
    int n = 0;
    for (int cell = s; cell <= i; cell++) Scratch[n++] = CellCode(cell);
    Scratch[n++] = EMPTY_TABLE;
    Scratch[n++] = added.code;
    for (int cell = i + 1; cell <= e; cell++) Scratch[n++] = CellCode(cell);
    return MoveGroupWithTile(added, i + 1, e, i - s + 2, 1);
}

// ---- Adding the tile ------------------------------------------------------------------------------

// The end the tile goes to: for a run the end it continues (the back when both), else the given cell;
// for a set the front when the given cell is its first, else the back.
static int ChooseTarget(const AddedTile &added, int a, int s, int e, int isRun)
{
    if (!isRun) return a == s ? s : e;
    int target = a;
    if (CellCode(s) == added.code + 1) target = s;
    if (CellCode(e) == added.code - 1) target = e;
    return target;
}

int AddTileToGroup(int tileCell, int a, int refuseNoRoom)
{
    if (tileCell <= 0 || tileCell >= RACK_END || a < 1 || a > TABLE_CELLS || IsFree(a)) return 0;
    if (!IsTileCode(abs(Board[tileCell]))) return 0;
    AddedTile added = ReadAddedTile(tileCell, refuseNoRoom);
    int s = a, e;
    int isRun = NextTableGroup(&s, &e);
    if (added.src >= s && added.src <= e) return 0;
    int target = ChooseTarget(added, a, s, e, isRun);
    if (target == s || target == e) {
        int front = target == s;
        int count = BuildEndCandidate(added, s, e, front);
        if (ValidateGroup(Scratch, count) >= 1) return GrowAtEnd(added, s, e, isRun, front, count);
    }
    return SplitRun(added, s, e, target);
}
