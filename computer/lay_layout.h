// lay_layout.h — a new arrangement of groups as a new table, and the tile moves that make it.
#pragma once

#include "computer/lay_search.h"
#include "model/game_state.h"

// The groups of a table given as cells 1..192 (tile codes, EMPTY_TABLE, highlight signs ignored).
struct TableGroupList {
    int count;
    int first[LAY_MAX_GROUPS];  // cell of each group's first tile
    int length[LAY_MAX_GROUPS];
};
void ListTableGroups(const int *table, TableGroupList *groups);

// The table after the move: every group of `arrangement` that the table already holds (the same tiles)
// stays in its cells as it lies; the others go into free stretches, longest first, each into the
// tightest stretch that holds it with an empty cell on each side inside the row. `target` gets cells
// 1..192. 1 when every group found room and passes the game's group rule, 0 when not.
int PlanNewTable(const int *table, const LayAnswer *arrangement, int *target);

enum { MAX_PLANNED_MOVES = 400 };
struct MovePlan {
    int count;
    int from[MAX_PLANNED_MOVES];
    int to[MAX_PLANNED_MOVES];
};

// The moves, one tile each, that turn the board's table and shown rack into `target`: each goes to an
// empty cell when it is made; tiles that would wait on each other in a ring pass through a free cell.
// The rack gives the tiles the table lacks. 1 when planned, 0 when the board cannot give the target's
// tiles or no free cell is left for a ring.
int PlanMoves(const int *board, const int *target, MovePlan *plan);
