// joined_runs.cpp — whether tiles slid up against the runs beside them make one valid group.
#include "table/joined_runs.h"

#include "model/game_state.h"
#include "model/group_rules.h"

enum { MAX_JOINED_RUN = 3 * TABLE_COLUMNS };  // more than any row can hold

static int IsFree(int cell) { return cell == 0 || IsSeparator(cell) || Board[cell] == EMPTY_TABLE; }

// Appends the codes of the group that ends at `cell` (walking left) or starts there (walking right).
static int AppendGroup(int *codes, int n, int cell, int step)
{
    if (cell == 0) return n;
    int first = cell, last = cell;
    if (step < 0)
        while (!IsFree(first - 1)) first--;
    else
        while (!IsFree(last + 1)) last++;
    for (int c = first; c <= last && n < MAX_JOINED_RUN; c++) codes[n++] = CellCode(c);
    return n;
}

int JoinedRunValid(int leftEnd, const int *middle, int count, int rightStart)
{
    int codes[MAX_JOINED_RUN];
    int n = AppendGroup(codes, 0, leftEnd, -1);
    for (int j = 0; j < count && n < MAX_JOINED_RUN; j++) codes[n++] = middle[j];
    n = AppendGroup(codes, n, rightStart, 1);
    return n < MAX_JOINED_RUN && ValidateGroup(codes, n) >= 1;
}
