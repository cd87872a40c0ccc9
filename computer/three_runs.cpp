// three_runs.cpp — two runs of three in two colours and a borrowed third become three sets for a rack tile.
//
// Example: runs red 4-5-6 and black 4-5-6, rack tile orange 4, and orange 5-6-7-8-9 on the table give the
// sets of the 4s, 5s and 6s in orange, red and black, and orange 7-8-9 stays.
#include "computer/three_runs.h"

#include "model/game_state.h"
#include "model/moves.h"
#include "model/table_groups.h"
#include "table/rack_tiles.h"
#include "table/table_space.h"
#include "table/table_tiles.h"


static int Num(int code) { return TileNumber(code); }

struct Group { int s, e; };

struct Plan {
    int q, rackCell;
    Group r1, r2, r3;
    int base;     // the number R1's first cell stands for
    int a, b;     // the tiles of q's colour that complete a third run
    int r3IsSet;
};

static int IsRunOfThree(int kind, int s, int e) { return kind == 1 && e - s == 2; }

// R1's first number: its first tile's, or the one before its first numbered tile when it begins with jokers.
static int RunBase(Group r)
{
    for (int i = 0; i < 3; i++)
        if (CellCode(r.s + i) != JOKER) return Num(CellCode(r.s + i)) - i;
    return 0;
}

// Where a number stands in R1 and R2 (the 1 that closes a 12-13-1 run stands last).
static int Position(const Plan &p, int code)
{
    int pos = Num(code) - p.base;
    return pos < 0 ? 2 : pos;
}

static void ProtectGroup(Group g, int on) { EmitProtect(g.s, g.e, on); }

// The two tiles of q's colour that make a run with q standing at position p.
static void NeededTiles(int q, int p, int *a, int *b)
{
    int n = Num(q);
    if (p == 0) {
        *a = q + 1;
        *b = n == 12 ? q - 11 : q + 2;
    } else if (p == 1) {
        *a = q - 1;
        *b = n == 13 ? q - 12 : q + 1;
    } else {
        *a = n == 1 ? q + 11 : q - 2;
        *b = n == 1 ? q + 12 : q - 1;
    }
}

static int Holds(Group g, int code)
{
    for (int cell = g.s; cell <= g.e; cell++)
        if (CellCode(cell) == code) return cell;
    return 0;
}

static int SetNumberOf(Group g)
{
    for (int cell = g.s; cell <= g.e; cell++)
        if (CellCode(cell) != JOKER) return Num(CellCode(cell));
    return 0;
}

// The rest of a new set whose leading tile is in `cell`: R1's and R2's tiles of the same number.
static void FollowWithRunTiles(const Plan &p, int cell, int code)
{
    int pos = Position(p, code);
    MoveKeepingMark(cell + 1, p.r1.s + pos);
    MoveKeepingMark(cell + 2, p.r2.s + pos);
}

static void LayTableSet(const Plan &p, int from)
{
    int code = CellCode(from), cell = FindFreeCells(code, 5, 1, 0);
    if (cell <= 0) return;  // the table is full and the game is ending
    MoveKeepingMark(cell, from);
    FollowWithRunTiles(p, cell, code);
}

static void LayTakenSet(const Plan &p, int code, int from, int mark)
{
    int cell = FindFreeCells(code, 5, 1, 0);
    if (cell <= 0) return;
    EmitTile(cell, code, from, 0, mark);
    FollowWithRunTiles(p, cell, code);
}

static void LayQSet(const Plan &p)
{
    int cell = FindFreeCells(p.q, 5, 1, 0);
    if (cell <= 0) return;
    EmitTile(cell, p.q, p.rackCell, EMPTY_RACK, 1);
    FollowWithRunTiles(p, cell, p.q);
}

// R3 is a run of five or more that gives both tiles at one end.
static int BothAtAnEnd(const Plan &p)
{
    Group g = p.r3;
    if (p.r3IsSet || g.e - g.s < 4) return 0;
    if (CellCode(g.s) == p.a && CellCode(g.s + 1) == p.b) return 1;
    return CellCode(g.e - 1) == p.a && CellCode(g.e) == p.b ? 2 : 0;
}

