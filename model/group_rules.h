// group_rules.h — the rule that judges a row of tiles as a run, a set or neither, and the test of the whole table.
#pragma once

// count when the row is acceptable, else ~k with k the index of the first tile that breaks it.
int ValidateGroup(const int *tiles, int count);
// The group at start..end judged without its highlight (copied into Scratch), as ValidateGroup does.
int JudgeGroup(int start, int end);
int TableAllValid();
// 1 when the table is legal: every group valid and every row-end cell empty. `showFault`, when given,
// is called with each cell at fault: the tile that breaks a group, or every tile of a short group.
int TableLegal(void (*showFault)(int cell));   // 1 when every group has three or more tiles in a legal row; no side effects
