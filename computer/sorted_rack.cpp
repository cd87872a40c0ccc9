// sorted_rack.cpp — the computer's copy of its rack, sorted, that its strategies scan.
#include "computer/sorted_rack.h"

#include <string.h>

int SortedRack[SORTED_RACK_SLOTS];

int SortedRackCopy()
{
    int end = 0;
    for (int cell = SHOWN_RACK; cell < RACK_END; cell++)
        if (Board[cell] != EMPTY_RACK) SortedRack[end++] = Board[cell];
    SortTiles(SortedRack, end);
    return end;
}

void ResetSortedRack() { memset(SortedRack, 0, sizeof SortedRack); }
