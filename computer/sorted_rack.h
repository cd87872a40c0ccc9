// sorted_rack.h — the computer's copy of its rack, sorted, that its strategies scan.
#pragma once

#include "model/game_state.h"

enum { SORTED_RACK_SLOTS = RACK_CELLS };

// The copy from slot 0, by code (jokers last); a strategy may mark a slot used by negating it.
extern int SortedRack[SORTED_RACK_SLOTS];

// Copies the rack tiles into SortedRack, sorted by code; returns their count (the end slot).
int SortedRackCopy();

void ResetSortedRack();  // the tables of this file at their program-start values