static int LayFromBothEnds(const Plan &p, int end)
{
    LayQSet(p);
    if (end == 1) {
        LayTableSet(p, p.r3.s);
        LayTableSet(p, p.r3.s + 1);
    } else {
        LayTableSet(p, p.r3.e);
        LayTableSet(p, p.r3.e - 1);
    }
    return 1;
}

// R3 gives one tile Y; the other, X, is borrowed with R1, R2 and R3 protected. 0 when X cannot be had.
static int LayWithOneBorrowed(Plan &p)
{
    int y;
    if (p.r3IsSet) y = Num(p.a) == SetNumberOf(p.r3) ? p.a : p.b;
    else y = CellCode(p.r3.s) == p.a || CellCode(p.r3.e) == p.a ? p.a : p.b;
    int x = y == p.a ? p.b : p.a;

    ProtectGroup(p.r1, 1);
    ProtectGroup(p.r2, 1);
    ProtectGroup(p.r3, 1);
    int from = 0;
    int allowRelocation = Settings.Level != LEVEL_NORMAL;
    int taken = TakeTableTile(&x, 1, allowRelocation, &from);
    ProtectGroup(p.r1, 0);
    ProtectGroup(p.r2, 0);
    ProtectGroup(p.r3, 0);
    if (taken == 0) return 0;

    LayTakenSet(p, x, from, taken < 0 ? 1 : 0);
    int c = Holds(p.r3, y);
    LayTableSet(p, c);
    if (p.r3IsSet && c == p.r3.s + 1) MoveKeepingMark(c, p.r3.s);
    else if (p.r3IsSet && c == p.r3.s + 2) MoveKeepingMark(c, p.r3.e);
    LayQSet(p);
    return 1;
}

// R3 candidates in order: sets of exactly four holding A or B, then runs of four or more ending in one.
static int IsR3(const Plan &p, int kind, Group g, int walk)
{
    int length = g.e - g.s + 1;
    if (walk == 0) return kind == 0 && length == 4 && (Holds(g, p.a) || Holds(g, p.b));
    int first = CellCode(g.s), last = CellCode(g.e);
    return kind == 1 && length >= 4 && (first == p.a || first == p.b || last == p.a || last == p.b);
}

static int TryThirdRun(Plan &p)
{
    for (int walk = 0; walk < 2; walk++) {
        int start = 1, end;
        int kind;
        while ((kind = NextTableGroup(&start, &end)) >= 0) {
            Group g = {start, end};
            if (IsR3(p, kind, g, walk)) {
                p.r3 = g;
                p.r3IsSet = walk == 0;
                int both = BothAtAnEnd(p);
                if (both) return LayFromBothEnds(p, both);
                if (LayWithOneBorrowed(p)) return 1;
                if (p.a > p.b) {
                    int t = p.a;
                    p.a = p.b;
                    p.b = t;
                }
            }
            start = end + 1;
        }
    }
    return 0;
}

// The first position of R1 that holds a tile of q's number other than q itself, or -1.
static int PositionOfNumber(Group r, int q)
{
    for (int i = 0; i < 3; i++) {
        int code = CellCode(r.s + i);
        if (code != JOKER && Num(code) == Num(q) && code != q) return i;
    }
    return -1;
}

static int TrySecondRun(Plan &p, int pos)
{
    int start = p.r1.e + 1, end;
    int kind;
    while ((kind = NextTableGroup(&start, &end)) >= 0) {
        int code = CellCode(start + pos);
        if (IsRunOfThree(kind, start, end) && code != JOKER && Num(code) == Num(p.q) && code != p.q &&
            code != CellCode(p.r1.s + pos)) {
            p.r2 = Group{start, end};
            NeededTiles(p.q, pos, &p.a, &p.b);
            if (TryThirdRun(p)) return 1;
        }
        start = end + 1;
    }
    return 0;
}

int ThreeRunsToSets(int rackCell)
{
    Plan p = {};
    p.q = Board[rackCell];
    p.rackCell = rackCell;
    if (p.q == JOKER) return 0;
    int start = 1, end;
    int kind;
    while ((kind = NextTableGroup(&start, &end)) >= 0) {
        int pos = IsRunOfThree(kind, start, end) ? PositionOfNumber(Group{start, end}, p.q) : -1;
        if (pos >= 0) {
            p.r1 = Group{start, end};
            p.base = RunBase(p.r1);
            if (TrySecondRun(p, pos)) return 1;
        }
        start = end + 1;
    }
    return 0;
}
