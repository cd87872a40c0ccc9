// joker_finish.cpp — a short rack holding a joker is laid out whole, or one tile goes out with a joker.
//
// The rack copy sorted by the planner (SortedRack 0 .. end - 1) puts jokers last, so the cases below
// read the rack as a, b, c, d followed by its joker(s).
#include "computer/joker_finish.h"

#include "computer/sorted_rack.h"
#include "model/game_state.h"
#include "model/moves.h"
#include "model/table_groups.h"
#include "table/rack_tiles.h"
#include "table/table_space.h"
#include "table/table_tiles.h"

#include <stdlib.h>

enum { J = JOKER, NO_TILE = 999, MAX_LIST = 6 };

static int Num(int code) { return TileNumber(code); }

static int OneOrTwo(int k) { return k == 1 || k == 2; }

// Codes lo <= hi of one colour that fit into one run with at most one joker between them.
static int RunPair(int x, int y)
{
    int lo = x < y ? x : y, hi = x < y ? y : x, k = hi - lo;
    int fits = OneOrTwo(k) || (WrapAllowed && (k == 12 || (k == 11 && Num(lo) == 1)));
    return fits && Num(lo) < Num(hi);
}

static int SetPair(int x, int y) { return x != y && Num(x) == Num(y); }

// Lays the first k codes of `list` from the rack as one new group, each with the mark 1.
static void LayGroupFromRack(const int *list, int k)
{
    int isSet = IsSetTriple(list[0], list[1], list[2]);
    int first = list[0];
    if (!isSet && first == J) first = list[1] - 1;
    int p = FindFreeCells(first, k + 2, isSet, 0);
    if (p <= 0) return;  // the table is full and the game is ending
    for (int i = 0; i < k; i++) LayFromRackOrStop(p + i, list[i]);
}

static int Lay(const int *list, int k)
{
    LayGroupFromRack(list, k);
    return -1;
}

static int LayThree(int x, int y, int z)
{
    int list[3] = {x, y, z};
    return Lay(list, 3);
}

// A list of jokers with the given codes written in at their positions.
static int LayAt(int k, int x, int px, int y, int py, int z = 0, int pz = -1)
{
    int list[MAX_LIST] = {J, J, J, J, J, J};
    list[px] = x;
    list[py] = y;
    if (pz >= 0) list[pz] = z;
    return Lay(list, k);
}

// [a, b, J]: one colour or one number with the joker where the run needs it.
static int FinishThree(int a, int b)
{
    if (b == J) return Num(a) > 11 ? LayThree(J, J, a) : LayThree(a, J, J);
    int k = b - a;
    if (k == 1) return Num(a) == 1 ? LayThree(a, b, J) : LayThree(J, a, b);
    if (k == 2 && Num(a) < 12) return LayThree(a, J, b);
    if (WrapAllowed && Num(a) == 1 && k == 11) return LayThree(b, J, a);
    if (WrapAllowed && Num(a) == 1 && k == 12) return LayThree(J, b, a);
    if (SetPair(a, b)) return LayThree(a, b, J);
    return 0;
}

// A tile whose number lies within two of a set's number m (or is the 1 after a set of 13s).
static int NearSetNumber(int g, int m)
{
    return abs(Num(g) - m) <= 2 || (WrapAllowed && m == 13 && Num(g) == 1);
}

// The tile among a, b that a table group could take beside a joker: 0 when no group relates to them.
static int TileRelatedToTable(int a, int b)
{
    int start = 1, end;
    int kind;
    while ((kind = NextTableGroup(&start, &end)) >= 0) {
        int first = abs(Board[start]), last = abs(Board[end]);
        if (kind == 1) {
            int v = first - 2;
            if (Num(first) >= 3 && (v == a || v == b)) return v;
            if (Num(last) >= 3 && Num(last) <= 12) {
                int w = last + 2;
                if (WrapAllowed && Num(w) == 0) w -= 13;
                if (w == a || w == b) return w;
            }
        } else if (end - start + 1 == 4) {
            int m = Num(first);
            if (first == J) m = last == J ? Num(abs(Board[start + 1])) : Num(last);
            if (NearSetNumber(a, m)) return a;
            if (NearSetNumber(b, m)) return b;
        }
        start = end + 1;
    }
    return 0;
}

