// auto_place.cpp — putting the picked tiles on the table by themselves: a double click or the right button.
//
// The picked tiles first try to extend the group touched last; otherwise a set goes to its set place and
// a run to its home, the row of its colour at the column of its first number, or wherever there is room.
#include "input/auto_place.h"

#include "ids/ids.h"
#include "model/game_state.h"
#include "model/group_rules.h"
#include "model/moves.h"
#include "table/rack_tiles.h"
#include "table/table_space.h"
#include "turns/game_phase.h"
#include "turns/move_player.h"
#include "view/displays.h"
#include "view/refusal.h"
#include "view/selection.h"
#include "view/sounds.h"

#include <stdlib.h>

enum {
    SET_PLACE_SIZE = 6,  // a set's place is sized for four tiles and their separators
    MAX_SET_TILES = 4,
    ROWS_PER_COLOUR = 2 * TABLE_COLUMNS,
};

// Inside the table, a cell holding a tile that is not picked up.
static int HoldsTableTile(int cell) { return cell >= 1 && cell <= TABLE_CELLS && HoldsTile(cell); }

// Empty, or the edge left of the table's first cell.
static int EmptyOrEdge(int cell) { return cell <= 0 || Board[cell] == EMPTY_TABLE; }

static int IsOtherNumber(int cell, int number)
{
    return HoldsTableTile(cell) && TileNumber(Board[cell]) != number;
}

static int IsTileOfNumber(int cell, int number)
{
    return HoldsTableTile(cell) && TileNumber(Board[cell]) == number;
}

static int PressedInSelection(int pressed, int first, int count)
{
    if (Selection > 0) return pressed == first;
    return pressed >= first && pressed < first + count;
}

// The group that ends at GroupCursor, extended by the picked tiles in the empty cells after it.
static int ExtendsLastGroup(int first, int count)
{
    int end = GroupCursor;
    if (!HoldsTableTile(end)) return 0;
    int start = end;
    while (!IsSeparator(start - 1) && HoldsTableTile(start - 1)) start--;
    for (int k = 1; k <= count; k++) {
        int cell = end + k;
        if (cell > TABLE_CELLS || IsSeparator(cell) || Board[cell] != EMPTY_TABLE) return 0;
    }
    int last = abs(Board[first + count - 1]);
    int after = end + count + 1;
    if (HoldsTableTile(after)) {
        if (Board[after] != last + 1) return 0;
        if (HoldsTableTile(after + 1) && Board[after + 1] != last + 2) return 0;
    }
    int n = 0;
    for (int cell = start; cell <= end; cell++) Scratch[n++] = Board[cell];
    for (int k = 0; k < count; k++) Scratch[n++] = abs(Board[first + k]);
    return ValidateGroup(Scratch, n) > 0;
}

// A picked row whose second tile has the first one's number (never a row longer than a set), or a
// single table tile standing where runs live.
static int CountsAsSet(int first, int count, int tile)
{
    if (Selection < 0) return count <= MAX_SET_TILES && TileNumber(abs(Board[first + 1])) == TileNumber(tile);
    return first <= TABLE_CELLS && first % TABLE_COLUMNS < 14;
}

// Whether the run of `count` tiles from `tile` fits at home: empty cells within the row, and on each side
// an empty cell or the run it continues.
static int FitsAtHome(int home, int tile, int count)
{
    for (int k = 0; k < count; k++) {
        int cell = home + k;
        if (cell < 1 || cell > TABLE_CELLS || IsSeparator(cell) || Board[cell] != EMPTY_TABLE) return 0;
    }
    int after = home + count;
    int afterFits = Board[after] == EMPTY_TABLE ||
                    (Board[after] == tile + count &&
                     (Board[after + 1] == EMPTY_TABLE || IsOtherNumber(after + 1, TileNumber(tile + count))));
    int before = home - 1;
    int beforeFits = EmptyOrEdge(before) ||
                     (Board[before] == tile - 1 &&
                      (EmptyOrEdge(before - 1) || IsOtherNumber(before - 1, TileNumber(tile - 1))));
    return afterFits && beforeFits;
}

// Each colour owns two rows and a tile's column is its number; the lower row comes first when the run
// continues a run that ends there. Sets GroupCursor before the home that fits.
static int PlaceAtHome(int tile, int count)
{
    if (tile == JOKER) return 0;  // a joker has no home
    int home = TileColour(tile) * ROWS_PER_COLOUR + TileNumber(tile);
    int other = home + TABLE_COLUMNS;
    if (Board[home + TABLE_COLUMNS] == EMPTY_TABLE && Board[home + TABLE_COLUMNS - 1] == tile - 1) {
        other = home;
        home += TABLE_COLUMNS;
    }
    if (FitsAtHome(home, tile, count)) {
        GroupCursor = home - 1;
    } else if (FitsAtHome(other, tile, count)) {
        GroupCursor = other - 1;
    } else {
        return 0;
    }
    return 1;
}

// Chooses where the picked tiles go and sets GroupCursor before it; 0 when the table has no room.
static int ChoosePlace(int first, int count)
{
    if (ExtendsLastGroup(first, count)) return 1;
    int tile = abs(Board[first]);
    int place;
    if (CountsAsSet(first, count, tile)) {
        place = FindFreeCells(tile, SET_PLACE_SIZE, 1, -1);
    } else {
        if (PlaceAtHome(tile, count)) return 1;
        place = FindFreeCells(tile, count + 2, 0, -1);
    }
    if (place == 0) return 0;
    GroupCursor = place - 1;
    return 1;
}

void CloseSetGap(int hole, int tile)
{
    int number = TileNumber(tile);
    if (!IsTileOfNumber(hole - 1, number) || !IsTileOfNumber(hole + 1, number)) return;
    int neighbour;
    if (IsTileOfNumber(hole - 2, number)) {
        neighbour = hole + 1;
    } else if (IsTileOfNumber(hole + 2, number)) {
        neighbour = hole - 1;
    } else {
        return;
    }
    BeginMoves();
    MoveKeepingProtection(hole, neighbour);
    PlayMoves();
}

void AutoPlace(int pressed, int count)
{
    int first = abs(Selection);
    if (count < 1 || !PressedInSelection(pressed, first, count)) return;
    if (!ChoosePlace(first, count)) {
        RefuseWithText(TEXT_KEEP_MORE_EMPTY);  // no room on the table: the tiles stay picked
        return;
    }
    int tile = abs(Board[first]);
    int fromRack = first > TABLE_CELLS;
    BeginMoves();
    EmitShift(first, count, fromRack, GroupCursor + 1);
    PlayMoves();
    if (fromRack) {
        UpdateDrawIcon(1);
        ClearOthersMarks();
    } else if (count == 1) {
        CloseSetGap(first, tile);
    }
    PlaySound(SOUND_LAY);
    if (!CurrentHasOpened) EvaluateOpening();
    Selection = 0;
}
