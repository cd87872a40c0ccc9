// joker_endgame.cpp — the last strategy: a rack of at most five tiles with a joker goes out around it,
// borrowing at most one tile from the table.
#include "computer/joker_endgame.h"

#include "model/game_state.h"
#include "model/moves.h"
#include "table/rack_tiles.h"
#include "table/table_space.h"
#include "table/table_tiles.h"

#include <stdlib.h>

enum { J = JOKER, MAX_ENDGAME_RACK = 5 };

static int Num(int code) { return TileNumber(code); }

static int OccupiedCells()
{
    int occupied = 0;
    for (int cell = 1; cell <= TABLE_CELLS; cell++)
        if (Board[cell] != EMPTY_TABLE) occupied++;
    return occupied;
}

// Takes one of the wanted table tiles and flies it to `cell` with the mark it keeps; 0 when none.
struct Taken { int code, mark, from; };

static Taken TakeOne(const int *wanted, int count)
{
    Taken t = {0, 0, 0};
    int x = TakeTableTile(wanted, count, 1, &t.from);
    t.code = abs(x);
    t.mark = x < 0 ? 1 : 0;
    return t;
}

static void PutTaken(int cell, const Taken &t)
{
    EmitTile(cell, t.code, t.from, 0, t.mark);
}

// Lays a group: `taken` (if any) first into its cell, then the rack tiles in group order.
static void LayGroup(int p, const int *group, int count, const Taken *taken)
{
    for (int i = 0; i < count; i++)
        if (taken && group[i] == taken->code) PutTaken(p + i, *taken);
    for (int i = 0; i < count; i++)
        if (!taken || group[i] != taken->code) LayFromRack(p + i, group[i]);
}

static void Order(int *group, int first, int second, int third)
{
    group[0] = first;
    group[1] = second;
    group[2] = third;
}

// Finds room for a new group and lays it there (a full table ends the game inside FindFreeCells).
static void PlaceGroup(int home, int isSet, const int *group, int count, const Taken *taken)
{
    int p = FindFreeCells(home, count + 2, isSet, 0);
    if (p > 0) LayGroup(p, group, count, taken);
}

// The order of `tile`, a joker and the table tile x as a group of three: a set x, J, tile, or a run
// with the joker where the run needs it.
static void TrioOrder(int tile, int x, int *group)
{
    int n = Num(tile);
    if (Num(x) == n || x - tile == -2) Order(group, x, J, tile);
    else if (x - tile == -1 && n == 13) Order(group, J, x, tile);
    else if (x - tile == -1) Order(group, x, tile, J);
    else if (x - tile == 2) Order(group, tile, J, x);
    else if (n == 12) Order(group, J, tile, x);
    else Order(group, tile, x, J);
}

// A run led by the joker is placed from the cell before its first numbered tile, so that the joker
// has a column of its own and the run cannot end up touching a run on its left.
static int RunHome(const int *group) { return group[0] == J ? group[1] - 1 : group[0]; }

int JokerTrio(int tile)
{
    int n = Num(tile), wanted[8], count = 0;
    if (n == 2) wanted[count++] = tile - 1;
    if (n >= 3) {
        wanted[count++] = tile - 2;
        wanted[count++] = tile - 1;
    }
    if (n <= 11) {
        wanted[count++] = tile + 2;
        wanted[count++] = tile + 1;
    }
    if (n == 12) wanted[count++] = tile + 1;
    for (int colour = 0; colour < 4; colour++)
        if (14 * colour + n != tile) wanted[count++] = 14 * colour + n;
    Taken x = TakeOne(wanted, count);
    if (x.code == 0) return 0;
    int group[3];
    TrioOrder(tile, x.code, group);
    if (Num(x.code) == n) PlaceGroup(tile, 1, group, 3, &x);
    else PlaceGroup(RunHome(group), 0, group, 3, &x);
    return 1;
}

// A run from a to b (b = a + span) with the jokers and one borrowed tile filling the cells between.
static int JokerRun(int a, int b, int span)
{
    int wanted[3], count = 0;
    for (int k = 1; k < span; k++) wanted[count++] = a + k;
    Taken x = TakeOne(wanted, count);
    if (x.code == 0) return 0;
    int d = FindFreeCells(a, span + 3, 0, 0);
    if (d <= 0) return 1;
    PutTaken(d + (x.code - a), x);
    LayFromRack(d, a);
    for (int k = 1; k < span; k++)
        if (d + k != d + (x.code - a)) LayFromRack(d + k, J);
    LayFromRack(d + span, b);
    return 1;
}

int TwoJokerRun(int a, int b) { return JokerRun(a, b, 4); }

int OneJokerRun(int a, int b) { return JokerRun(a, b, 3); }