static int FinishFourWithTwoJokers(int a, int b)
{
    int k = b - a, m = Num(a);
    if (k == 1) return m > 10 ? LayAt(4, a, 2, b, 3) : LayAt(4, a, 0, b, 1);
    if (k == 2 && m < 12) return m == 11 ? LayAt(4, a, 1, b, 3) : LayAt(4, a, 0, b, 2);
    if (k == 3 && m < 11) return LayAt(4, a, 0, b, 3);
    if (WrapAllowed && m == 1) {
        if (k == 10) return LayAt(4, b, 0, a, 3);
        if (k == 11) return LayAt(4, b, 1, a, 3);
        if (k == 12) return LayAt(4, b, 2, a, 3);
    }
    if (SetPair(a, b)) return LayAt(4, a, 0, b, 1);

    // The two tiles go out separately, each with one joker, led by the one a table group relates to.
    int g = TileRelatedToTable(a, b);
    if (g == 0) return 0;
    int h = g == a ? b : a;
    if (!PlayTileWithJoker(h)) return 0;
    PlayTileWithJoker(g);
    return -1;
}

static int FinishFour(int a, int b, int c)
{
    int ab = b - a, bc = c - b;
    int runs = (OneOrTwo(ab) || (WrapAllowed && ab == 10 && Num(a) == 1)) && Num(a) < Num(b) && OneOrTwo(bc) &&
               Num(b) < Num(c);
    if (runs) {
        if (ab == 10) return LayAt(4, b, 0, a, 3, c, bc);  // 11-12-13-1 with the joker in the gap
        if (c - a == 3) return LayAt(4, a, 0, c, 3, b, ab);
    }
    if (c != J) return 0;
    return FinishFourWithTwoJokers(a, b);
}

// Five tiles with two jokers: one run of five, or a group of three beside one tile played with a joker.
static int FinishFiveWithTwoJokers(int a, int b, int c)
{
    if (c - a <= 12 && Num(c) - Num(a) >= 1) {
        int dn = Num(c) - Num(a);
        if (dn >= 2 && dn <= 4 && a < b && b < c) {
            int o = Num(a) < 10 ? 0 : 4 - dn;
            return LayAt(5, a, o, b, o + b - a, c, o + c - a);
        }
        if (WrapAllowed && Num(a) == 1 && c - a >= 10 && b < c && Num(b) >= 10 && Num(b) < Num(c))
            return LayAt(5, a, 4, b, Num(b) - 10, c, Num(b) - 10 + (c - b));
        if (!OneOrTwo(c - b)) {
            if (OneOrTwo(b - a) && PlayTileWithJoker(c)) {
                if (b - a == 2) return LayThree(a, J, b);
                return Num(b) == 13 && !WrapAllowed ? LayThree(J, a, b) : LayThree(a, b, J);
            }
        } else if (PlayTileWithJoker(a)) {
            if (c - b == 2) return LayThree(b, J, c);
            return Num(b) != 1 ? LayThree(J, b, c) : LayThree(b, c, J);
        }
    }
    // A set with one joker beside the third tile played with the other.
    if (!SetPair(a, b)) {
        if (SetPair(a, c)) {
            int t = b;
            b = c;
            c = t;
        } else if (SetPair(b, c)) {
            int t = a;
            a = b;
            b = c;
            c = t;
        } else {
            return 0;
        }
    }
    if (!PlayTileWithJoker(c)) return 0;
    return LayThree(a, b, J);
}

static int FinishFive(int a, int b, int c, int d)
{
    if (d == J) return FinishFiveWithTwoJokers(a, b, c);
    if (WrapAllowed && Num(a) == 1 && d - a == 12) {
        if (b != a + 9 || !OneOrTwo(c - b)) return 0;
        int list[MAX_LIST] = {b, J, J, d, a, J};
        list[c - b] = c;
        return Lay(list, 5);
    }
    if (d - a <= 4 && Num(d) >= Num(a) && b == a + 1 && c == b + 2 && d == c + 1) {
        int list[MAX_LIST] = {a, b, J, c, d, J};
        return Lay(list, 5);
    }
    return 0;
}

// A pair (x, y) and a joker as a group of three, the joker where the pair needs it.
static void LayPairGroup(int x, int y)
{
    if (x > y) {
        int t = x;
        x = y;
        y = t;
    }
    int k = y - x;
    if (k == 2) LayThree(x, J, y);
    else if (k == 11) LayThree(y, J, x);
    else if (k == 12) LayThree(J, y, x);
    else if (k == 1 && Num(x) == 12 && !WrapAllowed) LayThree(J, x, y);
    else LayThree(x, y, J);
}

