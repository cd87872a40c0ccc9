// rack_tiles.cpp — moving single tiles for the computer: out of the shown rack, or along the table.
#include "table/rack_tiles.h"

#include "ids/ids.h"
#include "model/game_state.h"
#include "model/moves.h"

#include <stdlib.h>

// Each helper turns a tile request into an emitted move: rack tiles are found by exact code and
// leave EMPTY_RACK behind, table tiles leave EMPTY_TABLE and carry their mark.
int FindRackTile(int code)
{
    for (int cell = SHOWN_RACK; cell < RACK_END; cell++)
        if (Board[cell] == code) return cell;
    return 0;
}

int LayFromRack(int cell, int tile)
{
    int from = FindRackTile(tile);
    if (from == 0) return 0;
    EmitTile(cell, tile, from, EMPTY_RACK, 1);
    return 1;
}

static void FlyWithMark(int dst, int tile, int src) { EmitTile(dst, tile, src, EMPTY_TABLE, PlayMarks[src]); }

// abs drops the protecting sign, so a tile stored as -17 is laid as 17.
void MoveKeepingMark(int dst, int src) { FlyWithMark(dst, abs(Board[src]), src); }

void MoveKeepingProtection(int dst, int src) { FlyWithMark(dst, Board[src], src); }

int LayFromRackOrStop(int cell, int tile)
{
    if (LayFromRack(cell, tile)) return 1;
    // Reached only when LayFromRack found no match and emitted no tile.
    EmitStop(EXIT_UNEXPECTED_ERROR, 0);
    return 0;
}
