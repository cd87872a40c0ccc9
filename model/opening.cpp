// opening.cpp — the value of what a person laid from the rack this turn, and whether it opens.
#include "model/opening.h"

#include "model/game_state.h"
#include "model/table_groups.h"

#include <stdlib.h>

static int IsJoker(int code) { return code == JOKER; }

// Whether a stretch holding jokers reads as a set: its last tile repeats the first's or its
// neighbour's number, or its first two numbers are equal (two jokers count as equal).
static int LooksLikeSet(const int *t, int n)
{
    int last = t[n - 1];
    if (!IsJoker(last) && TileNumber(last) == TileNumber(t[0])) return 1;
    if (!IsJoker(last) && TileNumber(last) == TileNumber(t[n - 2])) return 1;
    return TileNumber(t[0]) == TileNumber(t[1]);
}

// Two jokers in a run: each joker continues the number before it; the run is then summed whole.
static int TwoJokerRunValue(const int *t, int n)
{
    int m = 0;
    for (int i = 0; i < n; i++) m = IsJoker(t[i]) ? m + 1 : TileNumber(t[i]);
    int first = m - (n - 1), sum = 0;
    for (int k = 0; k < n; k++) sum += first + k;
    if (m == 14) sum -= 13;  // the last joker stands for the 1 of a 12-13-1 run
    return sum;
}

int LaidStretchValue(const int *t, int n)
{
    int sum = 0, jokers = 0;
    for (int i = 0; i < n; i++) {
        if (IsJoker(t[i])) jokers++;
        else sum += TileNumber(t[i]);
    }
    if (jokers == 0) return sum;
    int set = LooksLikeSet(t, n);
    if (jokers == 1) {
        if (set) return sum + sum / (n - 1);
        int p = 0;
        while (!IsJoker(t[p])) p++;
        return p > 0 ? sum + TileNumber(t[p - 1]) + 1 : sum + TileNumber(t[1]) - 1;
    }
    if (set) return sum + sum / (n - 2);
    return TwoJokerRunValue(t, n);
}

static int LaidCell(int cell)
{
    return cell <= TABLE_CELLS && abs(Board[cell]) < EMPTY_TABLE && PlayMarks[cell] == 1;
}

int LaidValue()
{
    int total = 0, cell = 1;
    while (cell <= TABLE_CELLS) {
        int n = 0;
        while (LaidCell(cell + n)) {
            Scratch[n] = abs(Board[cell + n]);
            n++;
        }
        if (n >= 3) total += LaidStretchValue(Scratch, n);
        cell += n > 0 ? n : 1;
    }
    return total;
}

static int AllGroupsHaveThree()
{
    int start = 1, end;
    while (NextTableGroup(&start, &end) >= 0) {
        if (end - start + 1 < 3) return 0;
        start = end + 1;
    }
    return 1;
}

int OpeningVerdict()
{
    if (CurrentHasOpened) return OPENING_NOT_YET;
    if (LaidValue() < OPENING_POINTS) return OPENING_NOT_YET;
    if (!AllGroupsHaveThree()) return OPENING_GROUPS_SHORT;
    return OPENING_REACHED;
}

void OpenForCurrentSeat()
{
    CurrentHasOpened = 1;
    HasOpened[CurrentSeat()] = 1;
}

// The laid tiles now belong to the table and can no longer be taken back.
void ReleaseLaidTiles()
{
    for (int cell = 1; cell <= TABLE_CELLS; cell++)
        if (Board[cell] != EMPTY_TABLE) PlayMarks[cell] = 0;
}