static int LayTwoPairs(int w, int x, int y, int z)
{
    LayPairGroup(w, x);
    LayPairGroup(y, z);
    return -1;
}

static int RunOrSetPair(int x, int y) { return RunPair(x, y) || SetPair(x, y); }

// Four tiles and two jokers: two groups of three, or a run of four beside one tile played with a joker.
static int FinishSix(int a, int b, int c, int d)
{
    if (a < b - Num(b)) {  // a is of a lower colour than b: it takes the fourth place
        int t = a;
        a = b;
        b = c;
        c = d;
        d = t;
    }
    if (RunPair(a, b)) {
        if (RunOrSetPair(c, d)) return LayTwoPairs(a, b, c, d);
        if (b - a <= 2 && c - b == 3 - (b - a) && Num(c) != 1 && PlayTileWithJoker(d))
            return LayAt(4, a, 0, c, 3, b, b - a);
    }
    if (RunPair(a, c)) {
        if (RunOrSetPair(b, d)) return LayTwoPairs(a, c, b, d);
        if (c - a <= 2 && d - c == 3 - (c - a) && Num(d) != 1 && PlayTileWithJoker(b))
            return LayAt(4, a, 0, d, 3, c, c - a);
        if (WrapAllowed && c - a == 11 && c - b == 1 && PlayTileWithJoker(d)) return LayAt(4, b, 0, c, 1, a, 3);
        if (WrapAllowed && c - a == 12 && c - b == 2 && PlayTileWithJoker(d)) return LayAt(4, b, 0, c, 2, a, 3);
    }
    if (RunPair(a, d)) {
        if (RunPair(b, c)) return LayTwoPairs(a, d, b, c);
        if (WrapAllowed && d - a == 11 && d - c == 1 && PlayTileWithJoker(b)) return LayAt(4, c, 0, d, 1, a, 3);
        if (WrapAllowed && d - a == 12 && d - c == 2 && PlayTileWithJoker(b)) return LayAt(4, c, 0, d, 2, a, 3);
    }
    if (SetPair(a, b) && RunOrSetPair(c, d)) return LayTwoPairs(a, b, c, d);
    if (SetPair(a, c) && RunOrSetPair(b, d)) return LayTwoPairs(a, c, b, d);
    if (SetPair(a, d) && RunOrSetPair(b, c)) return LayTwoPairs(a, d, b, c);
    return 0;
}

int FinishRackWithJoker(int end)
{
    const int *R = SortedRack;
    int n = end;
    if (n < 1 || n > 6 || R[n - 1] != J) return 0;
    switch (n) {
    case 1: return 1;
    case 2: return PlayTileWithJoker(R[0]) ? -1 : 0;
    case 3: return FinishThree(R[0], R[1]);
    case 4: return FinishFour(R[0], R[1], R[2]);
    case 5: return FinishFive(R[0], R[1], R[2], R[3]);
    default: return R[4] == J ? FinishSix(R[0], R[1], R[2], R[3]) : 0;
    }
}

// ---- One rack tile with one rack joker ------------------------------------------------------------

// The tiles that would make a group of three with t and a joker, in the order they are tried.
static int TakePartner(int t, int *from)
{
    int n = Num(t);
    int gap[2] = {n == 1 ? (WrapAllowed ? t + 11 : NO_TILE) : n == 2 ? NO_TILE : t - 2,
                  n == 13 ? NO_TILE : n == 12 ? (WrapAllowed ? t - 11 : NO_TILE) : t + 2};
    int x = TakeTableTile(gap, 2, 1, from);
    if (x != 0) return x;
    int partners[3], k = 0;
    for (int colour = 0; colour < 4; colour++)
        if (colour != TileColour(t)) partners[k++] = 14 * colour + n;
    x = TakeTableTile(partners, 3, 1, from);
    if (x != 0) return x;
    int neighbours[2] = {n == 1 ? (WrapAllowed ? t + 12 : NO_TILE) : t - 1,
                         n == 13 ? (WrapAllowed ? t - 12 : NO_TILE) : t + 1};
    return TakeTableTile(neighbours, 2, 1, from);
}

// Where x, t and the joker stand in the new group, as offsets from its first cell.
struct TrioPlaces { int x, t, joker; };

