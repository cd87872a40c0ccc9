// opening_play.cpp — the computer's 30-point opening: greedy runs and sets from its own sorted rack.
//
// The sorted rack R is SortedRack 0..`end` - 1; a tile taken into a group is marked used by negating
// its slot. A candidate group is collected in Scratch from slot 0. The groups found are written to the
// opening list (a count, that many codes, ..., closed by 0) and laid out together once they are worth 30. Jokers never take part and the table's groups are not touched.
#include "computer/opening_play.h"

#include "computer/sorted_rack.h"
#include "model/game_state.h"
#include "table/rack_tiles.h"
#include "table/table_space.h"

#include <string.h>

enum {
    OPENING_VALUE = 30,
    OPENING_LIST_SLOTS = 2 * RACK_CELLS + 1,  // every rack tile with a count of its own, and the closing 0
};

static int OpeningList[OPENING_LIST_SLOTS];
static int ListEnd;  // the position of the list's closing 0

static int IsFree(int slot) { return SortedRack[slot] > 0; }

// Releases every used mark in R.
static void ReleaseAll(int end)
{
    for (int i = 0; i < end; i++)
        if (SortedRack[i] < 0) SortedRack[i] = -SortedRack[i];
}

static void EmptyList()
{
    ListEnd = 0;
    OpeningList[0] = 0;
}

static int ListIsEmpty() { return OpeningList[0] == 0; }

// The slot of the first free copy of `code` in R from slot `from` on, or -1.
static int FreeCopy(int code, int from, int end)
{
    for (int i = from; i < end; i++)
        if (SortedRack[i] == code) return i;
    return -1;
}

// Appends the candidate in slots 0..count-1 to the list, marking its tiles used from slot `from` on;
// the value it adds (a tile counts its number, the 1 that ends 12-13-1 counts 1).
static int RecordGroup(int count, int from, int end)
{
    int w = ListEnd;
    int value = 0;
    OpeningList[w++] = count;
    for (int k = 0; k < count; k++) {
        int code = Scratch[k];
        value += TileNumber(code);
        int slot = FreeCopy(code, from, end);
        if (slot >= 0) SortedRack[slot] = -code;
        OpeningList[w++] = code;
    }
    OpeningList[w] = 0;
    ListEnd = w;
    return value;
}

// The run of consecutive codes from R[i] among the free tiles after it, into slots 0..; its length.
static int CollectRun(int i, int end)
{
    int count = 1;
    Scratch[0] = SortedRack[i];
    for (int j = i + 1; j < end; j++)
        if (SortedRack[j] == Scratch[count - 1] + 1) Scratch[count++] = SortedRack[j];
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
    if (FreeCopy(one, 0, end) >= 0) return 1;
    if (ListIsEmpty() || OpeningList[1] != one) return 0;
    ReleaseAll(end);
    EmptyList();
    *value = 0;
    return 1;
}

static int OpeningRuns(int end)
{
    int value = 0;
    for (int i = 0; i < end; i++) {
        if (!IsFree(i)) continue;
        int count = CollectRun(i, end);
        if (count == 1) continue;
        if (count == 2) {
            if (!WrapRun(end, &value)) continue;
            count = 3;
        }
        value += RecordGroup(count, 0, end);
        if (value >= OPENING_VALUE) return value;
    }
    return value;
}

// The free tiles of R[i]'s number from i on, repeated codes dropped, into slots 0..; their count.
static int CollectSet(int i, int end)
{
    int count = 1;
    Scratch[0] = SortedRack[i];
    for (int j = i + 1; j < end; j++)
        if (IsFree(j) && TileNumber(SortedRack[j]) == TileNumber(Scratch[count - 1])) Scratch[count++] = SortedRack[j];
    if (count < 3) return count;
    int distinct = 1;
    for (int k = 1; k < count; k++)
        if (Scratch[k] != Scratch[distinct - 1]) Scratch[distinct++] = Scratch[k];
    return distinct;
}

static int OpeningSets(int end)
{
    int value = 0;
    for (int i = 0; i < end; i++) {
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
    for (int w = 0; OpeningList[w] != 0; w += OpeningList[w] + 1)
        for (int k = 1; k <= OpeningList[w]; k++) value += TileNumber(OpeningList[w + k]);
    return value;
}

static void StartAttempt(int end)
{
    ReleaseAll(end);
    memset(Scratch, 0, sizeof Scratch);
    memset(OpeningList, 0, sizeof OpeningList);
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
    for (int w = 0; OpeningList[w] != 0; w += OpeningList[w] + 1) {
        int count = OpeningList[w];
        const int *tiles = &OpeningList[w + 1];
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

void ResetOpeningPlay()
{
    memset(OpeningList, 0, sizeof OpeningList);
    ListEnd = 0;
}
