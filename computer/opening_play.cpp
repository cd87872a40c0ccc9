// opening_play.cpp — the computer's 30-point opening: greedy runs and sets from its own sorted rack.
//
// The sorted rack R lies in Scratch from SCRATCH_RACK to `end`; a tile taken into a group is marked
// used by negating its slot. The groups found are written to the opening list (Scratch from slot 20:
// a count, that many codes, ..., closed by 0; slot 19 holds the position of the closing 0) and laid
// out together once they are worth 30. Jokers never take part and the table's groups are not touched.
#include "computer/opening_play.h"

#include "computer/sorted_rack.h"
#include "model/game_state.h"
#include "table/rack_tiles.h"
#include "table/table_space.h"

enum {
    OPENING_VALUE = 30,
    LIST_WRITE_SLOT = 19,  // the position of the list's closing 0
    LIST_FIRST_SLOT = 20,
};

static int IsFree(int slot) { return Scratch[slot] > 0; }

// Releases every used mark in R.
static void ReleaseAll(int end)
{
    for (int i = SCRATCH_RACK; i < end; i++)
        if (Scratch[i] < 0) Scratch[i] = -Scratch[i];
}

static void EmptyList()
{
    Scratch[LIST_WRITE_SLOT] = LIST_FIRST_SLOT;
    Scratch[LIST_FIRST_SLOT] = 0;
}

static int ListIsEmpty() { return Scratch[LIST_FIRST_SLOT] == 0; }

// The slot of the first free copy of `code` in R from slot `from` on, or 0.
static int FreeCopy(int code, int from, int end)
{
    for (int i = from; i < end; i++)
        if (Scratch[i] == code) return i;
    return 0;
}

// Appends the candidate in slots 0..count-1 to the list, marking its tiles used from slot `from` on;
// the value it adds (a tile counts its number, the 1 that ends 12-13-1 counts 1).
static int RecordGroup(int count, int from, int end)
{
    int w = Scratch[LIST_WRITE_SLOT];
    int value = 0;
    Scratch[w++] = count;
    for (int k = 0; k < count; k++) {
        int code = Scratch[k];
        value += TileNumber(code);
        int slot = FreeCopy(code, from, end);
        if (slot) Scratch[slot] = -code;
        Scratch[w++] = code;
    }
    Scratch[w] = 0;
    Scratch[LIST_WRITE_SLOT] = w;
    return value;
}

// The run of consecutive codes from R[i] among the free tiles after it, into slots 0..; its length.
static int CollectRun(int i, int end)
{
    int count = 1;
    Scratch[0] = Scratch[i];
    for (int j = i + 1; j < end; j++)
        if (Scratch[j] == Scratch[count - 1] + 1) Scratch[count++] = Scratch[j];
    return count;
}

// The pair 12-13 in slots 0, 1 becomes 12-13-1 when the rule allows it and the 1 is free, or when the
// only 1 went into the list's first group: that list is given up (marks released, value reset through
// *value) in favour of the longer 12-13-1. 1 when slots 0..2 now hold 12-13-1.
static int WrapRun(int end, int *value)
{
    if (!WrapAllowed || TileNumber(Scratch[1]) != 13) return 0;
    int one = Scratch[1] - 12;
    Scratch[2] = one;
    if (FreeCopy(one, SCRATCH_RACK, end)) return 1;
    if (ListIsEmpty() || Scratch[LIST_FIRST_SLOT + 1] != one) return 0;
    ReleaseAll(end);
    EmptyList();
    *value = 0;
    return 1;
}

static int OpeningRuns(int end)
{
    int value = 0;
    for (int i = SCRATCH_RACK; i < end; i++) {
        if (!IsFree(i)) continue;
        int count = CollectRun(i, end);
        if (count == 1) continue;
        if (count == 2) {
            if (!WrapRun(end, &value)) continue;
            count = 3;
        }
        value += RecordGroup(count, SCRATCH_RACK, end);
        if (value >= OPENING_VALUE) return value;
    }
    return value;
}

// The free tiles of R[i]'s number from i on, repeated codes dropped, into slots 0..; their count.
static int CollectSet(int i, int end)
{
    int count = 1;
    Scratch[0] = Scratch[i];
    for (int j = i + 1; j < end; j++)
        if (IsFree(j) && TileNumber(Scratch[j]) == TileNumber(Scratch[count - 1])) Scratch[count++] = Scratch[j];
    if (count < 3) return count;
    int distinct = 1;
    for (int k = 1; k < count; k++)
        if (Scratch[k] != Scratch[distinct - 1]) Scratch[distinct++] = Scratch[k];
    return distinct;
}

static int OpeningSets(int end)
{
    int value = 0;
    for (int i = SCRATCH_RACK; i < end; i++) {
        if (!IsFree(i)) continue;
        int count = CollectSet(i, end);
        if (count < 3) continue;
        value += RecordGroup(count, i, end);
        if (value >= OPENING_VALUE) return value;
    }
    return value;
}

// The value of everything the list holds. A finder that gives up the list (12-13-1) leaves out what an
// earlier finder recorded, so the opening is judged by the list itself, not by the finders' sums.
static int ListValue()
{
    int value = 0;
    for (int w = LIST_FIRST_SLOT; Scratch[w] != 0; w += Scratch[w] + 1)
        for (int k = 1; k <= Scratch[w]; k++) value += TileNumber(Scratch[w + k]);
    return value;
}

static void StartAttempt(int end)
{
    ReleaseAll(end);
    for (int slot = 0; slot < SCRATCH_RACK; slot++) Scratch[slot] = 0;
    EmptyList();
}

// One attempt: `first` then, when it found less than 30, `second`; the value of the list afterwards.
static int Attempt(int (*first)(int), int (*second)(int), int end)
{
    StartAttempt(end);
    if (first(end) < OPENING_VALUE) second(end);
    return ListValue();
}

// Lays the list's groups, each where FindFreeCells puts it; 0 when the game ended on the way.
static int LayList()
{
    for (int w = LIST_FIRST_SLOT; Scratch[w] != 0; w += Scratch[w] + 1) {
        int count = Scratch[w];
        const int *tiles = &Scratch[w + 1];
        int cell = FindFreeCells(tiles[0], count + 2, IsSetTriple(tiles[0], tiles[1], tiles[2]), count);
        if (cell == 0) return 0;
        for (int k = 0; k < count; k++) {
            if (!LayFromRackOrStop(cell + k, tiles[k])) return 0;
        }
    }
    return 1;
}

int ComputerOpening()
{
    if (CurrentHasOpened) return CurrentHasOpened;
    int end = SortedRackCopy();
    if (Attempt(OpeningRuns, OpeningSets, end) < OPENING_VALUE) {
        if (Settings.Level == LEVEL_BEGINNER) return 0;
        if (Attempt(OpeningSets, OpeningRuns, end) < OPENING_VALUE) return 0;
    }
    return LayList();
}
