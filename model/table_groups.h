// table_groups.h — the walk over the table's groups, answered from a list kept for the table as it stands.
#pragma once

#include "model/game_state.h"

// The same walk as a plain scan of the cells, which the list must always agree with.
int ScanTableGroup(int *start, int *end);

// Told by the board's writer (model/board_writer.h) of every table cell it is about to change (1..192).
void TableCellWritten(int cell, int before, int after);
// Showing a list of moves (turns/move_player) puts the board back as it was and makes the moves again,
// ending on the very board it started from. When no walk has built rows in between, the rows out of
// date are then those of before: TableGroupsBack(TableGroupsNow()) around the showing keeps the rows
// that were up to date from being built again.
struct TableGroupsState { int changedRows; unsigned builds; };
TableGroupsState TableGroupsNow();
void TableGroupsBack(TableGroupsState before);  // the board must be as it was at `before`
// Forgets the whole list; the next walk builds it again from the board. Ends the checking mode.
void ResetTableGroups();

// The checking mode: while on, every walk the list would answer is compared with the plain scan, the
// scan's answer is the one given, and a disagreement is counted (a board writer that forgot to tell).
void CheckTableGroups(int on);
extern long long TableGroupChecks;
extern long long TableGroupMismatches;

// ---- The list, read by the walk below; only table_groups.cpp writes it ---------------------------------
// Per table cell, the answer of a walk from there: start | end << 8 | kind << 16 (kind -1: no group).
extern int TableGroupAnswer[TABLE_CELLS + 1];
extern int TableGroupsStale;  // nonzero while answers are out of date, a row is open or a check runs
int SlowTableGroup(int *start, int *end);  // the walks the list does not answer at once

inline int GiveTableGroup(int answer, int *start, int *end)
{
    *start = answer & 0xFF;
    *end = answer >> 8 & 0xFF;
    return answer >> 16;
}

// Walks the table group by group: 1 run-like, 0 set-like, -1 no further group (start becomes 0, end 193).
// `start` may lie inside a group (the whole group is given) or on an empty cell (the next group is).
// Inline, because the computer walks the table tens of thousands of times a game.
inline int NextTableGroup(int *start, int *end)
{
    unsigned index = (unsigned)(*start - 1);
    if (TableGroupsStale == 0 && index < TABLE_CELLS) return GiveTableGroup(TableGroupAnswer[index + 1], start, end);
    return SlowTableGroup(start, end);
}
