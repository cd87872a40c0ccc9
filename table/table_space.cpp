// table_space.cpp — where new groups go on the table: home places, free stretches, the full table.
//
// A group of L tiles needs L + 2 cells (an empty separator on each side); every `size` here is that
// total. These operations only choose cells: the caller moves its tiles there.
#include "table/table_space.h"

#include "ids/ids.h"
#include "model/game_state.h"
#include "model/moves.h"
#include "table/joined_runs.h"

#include <stdlib.h>

enum {
    SET_MIDDLE_COLUMN = 15,  // sets of 8..13 start here; column 14 is their left separator
    LAST_TILE_COLUMN = 23,   // column 24 is the row-end cell
};

static int CellAt(int row, int column) { return TABLE_COLUMNS * row + column; }

static int IsEmpty(int cell) { return Board[cell] == EMPTY_TABLE; }

// All cells first..last are empty (an empty range counts as empty).
static int AllEmpty(int first, int last)
{
    for (int cell = first; cell <= last; cell++)
        if (!IsEmpty(cell)) return 0;
    return 1;
}

static int AnyEmpty(int first, int last)
{
    for (int cell = first; cell <= last; cell++)
        if (IsEmpty(cell)) return 1;
    return 0;
}

// The first cell of a stretch in `row` holding size - 2 tiles between two empty separators, or 0.
// The row-end cell of the row above counts as the left separator of the first cell.
static int StretchInRow(int row, int size)
{
    int counter = 1;
    int candidate = CellAt(row, 1);
    for (int column = 1; column <= TABLE_COLUMNS; column++) {
        int cell = CellAt(row, column);
        if (IsEmpty(cell)) {
            counter++;
        } else {
            counter = 0;
            candidate = cell + 2;
        }
        if (counter >= size) return candidate;
    }
    return 0;
}

int FindEmptyStretch(int size, int start)
{
    int firstRow = start <= 1 ? 0 : start / TABLE_COLUMNS + 1;
    for (int row = firstRow; row < TABLE_ROWS; row++) {
        int place = StretchInRow(row, size);
        if (place) return place;
    }
    for (int row = 0; row < TABLE_ROWS; row++) {
        int place = StretchInRow(row, size);
        if (place) return place;
    }
    if (start != 0) return 0;
    QuitForLackOfRoom(size);
    return 0;
}

void QuitForLackOfRoom(int size) { EmitStop(EXIT_NO_ROOM, size); }

int IsSetTriple(int a, int b, int c)
{
    int na = TileNumber(abs(a)), nb = TileNumber(abs(b)), nc = TileNumber(abs(c));
    return na == nb || na == nc || nb == nc;
}

// ---- Sets ------------------------------------------------------------------------------------------

// A set of `tiles` tiles ending in column 23, with its left separator empty: its first cell, or 0.
static int SetAtRowEnd(int row, int tiles)
{
    int firstColumn = LAST_TILE_COLUMN - tiles;  // the left separator
    if (firstColumn < 1) return 0;
    if (!AllEmpty(CellAt(row, firstColumn), CellAt(row, LAST_TILE_COLUMN))) return 0;
    return CellAt(row, firstColumn + 1);
}

// A set starting in column 15 with columns 14 .. 13 + size empty: its first cell, or 0. A set that
// would reach past the row-end cell does not fit.
static int SetInMiddle(int row, int size)
{
    int lastColumn = SET_MIDDLE_COLUMN - 2 + size;
    if (lastColumn > TABLE_COLUMNS) return 0;
    if (!AllEmpty(CellAt(row, SET_MIDDLE_COLUMN - 1), CellAt(row, lastColumn))) return 0;
    return CellAt(row, SET_MIDDLE_COLUMN);
}

static int SetAtRowEndFrom(int firstRow, int tiles)
{
    for (int row = firstRow; row < TABLE_ROWS; row++) {
        int place = SetAtRowEnd(row, tiles);
        if (place) return place;
    }
    return 0;
}

static int SetInMiddleFrom(int firstRow, int size)
{
    for (int row = firstRow; row < TABLE_ROWS; row++) {
        int place = SetInMiddle(row, size);
        if (place) return place;
    }
    return 0;
}

// Sets of 1..7 sit at the right end of row n - 1, sets of 8..13 in the middle of row n - 8.
static int SetHome(int number, int size)
{
    int tiles = size - 2;
    int place;
    if (number <= 7) {
        if (number < 1) number = 1;  // a set led by the joker
        if ((place = SetAtRowEndFrom(number - 1, tiles))) return place;
        if ((place = SetAtRowEndFrom(0, tiles))) return place;
        return SetInMiddleFrom(0, size);
    }
    if ((place = SetInMiddleFrom(number - 8, size))) return place;
    if ((place = SetInMiddleFrom(0, size))) return place;
    return SetAtRowEndFrom(0, tiles);
}

