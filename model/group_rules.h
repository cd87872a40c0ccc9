// group_rules.h — the rule that judges a row of tiles as a run, a set or neither, and the table scan.
#pragma once

// count when the row is acceptable, else ~k with k the index of the first tile that breaks it.
int ValidateGroup(const int *tiles, int count);
// Walks the table group by group: 1 run-like, 0 set-like, -1 no further group (start becomes 0).
int NextTableGroup(int *start, int *end);
// The group at start..end judged without its highlight (copied into Scratch), as ValidateGroup does.
int JudgeGroup(int start, int end);
int TableAllValid();   // 1 when every group has three or more tiles in a legal row; no side effects
