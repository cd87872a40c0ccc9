// group_rules.cpp — the one rule of legal groups (runs and sets) and the walk over the table's groups.
#include "model/group_rules.h"

#include "model/game_state.h"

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

static int IsJokerCell(int cell) { return abs(Board[cell]) == JOKER; }

// 1 when the `n` cells from `first` all hold EMPTY_TABLE; written without an early exit, so that it
// compiles to a few wide compares.
static inline int AllEmptyTable(int first, int n)
{
    int differ = 0;
    for (int i = 0; i < n; i++) differ |= Board[first + i] ^ EMPTY_TABLE;
    return differ == 0;
}

int NextTableGroup(int *start, int *end)
{
    int s = *start;
    // Empty stretches are skipped eight cells at a time (most of the table is empty); the cell found
    // is the same as one cell at a time would find.
    while (s + 7 < SHOWN_RACK && AllEmptyTable(s, 8)) s += 8;
    while (s < SHOWN_RACK && Board[s] == EMPTY_TABLE) s++;
    if (s >= SHOWN_RACK) {
        *start = 0;
        *end = SHOWN_RACK;
        return -1;
    }
    while (s > 0 && Board[s] != EMPTY_TABLE) s--;
    s++;
    int e = s;
    while (e < SHOWN_RACK && Board[e] != EMPTY_TABLE) e++;
    e--;
    *start = s;
    *end = e;
    if (e - s > 3) return 1;

    // Two numbered tiles decide; a single one decides by whether a run could hold it at its place.
    int d = 0, offset = 0, seen = 0;
    for (int cell = s; cell <= e; cell++) {
        if (IsJokerCell(cell)) continue;
        int number = TileNumber(abs(Board[cell]));
        if (seen) return number == d ? 0 : 1;
        d = number;
        offset = cell - s;
        seen = 1;
    }
    if (!seen) return 0;
    return offset < d && d < offset + 12;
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
