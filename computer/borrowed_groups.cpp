// borrowed_groups.cpp — a rack tile founds a new set or run of three with two tiles borrowed from the table.
//
// The first borrowed tile X1 comes out of a group that stays legal without it; the second, X2, is taken
// with the usual table-tile search while X1's group is highlighted, so X2 never comes from it.
#include "computer/borrowed_groups.h"

#include "model/game_state.h"
#include "model/group_rules.h"
#include "model/moves.h"
#include "model/table_groups.h"
#include "table/rack_tiles.h"
#include "table/table_space.h"
#include "table/table_tiles.h"

#include <stdlib.h>

enum { NO_TILE = 999, SET_WANTED = 3, RUN_WANTED = 4, MAX_RUN_LIST = 16 };

static int Num(int code) { return TileNumber(code); }

struct Borrow {
    int x1, c1, s, e, isSet;  // X1, its cell and its group
    int x2, from;             // X2 as taken (negated when laid this turn) and the cell it left
    int s2, e2;               // the partner run of a run of three, when X1 came from one
};

static int AllowRelocation() { return Settings.Level != LEVEL_NORMAL; }

// The wanted list of a run: T-2, T-1, T+1, T+2, none beyond 1..13 (no 12-13-1 here).
static void RunWanted(int t, int *w)
{
    int n = Num(t);
    w[0] = n < 3 ? NO_TILE : t - 2;
    w[1] = n < 2 ? NO_TILE : t - 1;
    w[2] = n > 12 ? NO_TILE : t + 1;
    w[3] = n > 11 ? NO_TILE : t + 2;
}

static void SetWanted(int t, int *w)
{
    int k = 0;
    for (int colour = 0; colour < 4; colour++)
        if (colour != TileColour(t)) w[k++] = 14 * colour + Num(t);
}

// The second tile a run needs once X1 = w[j] is found: T-2 needs T-1, T-1 needs T+1, T+1 needs T+2,
// T+2 needs T+1.
static int RunPartner(int j) { return j == 3 ? 2 : j + 1; }

// X2 for X1 = w[j], with the given groups protected.
static int TakeSecond(int *w, int k, int j, int s, int e, int s2, int e2, int *from)
{
    EmitProtect(s, e, 1);
    EmitProtect(s2, e2, 1);
    int x2;
    if (k == SET_WANTED) {
        int kept = w[j];
        w[j] = NO_TILE;
        x2 = TakeTableTile(w, SET_WANTED, AllowRelocation(), from);
        w[j] = kept;
    } else {
        x2 = TakeTableTile(&w[RunPartner(j)], 1, AllowRelocation(), from);
    }
    EmitProtect(s, e, 0);
    EmitProtect(s2, e2, 0);
    return x2;
}

static int WantedIndex(int code, const int *w, int k)
{
    for (int j = 0; j < k; j++)
        if (w[j] == code) return j;
    return -1;
}

// X1 in a group of four or more that stays legal without it: an end, an inner cell of a long run that
// leaves three on each side, or any cell of a set.
static int FindFirstTile(int s, int e, int isSet, const int *w, int k, int *j)
{
    if ((*j = WantedIndex(CellCode(s), w, k)) >= 0) return s;
    if ((*j = WantedIndex(CellCode(e), w, k)) >= 0) return e;
    int first = isSet ? s + 1 : s + 3, last = isSet ? e - 1 : e - 3;
    for (int cell = first; cell <= last; cell++)
        if ((*j = WantedIndex(CellCode(cell), w, k)) >= 0) return cell;
    return 0;
}

static int SearchGroups(int *w, int k, Borrow *b)
{
    int start = 1, end;
    int kind;
    while ((kind = NextTableGroup(&start, &end)) >= 0) {
        int j;
        if (end - start + 1 >= 4) {
            int c1 = FindFirstTile(start, end, kind == 0, w, k, &j);
            if (c1) {
                *b = Borrow{CellCode(c1), c1, start, end, kind == 0, 0, 0, 0, -1};
                b->x2 = TakeSecond(w, k, j, start, end, 0, -1, &b->from);
                if (b->x2 != 0) return 1;
            }
        }
        start = end + 1;
    }
    return 0;
}

// A run s2..e2 other than s..e that s..e leads (leads = 1) or follows into one legal run.
static int FindPartnerRun(int s, int e, int leads, int *s2, int *e2)
{
    int start = 1, end;
    int kind;
    while ((kind = NextTableGroup(&start, &end)) >= 0) {
        if (kind == 1 && start != s) {
            int n = 0;
            int a1 = leads ? s : start, b1 = leads ? e : end, a2 = leads ? start : s, b2 = leads ? end : e;
            for (int cell = a1; cell <= b1; cell++) Scratch[n++] = CellCode(cell);
            for (int cell = a2; cell <= b2; cell++) Scratch[n++] = CellCode(cell);
            if (ValidateGroup(Scratch, n) == n) {
                *s2 = start;
                *e2 = end;
                return 1;
            }
        }
        start = end + 1;
    }
    return 0;
}

