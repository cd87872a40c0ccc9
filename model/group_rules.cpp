// group_rules.cpp — the one rule of legal groups (runs and sets) and the test of the whole table.
#include "model/group_rules.h"

#include "model/game_state.h"
#include "model/table_groups.h"

#include <stdlib.h>

// The set test: all numbered tiles share one number, no tile twice, at most four tiles.
static int SetScan(const int *t, int count, int runBreak)
{
    int first = 0;
    while (first < count && t[first] == JOKER) first++;
    int limit = count, result = count;
    if (first < count) {
        int number = TileNumber(t[first]);
        for (int j = first + 1; j < count; j++)
            if (t[j] != JOKER && TileNumber(t[j]) != number) {
                if (runBreak >= j) return ~runBreak;
                result = ~j;
                limit = j;
                break;
            }
    }
    for (int k = 0; k < limit; k++) {
        if (t[k] == JOKER) continue;
        for (int l = k + 1; l < limit; l++)
            if (t[k] == t[l]) return ~(runBreak > l ? runBreak : l);
    }
    if (result < 0) return result;
    if (count > 4) return ~4;
    return count;
}

// The run test stops at the first tile that does not continue an ascending run of one colour; a joker
// takes the missing number, and after a 13 it may stand for the closing 1 only when 12-13-1 is allowed.
int ValidateGroup(const int *t, int count)
{
    if (count == 1) return 1;
    int expected = t[0] - 1;
    int runBreak = 0;
    if (t[0] == JOKER) {
        if (count == 2) return 2;
        expected = t[1] - 2;
        if (TileNumber(t[1]) == 1) return SetScan(t, count, runBreak);  // no joker stands before a 1
        if (t[1] == JOKER) {
            expected = t[2] - 3;
            if (TileNumber(t[2]) == 1) return SetScan(t, count, runBreak);
        }
    }

    int i = 0;
    for (; i < count; i++) {
        expected++;
        if (t[i] == JOKER) {
            if (TileNumber(expected) == 0) {  // the joker would follow a 13
                if (WrapAllowed) {
                    i++;
                    expected++;
                }
                break;
            }
        } else if (t[i] != expected) {
            break;
        }
    }
    runBreak = i;
    if (runBreak >= count) return count;

    // The last tile is the 1 of the run's own colour right after its 13.
    if (runBreak == count - 1 && TileNumber(expected) == 0 && t[runBreak] == expected - 13) {
        if (count == 14) return ~13;
        if (WrapAllowed) return count;
    }
    return SetScan(t, count, runBreak);
}

// Copies a group's tiles without their highlight into Scratch and judges them.
int JudgeGroup(int start, int end)
{
    for (int cell = start; cell <= end; cell++) Scratch[cell - start] = abs(Board[cell]);
    return ValidateGroup(Scratch, end - start + 1);
}

int TableAllValid()
{
    int start = 1, end;
    while (NextTableGroup(&start, &end) >= 0) {
        if (JudgeGroup(start, end) < 3) return 0;
        start = end + 1;
    }
    return 1;
}

int TableLegal(void (*showFault)(int cell))
{
    int result = 1;
    int start = 1, end;
    while (NextTableGroup(&start, &end) >= 0) {
        int v = JudgeGroup(start, end);
        if (v < 0) {
            if (showFault) showFault(start + ~v);
            result = 0;
        } else if (v < 3) {
            if (showFault)
                for (int cell = start; cell <= end; cell++) showFault(cell);
            result = 0;
        }
        start = end + 1;
    }
    for (int cell = TABLE_COLUMNS; cell <= TABLE_CELLS; cell += TABLE_COLUMNS)
        if (Board[cell] != EMPTY_TABLE) result = 0;
    return result;
}