int JokerGroupFromThree(const int *T)
{
    int U[3], u = 0;
    for (int i = 0; i < 3; i++)
        if (i == 0 || T[i] != T[i - 1]) U[u++] = T[i];

    int setNumber = 0;
    if (Num(U[0]) == Num(U[1])) setNumber = Num(U[0]);
    if (u == 3 && Num(U[0]) == Num(U[2])) setNumber = Num(U[0]);
    if (u == 3 && Num(U[2]) == Num(U[1])) setNumber = Num(U[2]);
    int pair = -1;  // index of the run pair's first tile in U
    if (U[1] - U[0] < 3 && Num(U[0]) != 13) pair = 0;
    if (u == 3 && U[2] - U[1] < 3 && Num(U[1]) != 13) pair = 1;

    int threshold = 0;
    for (int i = 0; pair >= 0 && i < u; i++)
        if (Num(U[i]) > threshold) threshold = Num(U[i]);
    if (pair >= 0 && setNumber) threshold = Num(U[pair]);

    if (setNumber > threshold) {
        int group[4] = {J}, count = 1;
        for (int i = 0; i < u; i++)
            if (Num(U[i]) == setNumber) group[count++] = U[i];
        PlaceGroup(setNumber, 1, group, count, nullptr);
        return 1;
    }
    if (pair < 0) return 0;
    int x = U[pair], y = U[pair + 1], group[3];
    if (y - x == 2) Order(group, x, J, y);
    else if (Num(y) == 13) Order(group, J, x, y);
    else Order(group, x, y, J);
    PlaceGroup(RunHome(group), 0, group, 3, nullptr);
    return 1;
}

int TwoJokerSplit(int a, int b, int c)
{
    int n = Num(c), wanted[4], count = 0;
    int low = n - 2 < 1 ? 1 : n - 2, high = n + 2 > 13 ? 13 : n + 2;
    for (int m = low; m <= high; m++)
        if (m != n) wanted[count++] = c - n + m;
    Taken x = TakeOne(wanted, count);
    if (x.code == 0) return 0;
    // c's group is placed from its first code: a leading joker has no home and goes to a free stretch.
    int group[3];
    TrioOrder(c, x.code, group);
    PlaceGroup(group[0], IsSetTriple(c, J, x.code), group, 3, &x);

    int pair[3];
    if (b - a == 2) Order(pair, a, J, b);
    else if (Num(a) >= 12) Order(pair, J, a, b);
    else Order(pair, a, b, J);
    PlaceGroup(RunHome(pair), IsSetTriple(a, b, J), pair, 3, nullptr);
    return 1;
}

static int OneJokerEndgame(const int *T, int total, int occupied)
{
    if (total == 3 && T[1] - T[0] == 3 && Num(T[1]) > 2 && OneJokerRun(T[0], T[1])) return 1;
    if (occupied < 70 || total != 4) return 0;
    if (JokerGroupFromThree(T)) return 1;
    if (T[1] - T[0] == 3 && Num(T[1]) > 2 && OneJokerRun(T[0], T[1])) return 1;
    return T[2] - T[1] == 3 && Num(T[2]) > 2 && OneJokerRun(T[1], T[2]);
}

static int TwoJokersTwoTiles(int *T, int occupied)
{
    if (T[1] - T[0] == 4 && Num(T[1]) > 3 && TwoJokerRun(T[0], T[1])) return 1;
    if (occupied < 67) return 0;
    if (T[0] == T[1]) return JokerTrio(T[0]);
    if (occupied < 69) return 0;
    int first = Num(T[1]) > Num(T[0]) ? 1 : 0;
    return JokerTrio(T[first]) || JokerTrio(T[1 - first]);
}

static void SwapIfHigher(int *T, int i, int j)
{
    if (Num(T[j]) > Num(T[i])) {
        int t = T[i];
        T[i] = T[j];
        T[j] = t;
    }
}

static int TwoJokersThreeTiles(int *T, int occupied)
{
    if (T[0] != T[1] && T[1] != T[2]) {
        if (T[1] - T[0] < 3 && Num(T[1]) > 1 && TwoJokerSplit(T[0], T[1], T[2])) return 1;
        if (T[2] - T[1] < 3 && Num(T[2]) > 1 && TwoJokerSplit(T[1], T[2], T[0])) return 1;
    }
    if (occupied < 67) return 0;
    if (JokerGroupFromThree(T)) return 1;
    if (occupied < 69) return 0;
    SwapIfHigher(T, 0, 1);
    SwapIfHigher(T, 0, 2);
    SwapIfHigher(T, 1, 2);
    if (T[1] == T[2] && Num(T[1]) >= 7) return JokerTrio(T[1]);
    return JokerTrio(T[0]) || JokerTrio(T[1]) || JokerTrio(T[2]);
}

int JokerEndgame()
{
    int T[MAX_ENDGAME_RACK], tiles = 0, total = 0, jokers = 0;
    for (int cell = SHOWN_RACK; cell < RACK_END; cell++) {
        int code = Board[cell];
        if (code == EMPTY_RACK) continue;
        if (++total > MAX_ENDGAME_RACK) return 0;
        if (code == J) jokers++;
        else T[tiles++] = code;
    }
    if (jokers == 0) return 0;
    SortTiles(T, tiles);
    int occupied = OccupiedCells();
    if (jokers == 1) return OneJokerEndgame(T, total, occupied);
    if (total == 4) return TwoJokersTwoTiles(T, occupied);
    if (total == 5) return TwoJokersThreeTiles(T, occupied);
    return 0;
}
