// invariants.cpp — the checks that the game is whole between turns; shared by the tests and the lab.
#include "model/invariants.h"

#include "model/game_state.h"
#include "model/group_rules.h"

#include <stdlib.h>

enum { CODES = JOKER + 1 };

static int TableCellWellFormed(int cell)
{
    int value = abs(Board[cell]);
    return value == EMPTY_TABLE || IsTileCode(value);
}

static int RackCellWellFormed(int cell) { return Board[cell] == EMPTY_RACK || IsTileCode(abs(Board[cell])); }

static int CellsWellFormed()
{
    for (int cell = 1; cell <= TABLE_CELLS; cell++)
        if (!TableCellWellFormed(cell)) return 0;
    for (int cell = SHOWN_RACK; cell < BOARD_CELLS; cell++)
        if (!RackCellWellFormed(cell)) return 0;
    return 1;
}

static int SeparatorsEmpty()
{
    for (int cell = TABLE_COLUMNS; cell <= TABLE_CELLS; cell += TABLE_COLUMNS)
        if (Board[cell] != EMPTY_TABLE) return 0;
    return 1;
}

static int PoolWellFormed()
{
    if (PoolCount < 0 || PoolCount > TILE_SET_WITH_JOKERS) return 0;
    for (int slot = 1; slot <= PoolCount; slot++)
        if (!IsTileCode(TilePool[slot])) return 0;
    for (int slot = PoolCount + 1; slot < POOL_SLOTS; slot++)
        if (TilePool[slot] != 0) return 0;
    return 1;
}

static void CountCells(int first, int count, int *tally)
{
    for (int cell = first; cell < first + count; cell++) {
        int value = abs(Board[cell]);
        if (IsTileCode(value)) tally[value]++;
    }
}

int TileSetIntact()
{
    int tally[CODES] = {};
    CountCells(1, TABLE_CELLS, tally);
    CountCells(SHOWN_RACK, RACK_CELLS, tally);
    for (int seat = 0; seat < NUM_SEATS; seat++)
        if (seat != CurrentSeat()) CountCells(RackBase(seat), RACK_CELLS, tally);
    for (int slot = 1; slot <= PoolCount && slot < POOL_SLOTS; slot++)
        if (IsTileCode(TilePool[slot])) tally[TilePool[slot]]++;
    for (int code = 1; code < CODES; code++) {
        int copies = !IsTileCode(code) ? 0 : code == JOKER ? (JokersInPlay() ? 2 : 0) : 2;
        if (tally[code] != copies) return 0;
    }
    return 1;
}

int CheckInvariants()
{
    if (!CellsWellFormed()) return INVARIANT_BAD_CELL;
    if (!SeparatorsEmpty()) return INVARIANT_SEPARATOR;
    if (!PoolWellFormed()) return INVARIANT_BAD_POOL;
    if (!TileSetIntact()) return INVARIANT_TILE_SET;
    if (!TableAllValid()) return INVARIANT_TABLE_GROUPS;
    return INVARIANTS_HOLD;
}
