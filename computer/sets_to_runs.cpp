// sets_to_runs.cpp — sets of three consecutive numbers are regrouped into runs so a rack tile can join one.
//
// The strategy does not lay the rack tile: it regroups the table and reports success, and the next sweep
// of the planner adds the tile to its new run.
#include "computer/sets_to_runs.h"

#include "model/game_state.h"
#include "model/table_groups.h"
#include "table/rack_tiles.h"
#include "table/table_space.h"

#include <stdlib.h>

enum { MAX_SETS = 9, MAX_TILES = 24, MIN_RUN_TILES = 9, SPAN = 3 };

static int Num(int code) { return TileNumber(code); }

static void SwapEntries(int *codes, int *cells, int i, int j)
{
    int c = codes[i], k = cells[i];
    codes[i] = codes[j];
    cells[i] = cells[j];
    codes[j] = c;
    cells[j] = k;
}

// Selection sort of both lists together, by code or by number; the first smallest is taken.
static void SortEntries(int *codes, int *cells, int count, int byNumber)
{
    for (int i = 0; i < count; i++) {
        int smallest = i;
        for (int j = i + 1; j < count; j++) {
            int a = byNumber ? Num(codes[j]) : codes[j], b = byNumber ? Num(codes[smallest]) : codes[smallest];
            if (a < b) smallest = j;
        }
        SwapEntries(codes, cells, i, smallest);
    }
}

// Leftover tiles must form sets: groups of one number, three or more, no tile twice.
static int LeftoversMakeSets(const int *codes, int count)
{
    if (count == 0) return 0;  // a regrouping that leaves nothing over is refused
    for (int start = 0; start < count;) {
        int end = start;
        while (end < count && Num(codes[end]) == Num(codes[start])) end++;
        if (end - start < 3) return 0;
        for (int i = start; i < end; i++)
            for (int j = i + 1; j < end; j++)
                if (codes[i] == codes[j]) return 0;
        start = end;
    }
    return 1;
}

int SplitIntoRuns(int *codes, int *cells, int count)
{
    SortEntries(codes, cells, count, 0);
    int kept[MAX_TILES], keptCells[MAX_TILES], left[MAX_TILES], leftCells[MAX_TILES];
    int k = 0, l = 0;
    for (int i = 0; i < count; i++) {
        if (i > 0 && codes[i] == codes[i - 1]) {
            left[l] = codes[i];
            leftCells[l++] = cells[i];
        } else {
            kept[k] = codes[i];
            keptCells[k++] = cells[i];
        }
    }
    // Chains of consecutive codes: three or more stay as runs, shorter ones go over, last entry first.
    int r = 0;
    for (int start = 0; start < k;) {
        int end = start + 1;
        while (end < k && kept[end] == kept[end - 1] + 1) end++;
        if (end - start >= 3) {
            for (int i = start; i < end; i++, r++) {
                codes[r] = kept[i];
                cells[r] = keptCells[i];
            }
        } else {
            for (int i = end - 1; i >= start; i--) {
                left[l] = kept[i];
                leftCells[l++] = keptCells[i];
            }
        }
        start = end;
    }
    if (r < MIN_RUN_TILES) return 0;
    SortEntries(left, leftCells, l, 1);
    if (!LeftoversMakeSets(left, l)) return 0;
    for (int i = 0; i < l; i++) {
        codes[r + i] = left[i];
        cells[r + i] = leftCells[i];
    }
    return r;
}

// A set's number: that of its last tile that is not a joker.
static int SetNumber(int start, int end)
{
    for (int cell = end; cell >= start; cell--)
        if (abs(Board[cell]) != JOKER) return Num(abs(Board[cell]));
    return 0;
}

// Collects the first cells of the sets numbered low..high; returns how many, and whether every number
// of low..high occurs among them.
static int ChooseSets(int low, int high, int *firsts, int *complete)
{
    int count = 0, seen = 0;
    int start = 1, end;
    int kind;
    while ((kind = NextTableGroup(&start, &end)) >= 0) {
        int l = SetNumber(start, end);
        if (kind == 0 && l >= low && l <= high && count < MAX_SETS) {
            firsts[count++] = start;
            seen |= 1 << (l - low);
        }
        start = end + 1;
    }
    *complete = seen == (1 << (high - low + 1)) - 1;
    return count;
}

// The chosen sets' tiles, each set from its first cell rightward to the first empty cell; 0 when they
// would not fit the list (the regrouping is then not tried).
static int CollectTiles(const int *firsts, int sets, int *codes, int *cells)
{
    int count = 0;
    for (int s = 0; s < sets; s++)
        for (int cell = firsts[s]; Board[cell] != EMPTY_TABLE; cell++) {
            if (count == MAX_TILES) return 0;
            codes[count] = abs(Board[cell]);
            cells[count++] = cell;
        }
    return count;
}

static int TouchesRun(int tile, const int *codes, int r)
{
    for (int i = 0; i < r; i++)
        if (codes[i] == tile - 1 || codes[i] == tile + 1) return 1;
    return 0;
}

static void MoveTiles(int p, const int *cells, int first, int count)
{
    for (int i = 0; i < count; i++) MoveKeepingMark(p + i, cells[first + i]);
}

static void LayRegrouped(const int *codes, const int *cells, int count, int r)
{
    for (int i = 0; i < r; i += SPAN) {
        int p = FindFreeCells(codes[i], 5, 0, 3);
        if (p <= 0) return;
        MoveTiles(p, cells, i, SPAN);
    }
    for (int i = r; i < count;) {
        int p = FindFreeCells(codes[i], count - i < 4 ? 5 : 6, 1, 0);
        if (p <= 0) return;
        MoveTiles(p, cells, i, SPAN);
        i += SPAN;
        if (i < count && Num(codes[i]) == Num(codes[i - 1])) {
            MoveTiles(p + SPAN, cells, i, 1);
            i++;
        }
    }
}

int SetsToRuns(int tile)
{
    int n = Num(tile);
    if (n == 0) return 0;
    int firsts[MAX_SETS], sets = 0, complete = 0;
    if (n > 3) {
        sets = ChooseSets(n - 3, n - 1, firsts, &complete);
        if (sets < 3) return 0;
    }
    if (!complete) {
        sets = ChooseSets(n + 1, n + 3, firsts, &complete);
        if (sets < 3 || !complete) return 0;
    }
    int codes[MAX_TILES], cells[MAX_TILES];
    int count = CollectTiles(firsts, sets, codes, cells);
    if (count == 0) return 0;
    int r = SplitIntoRuns(codes, cells, count);
    if (r == 0 || !TouchesRun(tile, codes, r)) return 0;
    LayRegrouped(codes, cells, count, r);
    return 1;
}
