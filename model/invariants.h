// invariants.h — what must hold between turns: every tile accounted for, cells and pool well formed.
#pragma once

enum {
    INVARIANTS_HOLD = 0,
    INVARIANT_BAD_CELL = 1,      // a table or rack cell holds something that is neither a tile nor empty
    INVARIANT_SEPARATOR = 2,     // a row-end cell holds a tile
    INVARIANT_BAD_POOL = 3,      // PoolCount out of range, a pool slot not a tile, or a slot above it not 0
    INVARIANT_TILE_SET = 4,      // table + racks + pool is not the game's tile set (a tile lost or made)
    INVARIANT_TABLE_GROUPS = 5,  // a table group is not a valid group of three or more
};

// The first of the faults above found in the game as it stands between turns, or INVARIANTS_HOLD.
// The seat on turn holds its tiles in the shown rack; its stored rack is not counted.
int CheckInvariants();
// The tile-set part alone: 1 when every tile of the game is in exactly one place.
int TileSetIntact();
