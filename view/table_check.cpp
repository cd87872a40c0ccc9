// table_check.cpp — checking the table at a turn's end, with its faults shown highlighted.
#include "view/table_check.h"

#include "model/game_state.h"
#include "model/group_rules.h"
#include "model/table_groups.h"
#include "view/draw.h"

int CheckTable()
{
    int result = 1;
    int start = 1, end;
    while (NextTableGroup(&start, &end) >= 0) {
        int v = JudgeGroup(start, end);
        if (v < 0) {
            ToggleSelect(start + ~v);
            result = 0;
        } else if (v < 3) {
            for (int cell = start; cell <= end; cell++) ToggleSelect(cell);
            result = 0;
        }
        start = end + 1;
    }
    for (int cell = TABLE_COLUMNS; cell <= TABLE_CELLS; cell += TABLE_COLUMNS)
        if (Board[cell] != EMPTY_TABLE) result = 0;
    return result;
}
