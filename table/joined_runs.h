// joined_runs.h — whether tiles slid up against the runs beside them make one valid group.
#pragma once

// Shared by the operations that slide tiles up against a neighbouring run: 1 when the group ending at
// cell leftEnd, then the `count` codes of `middle`, then the group starting at cell rightStart form one
// valid group (either cell may be 0 for none). A run never goes on past its 13 or its closing 1.
int JoinedRunValid(int leftEnd, const int *middle, int count, int rightStart);