// X1 at an end of a run of three whose other two tiles can join another run.
static int TakeFromRunOfThree(int *w, int k, Borrow *b)
{
    int start = 1, end;
    int kind;
    while ((kind = NextTableGroup(&start, &end)) >= 0) {
        if (kind == 1 && end - start == 2) {
            for (int j = 0; j < k; j++) {
                int s2, e2, c1 = 0;
                if (CellCode(start) == w[j] && FindPartnerRun(start, end, 1, &s2, &e2)) c1 = start;
                else if (CellCode(end) == w[j] && FindPartnerRun(start, end, 0, &s2, &e2)) c1 = end;
                if (c1) {
                    *b = Borrow{CellCode(c1), c1, start, end, 0, 0, 0, s2, e2};
                    b->x2 = TakeSecond(w, k, j, start, end, s2, e2, &b->from);
                    if (b->x2 != 0) return 1;
                    break;  // the next run of three, not the next wanted tile
                }
            }
        }
        start = end + 1;
    }
    return 0;
}

static int FindBorrowed(int *w, int k, Borrow *b)
{
    if (SearchGroups(w, k, b)) return 1;
    int deeper = Settings.Level == LEVEL_EXPERT || (Settings.Level == LEVEL_BEGINNER && !CurrentIsComputer);
    return deeper && TakeFromRunOfThree(w, k, b);
}

// X2, X1 and T into their cells of the new group; a set that gave an inner X1 closes its hole.
static void LayBorrowed(const Borrow &b, int rackCell, int x2Cell, int x1Cell, int tileCell)
{
    EmitTile(x2Cell, abs(b.x2), b.from, 0, b.x2 < 0 ? 1 : 0);
    MoveKeepingMark(x1Cell, b.c1);
    if (b.isSet && b.c1 != b.s && b.c1 != b.e) MoveKeepingMark(b.c1, b.s);
    EmitTile(tileCell, Board[rackCell], rackCell, EMPTY_RACK, 1);
}

// The rest of a run of three that gave X1 joins its partner run at a new place.
static void MergeWithPartner(const Borrow &b)
{
    int s2 = b.s2, e2 = b.e2, size = e2 - s2 + 1 + 4;
    int fromStart = b.c1 == b.s;
    int home = fromStart ? CellCode(b.s + 1) : CellCode(s2);
    int q = FindFreeCells(home, size, 0, -1);
    if (q == 0 && e2 - s2 + 1 >= 4) {
        // Only the partner's end tile goes along; the rest of it is still a run of three or more.
        if (fromStart) e2 = s2;
        else s2 = e2;
        q = FindFreeCells(fromStart ? home : CellCode(e2), 5, 0, 3);
    } else if (q == 0) {
        q = FindEmptyStretch(size, 0);
    }
    if (q <= 0) return;
    int partner = e2 - s2 + 1;
    if (fromStart) {
        EmitShift(b.s + 1, 2, 0, q);
        EmitShift(s2, partner, 0, q + 2);
    } else {
        EmitShift(s2, partner, 0, q);
        EmitShift(b.s, 2, 0, q + partner);
    }
}

// The rack tile's two borrowed tiles for a set (k = SET_WANTED) or a run; 0 for a joker or when the
// table gives none.
static int BorrowFor(int tile, int k, Borrow *b)
{
    int w[RUN_WANTED];
    if (tile == JOKER) return 0;
    if (k == SET_WANTED) SetWanted(tile, w);
    else RunWanted(tile, w);
    return FindBorrowed(w, k, b);
}

// The new group into its cells, then the rest of a run of three that gave X1 joins its partner.
static int LayNewGroup(const Borrow &b, int rackCell, int x2Cell, int x1Cell, int tileCell)
{
    LayBorrowed(b, rackCell, x2Cell, x1Cell, tileCell);
    if (b.e2 >= 0) MergeWithPartner(b);
    return 1;
}

int SetWithTwoTakenTiles(int rackCell)
{
    int t = Board[rackCell];
    Borrow b;
    if (!BorrowFor(t, SET_WANTED, &b)) return 0;
    int p = FindFreeCells(t, 5, 1, 0);
    if (p <= 0) return 1;  // the table is full and the game is ending
    return LayNewGroup(b, rackCell, p, p + 1, p + 2);
}

int RunWithTwoTakenTiles(int rackCell)
{
    int t = Board[rackCell];
    Borrow b;
    if (!BorrowFor(t, RUN_WANTED, &b)) return 0;
    int x2 = abs(b.x2), low = t;
    if (x2 < low) low = x2;
    if (b.x1 < low) low = b.x1;
    int p = FindFreeCells(low, 5, 0, 3);
    if (p <= 0) return 1;
    return LayNewGroup(b, rackCell, p + x2 - low, p + b.x1 - low, p + t - low);
}
