// sorted_rack.cpp — the computer's copy of its rack, sorted, that its strategies scan.
#include "computer/sorted_rack.h"

#include "model/game_state.h"

int SortedRackCopy()
{
    int end = SCRATCH_RACK;
    for (int cell = SHOWN_RACK; cell < RACK_END; cell++)
        if (Board[cell] != EMPTY_RACK) Scratch[end++] = Board[cell];
    SortTiles(Scratch + SCRATCH_RACK, end - SCRATCH_RACK);
    return end;
}