// ---- Runs ------------------------------------------------------------------------------------------

// With the 12-13-1 rule, a run extending a row filled from a 1 in column 1 must not be joined up to the
// 13 unless the row's column 14 already continues it.
static int WrapJoinAllowed(int row, int number, int tiles)
{
    int home = CellAt(row, number);
    int first = CellAt(row, 1);
    if (IsEmpty(first) || TileNumber(abs(Board[first])) != 1) return 1;
    if (AnyEmpty(first, home - 1)) return 1;
    int column14 = CellAt(row, 14);
    if (Board[column14] == Board[first]) return AnyEmpty(home + tiles, CellAt(row, 13));
    return number + tiles < 14;  // the cell after the new tiles lies before column 14
}

// The codes of a run of `tiles` tiles from `tile`: consecutive numbers, or with the 12-13-1 rule the
// numbers up to 13 and then the 1. 0 when no run of that length starts at `tile`.
static int RunCodes(int tile, int tiles, int *codes)
{
    int number = TileNumber(tile), last = number + tiles - 1;
    if (tiles > TABLE_COLUMNS || last > 14 || (last == 14 && !WrapAllowed)) return 0;
    for (int k = 0; k < tiles; k++) codes[k] = tile + k;
    if (last == 14) codes[tiles - 1] = tile - number + 1;
    return 1;
}

// A run placed at `home` that touches the run before it or the one after it must make one valid group
// with them, judged on the run's own tiles: a 12-13-1 never continues into the next colour's 1 and 2,
// and a run that would hold a second 1 is no group.
static int JoinsIntoValidRun(int home, int tile, int tiles, int leftJoins, int rightJoins)
{
    int codes[TABLE_COLUMNS];
    if (!RunCodes(tile, tiles, codes)) return 0;
    return JoinedRunValid(leftJoins ? home - 1 : 0, codes, tiles, rightJoins ? home + tiles : 0);
}

// The left side of a run's home: free, or a run of the same colour that the new tiles extend.
static int LeftSideAllows(int row, int tile, int tiles)
{
    int number = TileNumber(tile);
    int home = CellAt(row, number);
    if (number <= 1 || IsEmpty(home - 1)) return 1;
    if (Board[home - 1] != tile - 1 || Board[home - 2] != tile - 2) return 0;
    return !WrapAllowed || WrapJoinAllowed(row, number, tiles);
}

// The run's home cell h in `row` (each tile in the column of its number), or 0 when the row fails.
static int RunHomeInRow(int row, int tile, int tiles, int joinCount)
{
    int number = TileNumber(tile);
    if (number + tiles - 1 > LAST_TILE_COLUMN) return 0;  // would reach the row-end cell
    int home = CellAt(row, number);
    int joinsRight = 0;
    if (joinCount > 0) {
        if (!AllEmpty(home, home + joinCount - 1)) return 0;
        int after = home + joinCount;
        joinsRight = Board[after] == tile + joinCount && Board[after + 1] == tile + joinCount + 1;
        if (!IsEmpty(after) && !joinsRight) return 0;
    } else if (!AllEmpty(home, home + tiles)) {
        return 0;
    }
    if (!LeftSideAllows(row, tile, tiles)) return 0;
    int joinsLeft = number > 1 && !IsEmpty(home - 1);
    int placed = joinCount > 0 ? joinCount : tiles;
    if ((joinsLeft || joinsRight) && !JoinsIntoValidRun(home, tile, placed, joinsLeft, joinsRight)) return 0;
    return home;
}

int FindFreeCells(int tile, int size, int isSet, int joinCount)
{
    tile = abs(tile);
    int stretchStart = joinCount < 0 ? 1 : 0;  // a caller that may give up never ends the game
    if (isSet) {
        int place = SetHome(TileNumber(tile), size);
        return place ? place : FindEmptyStretch(size, stretchStart);
    }
    if (tile != JOKER) {
        int colour = TileColour(tile);
        for (int k = 0; k < TABLE_ROWS; k++) {
            int place = RunHomeInRow((2 * colour + k) % TABLE_ROWS, tile, size - 2, joinCount);
            if (place) return place;
        }
        if (joinCount < 0 && size > 7) return 0;
    }
    int place = FindEmptyStretch(size, 1);
    if (place > 0 || joinCount < 0) return place;
    return FindEmptyStretch(size, 0);
}