static TrioPlaces PlaceTrio(int t, int x)
{
    switch (x - t) {
    case 1: return Num(x) == 13 && !WrapAllowed ? TrioPlaces{2, 1, 0} : TrioPlaces{1, 0, 2};
    case -1: return Num(x) == 12 && !WrapAllowed ? TrioPlaces{1, 2, 0} : TrioPlaces{0, 1, 2};
    case 2: return {2, 0, 1};
    case -2: return {0, 2, 1};
    case 12: return {1, 2, 0};
    case -12: return {2, 1, 0};
    case 11: return {0, 2, 1};
    case -11: return {2, 0, 1};
    default: return {0, 1, 2};
    }
}

static int LayTrioWithTakenTile(int t, int x, int from)
{
    int mark = x < 0 ? 1 : 0;
    x = abs(x);
    int isSet = IsSetTriple(t, x, J);
    int low = t < x ? t : x;
    if (!WrapAllowed && Num(low) > 11) low--;
    int p = FindFreeCells(low, 5, isSet, 0);
    if (p <= 0) return 1;
    TrioPlaces at = PlaceTrio(t, x);
    EmitTile(p + at.x, x, from, 0, mark);
    LayFromRackOrStop(p + at.t, t);
    LayFromRackOrStop(p + at.joker, J);
    return 1;
}

// Moves `count` tiles of a run from `first` to the cells from `dst`, each keeping its mark.
static void MoveRunTiles(int dst, int first, int count)
{
    for (int i = 0; i < count; i++) MoveKeepingMark(dst + i, first + i);
}

// [t, J] in front of the run s..e: beside it when there is room, else with the run moved to a place
// that holds all of it (or only its first tile when a run of four or more can spare one).
static void ExtendRunFront(int t, int s, int e)
{
    if (s % TABLE_COLUMNS > 2 && Board[s - 2] == EMPTY_TABLE && Board[s - 3] == EMPTY_TABLE) {
        LayFromRackOrStop(s - 2, t);
        LayFromRackOrStop(s - 1, J);
        return;
    }
    int length = e - s + 1, moving = length, size = length + 4;
    int p = FindFreeCells(t, size, 0, -1);
    if (p == 0) {
        if (length >= 4) {
            moving = 1;
            size = 5;
        }
        p = FindFreeCells(t, size, 0, 0);
    }
    if (p <= 0) return;
    LayFromRackOrStop(p, t);
    LayFromRackOrStop(p + 1, J);
    MoveRunTiles(p + 2, s, moving);
}

// [J, t] after the run s..e, likewise; a moved part is only its last tile.
static void ExtendRunBack(int t, int s, int e)
{
    if (e % TABLE_COLUMNS <= 21 && Board[e + 2] == EMPTY_TABLE && Board[e + 3] == EMPTY_TABLE) {
        LayFromRackOrStop(e + 1, J);
        LayFromRackOrStop(e + 2, t);
        return;
    }
    int length = e - s + 1, size = length + 4;
    int p = FindFreeCells(CellCode(s), size, 0, -1);
    if (p == 0) {
        if (length >= 4) {
            s = e;
            length = 1;
            size = 5;
        }
        p = FindFreeCells(CellCode(s), size, 0, 0);
    }
    if (p <= 0) return;
    MoveRunTiles(p, s, length);
    LayFromRackOrStop(p + length, J);
    LayFromRackOrStop(p + length + 1, t);
}

static int ExtendRunEnd(int t)
{
    int start = 1, end;
    int kind;
    while ((kind = NextTableGroup(&start, &end)) >= 0) {
        if (kind == 1) {
            int first = CellCode(start), last = CellCode(end);
            if (Num(first) >= 3 && first - 2 == t) {
                ExtendRunFront(t, start, end);
                return 1;
            }
            if (Num(last) >= 3 && Num(last) <= 12) {
                int y = last + 2;
                if (WrapAllowed && Num(y) == 0) y -= 13;
                if (y == t) {
                    ExtendRunBack(t, start, end);
                    return 1;
                }
            }
        }
        start = end + 1;
    }
    return 0;
}

int PlayTileWithJoker(int t)
{
    if (Settings.Level == LEVEL_BEGINNER && CurrentIsComputer) return 0;
    if (t == J) return 0;  // a joker has no partners to look for
    int from = 0;
    int x = TakePartner(t, &from);
    if (x != 0) return LayTrioWithTakenTile(t, x, from);
    return ExtendRunEnd(t);
}
