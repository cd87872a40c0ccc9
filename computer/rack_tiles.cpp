// rack_tiles.cpp — moving single tiles for the computer: out of the shown rack, or along the table.
#include "computer/rack_tiles.h"

#include "model/game_state.h"
#include "storage/fatal_stop.h"
#include "view/draw.h"

#include <stdlib.h>

int FindRackTile(int code)
{
    for (int cell = SHOWN_RACK; cell < RACK_END; cell++)
        if (Board[cell] == code) return cell;
    return 0;
}

// The rack is searched before anything is written, so a missing tile returns 0 with marks and
// board untouched.
int LayFromRack(int cell, int tile)
{
    int from = FindRackTile(tile);
    if (from == 0) return 0;
    PlayMarks[cell] = 1;
    MoveTile(cell, tile, from, EMPTY_RACK);
    return 1;
}

static void FlyWithMark(int dst, int tile, int src)
{
    // Read before the move and written back after it, so `dst` ends with the mark `src` had,
    // whatever MoveTile does to marks.
    int mark = PlayMarks[src];
    MoveTile(dst, tile, src, EMPTY_TABLE);
    PlayMarks[dst] = mark;
}

// abs drops the protection sign: a tile stored as -5 lands as 5.
void MoveKeepingMark(int dst, int src) { FlyWithMark(dst, abs(Board[src]), src); }

void MoveKeepingProtection(int dst, int src) { FlyWithMark(dst, Board[src], src); }

int LayFromRackOrStop(int cell, int tile)
{
    if (LayFromRack(cell, tile)) return 1;
    FatalStop(EXIT_UNEXPECTED_ERROR, "");
    // The 0 makes callers that chain lays with && skip the next one.
    return 0;
}
