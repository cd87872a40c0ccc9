// table_tiles.cpp — taking single tiles out of table groups without leaving an invalid group behind.
//
// A tile at the end of a group of four or more, or inside a long run or a set of four, is simply lifted.
// Otherwise the one or two tiles it would leave stranded on either side must first join other groups of
// the table: a plan of such joins is made, and carried out only when every stranded tile has a home.
#include "table/table_tiles.h"

#include "model/game_state.h"
#include "model/group_rules.h"
#include "model/moves.h"
#include "model/table_groups.h"
#include "table/joined_runs.h"
#include "table/rack_tiles.h"
#include "table/table_space.h"

#include <stdlib.h>
#include <string.h>

enum {
    MAX_ENTRY_CELLS = 2 + TABLE_COLUMNS,  // two stranded tiles and at most a whole row
    MAX_PLAN_ENTRIES = 4,                 // two stranded tiles on each side, each alone
    JOIN_PLAN_SLOTS = MAX_PLAN_ENTRIES * (1 + MAX_ENTRY_CELLS) + 1,
    PLAN_STOPPED = -1,                    // a plan met a table without room: the game is ending
    FIRST_SPLIT_LENGTH = 6,               // a joined run this long may leave three of its tiles elsewhere
};

// Entries of a count n followed by n table cells in the order of a new group; the list ends with 0.
// Kept apart from Scratch, whose first slots hold the caller's candidate pair while a tile is taken.
static int JoinPlan[JOIN_PLAN_SLOTS];

// The two stretches of consecutive cells an entry is made of, in the entry's order.
struct EntryBlocks { int first1, length1, first2, length2; };

static int IsFree(int cell) { return cell == 0 || IsSeparator(cell) || Board[cell] == EMPTY_TABLE; }
static int SameRow(int a, int b) { return (a - 1) / TABLE_COLUMNS == (b - 1) / TABLE_COLUMNS; }

// A highlighted cell holds a negative value and so never equals a wanted code.
static int IsWanted(int cell, const int *wanted, int count)
{
    for (int k = 0; k < count; k++)
        if (Board[cell] == wanted[k]) return 1;
    return 0;
}

// A wanted tile that can leave the group s..e at once: an end of a group of four or more, a cell of a set
// of four, or an inner cell of a run that leaves three tiles on each side.
static int LiftableCell(int s, int e, int isRun, const int *wanted, int count)
{
    if (e - s < 3) return 0;
    if (IsWanted(s, wanted, count)) return s;
    if (IsWanted(e, wanted, count)) return e;
    int first = isRun ? s + 3 : s + 1, last = isRun ? e - 3 : e - 1;
    for (int cell = last; cell >= first; cell--)
        if (IsWanted(cell, wanted, count)) return cell;
    return 0;
}

// ---- Planning ------------------------------------------------------------------------------------

// No joker and no highlighted tile in first..last: a protected group is never joined nor moved.
static int MayTakePart(int first, int last)
{
    for (int cell = first; cell <= last; cell++)
        if (Board[cell] < 0 || Board[cell] == JOKER) return 0;
    return 1;
}

static int InPlan(const int *plan, int cell)
{
    for (int p = 0; plan[p] != 0; p += plan[p] + 1)
        for (int j = 1; j <= plan[p]; j++)
            if (plan[p + j] == cell) return 1;
    return 0;
}

static int PlanEnd(const int *plan)
{
    int p = 0;
    while (plan[p] != 0) p += plan[p] + 1;
    return p;
}

// The cells a..b followed by c..d into `cells`; 1 when their tiles form a valid group in that order.
static int ArrangeFits(int *cells, int a, int b, int c, int d)
{
    int codes[MAX_ENTRY_CELLS], n = 0;
    for (int cell = a; cell <= b; cell++) cells[n++] = cell;
    for (int cell = c; cell <= d; cell++) cells[n++] = cell;
    for (int j = 0; j < n; j++) codes[j] = CellCode(cells[j]);
    return ValidateGroup(codes, n) >= 1;
}

// Can the one or two tiles in a..b join the group c..d (a run when targetKind is non-zero)? On success the
// new group's cells are appended to the plan as one entry and their number is returned.
static int PlanJoin(int targetKind, int a, int b, int c, int d, int *plan)
{
    if (targetKind == 0 && a != b) return 0;
    if (b - a + d - c + 2 > MAX_ENTRY_CELLS) return 0;
    if (!MayTakePart(a, b) || !MayTakePart(c, d)) return 0;
    if (targetKind != 0 && b > a)
        for (int cell = c; cell < d; cell++)
            if (TileNumber(CellCode(cell)) == TileNumber(CellCode(cell + 1))) return 0;

    int cells[MAX_ENTRY_CELLS];
    int n = b - a + d - c + 2;
    if (!ArrangeFits(cells, a, b, c, d) && !ArrangeFits(cells, c, d, a, b)) return 0;
    for (int cell = c; cell <= d; cell++)
        if (InPlan(plan, cell)) return 0;

    int p = PlanEnd(plan);
    if (p + n + 2 > JOIN_PLAN_SLOTS) return 0;
    plan[p] = n;
    for (int j = 0; j < n; j++) plan[p + 1 + j] = cells[j];
    plan[p + 1 + n] = 0;
    return n;
}

// Plans a home for the stranded tiles a..b in any group but the one starting at `source`.
static int JoinSomewhere(int a, int b, int source)
{
    int s = 1, e, kind;
    while ((kind = NextTableGroup(&s, &e)) >= 0) {
        if (s != source && PlanJoin(kind, a, b, s, e, JoinPlan) > 0) return 1;
        s = e + 1;
    }
    return 0;
}

static int OneByOneAllowed()
{
    return Settings.Level == LEVEL_EXPERT || (Settings.Level == LEVEL_BEGINNER && CurrentIsComputer == 0);
}

// The stranded tiles a..b go together into one group or, two of them where the level permits, one by one.
static int SettleStranded(int a, int b, int source)
{
    if (JoinSomewhere(a, b, source)) return 1;
    if (a == b || !OneByOneAllowed()) return 0;
    return JoinSomewhere(a, a, source) && JoinSomewhere(b, b, source);
}

// ---- Carrying out a plan -------------------------------------------------------------------------

// 1 when the entry's second block is consecutive too.
static int SplitBlocks(const int *entry, EntryBlocks *b)
{
    int n = entry[0];
    const int *cells = entry + 1;
    int k = 1;
    while (k < n && cells[k] == cells[k - 1] + 1) k++;
    *b = EntryBlocks{cells[0], k, k < n ? cells[k] : 0, n - k};
    for (int j = k + 1; j < n; j++)
        if (cells[j] != cells[j - 1] + 1) return 0;
    return b->length2 > 0;
}

// The entry's tiles, with the run ending at leftEnd before them and the one starting at rightStart after.
static int EntryJoinsValidly(const EntryBlocks *b, int leftEnd, int rightStart)
{
    int codes[MAX_ENTRY_CELLS], n = 0;
    for (int j = 0; j < b->length1; j++) codes[n++] = CellCode(b->first1 + j);
    for (int j = 0; j < b->length2; j++) codes[n++] = CellCode(b->first2 + j);
    return JoinedRunValid(leftEnd, codes, n, rightStart);
}

// Where block 2 goes so that it follows block 1 (which is the longer), or 0.
static int FollowDestination(const EntryBlocks *b, int isSet)
{
    int last1 = b->first1 + b->length1 - 1, t = last1 + 1, length = b->length2;
    if (isSet) {
        if (!IsSeparator(t) && IsFree(t) && IsFree(t + 1)) return t;
        t = b->first1 - 1;
        if (!IsSeparator(t) && IsFree(t) && IsFree(t - 1)) return t;
        return 0;
    }
    int count = 0;
    while (count <= length && !IsSeparator(t + count) && Board[t + count] == EMPTY_TABLE) count++;
    int next = t + count;
    if (count == length + 1) return t;
    if (count == length && IsSeparator(next)) return t;
    // The moved block also meets the run after it: only when the whole joined run is valid.
    if (count == length && Board[next] == Board[last1] + length + 1 && Board[next + 1] == Board[last1] + length + 2)
        return EntryJoinsValidly(b, 0, next) ? t : 0;
    return next == b->first2 && SameRow(t, next) ? t : 0;
}

// Where block 1 goes so that it precedes block 2 (or, for a set, joins it at either side), or 0.
static int PrecedeDestination(const EntryBlocks *b, int isSet)
{
    int last2 = b->first2 + b->length2 - 1, length = b->length1;
    if (isSet) {
        int t = last2 + 1;
        if (!IsSeparator(t) && IsFree(t) && IsFree(t + 1)) return t;
        t = b->first2 - 1;
        if (!IsSeparator(t) && IsFree(t) && IsFree(t - 1)) return t;
        return 0;
    }
    if (TableColumn(b->first2) <= length) return 0;
    int count = 0;
    while (count <= length && IsFree(b->first2 - 1 - count)) count++;
    int dest = b->first2 - length, y = b->first2 - 1 - count;
    if (count == length + 1) return dest;
    // The moved block also meets the run before it: only when the whole joined run is valid.
    if (count == length && Board[y] == Board[b->first1] - 1 && Board[y - 1] == Board[b->first1] - 2)
        return EntryJoinsValidly(b, y, 0) ? dest : 0;
    return y == b->first1 + b->length1 - 1 ? dest : 0;
}

// Joins the entry's groups where they stand by moving the shorter block next to the longer one.
// *isSet tells whether the entry is a set, for the caller's own placement when this is not done.
static int MergeInPlace(const int *plan, int position, int *isSet)
{
    const int *entry = plan + position;
    int n = entry[0];
    *isSet = IsSetTriple(CellCode(entry[1]), CellCode(entry[2]), n > 2 ? CellCode(entry[3]) : JOKER);
    EntryBlocks b;
    if (!SplitBlocks(entry, &b)) return 0;
    int follow = b.length1 > b.length2;
    int dest = follow ? FollowDestination(&b, *isSet) : PrecedeDestination(&b, *isSet);
    if (dest == 0) return 0;
    if (follow)
        EmitShift(b.first2, b.length2, 0, dest);
    else
        EmitShift(b.first1, b.length1, 0, dest);
    return 1;
}

// Moves the whole new group to d in its new order, one block after the other.
static void MoveEntry(const int *entry, int d)
{
    EntryBlocks b;
    SplitBlocks(entry, &b);
    EmitShift(b.first1, b.length1, 0, d);
    if (b.length2 > 0) EmitShift(b.first2, b.length2, 0, d + b.length1);
}

// A long joined run with no place of its own: three of its tiles, the stranded ones among them, become
// a run of their own and the target run keeps the rest where it stands.
static int SplitOffThree(const int *entry)
{
    EntryBlocks b;
    SplitBlocks(entry, &b);
    const int *three = entry + 1 + (b.length1 < 3 ? 0 : entry[0] - 3);
    int p = FindFreeCells(CellCode(three[0]), 5, 0, 3);
    if (p == 0) return 0;
    for (int j = 0; j < 3; j++) MoveKeepingProtection(p + j, three[j]);
    return 1;
}

static int CarryOutEntry(const int *plan, int position)
{
    int isSet;
    if (MergeInPlace(plan, position, &isSet)) return 1;
    const int *entry = plan + position;
    int n = entry[0];
    int d = FindFreeCells(CellCode(entry[1]), n + 2, isSet, -1);
    if (d == 0 && n < FIRST_SPLIT_LENGTH) d = FindEmptyStretch(n + 2, 0);  // ends the game when none
    if (d != 0) {
        MoveEntry(entry, d);
        return 1;
    }
    return n >= FIRST_SPLIT_LENGTH && SplitOffThree(entry);
}

// Highlights stay as they are: the plan touches no highlighted tile.
static int CarryOutPlan()
{
    for (int p = 0; JoinPlan[p] != 0; p += JoinPlan[p] + 1)
        if (!CarryOutEntry(JoinPlan, p)) return 0;
    return 1;
}

// The cell of a wanted tile of s..e whose stranded neighbours have been re-homed (the tile itself stays),
// 0 with the table unchanged, or PLAN_STOPPED when the table ran out of room on the way.
static int FreeTileByRelocation(int s, int e, const int *wanted, int count)
{
    for (int i = s; i <= e; i++) {
        if (!IsWanted(i, wanted, count)) continue;
        JoinPlan[0] = 0;
        if (i != s && i - s <= 2 && !SettleStranded(s, i - 1, s)) continue;
        if (i != e && e - i <= 2 && !SettleStranded(i + 1, e, s)) continue;
        return CarryOutPlan() ? i : PLAN_STOPPED;
    }
    return 0;
}

// ---- Handing the tile over -----------------------------------------------------------------------

// Empties cell c and returns its tile, negated when the current seat laid it this turn. `closeFrom`, when
// not 0, is the last cell of a set whose tile then fills the hole and leaves its own cell empty instead.
static int TakeCell(int c, int closeFrom, int *fromCell)
{
    int code = PlayMarks[c] == 1 ? -Board[c] : Board[c];
    EmitLift(c, StepDelay);
    *fromCell = c;
    if (closeFrom != 0) {
        EmitTile(c, Board[closeFrom], closeFrom, EMPTY_TABLE, PlayMarks[closeFrom]);
        *fromCell = closeFrom;
    }
    return code;
}

int TakeTableTile(const int *wanted, int count, int allowRelocation, int *fromCell)
{
    *fromCell = 0;
    int s = 1, e, isRun;
    while ((isRun = NextTableGroup(&s, &e)) >= 0) {
        int c = LiftableCell(s, e, isRun, wanted, count);
        if (c != 0) return TakeCell(c, !isRun && c != s && c != e ? e : 0, fromCell);
        if (allowRelocation) {
            c = FreeTileByRelocation(s, e, wanted, count);
            if (c == PLAN_STOPPED) return 0;
            if (c != 0) return TakeCell(c, 0, fromCell);
        }
        s = e + 1;
    }
    return 0;
}

// ---- Taking a tile out of a set of three ---------------------------------------------------------

static int CellHolding(int s, int e, int tile)
{
    for (int cell = s; cell <= e; cell++)
        if (Board[cell] == tile) return cell;
    return 0;
}

// The lowest code of the set's number that none of its tiles has.
static int MissingColour(int s, int e, int number)
{
    for (int code = number; code < 4 * 14; code += 14) {
        int present = 0;
        for (int cell = s; cell <= e; cell++) present |= CellCode(cell) == code;
        if (!present) return code;
    }
    return 0;
}

// Lays the set s..e anew with the brought tile in place of `cell`'s, then hands `cell`'s tile over.
static int RebuildSetWithout(int s, int e, int cell, int brought, int broughtFrom, int *fromCell)
{
    int d = FindFreeCells(Board[cell], 5, 1, 0);
    if (d == 0) return 0;  // no room anywhere: the game is ending
    EmitTile(d, abs(brought), broughtFrom, 0, brought < 0 ? 1 : 0);
    for (int other = s; other <= e; other++)
        if (other != cell) MoveKeepingProtection(++d, other);
    int code = PlayMarks[cell] != 0 ? -Board[cell] : Board[cell];
    EmitLift(cell, StepDelay);
    *fromCell = cell;
    return code;
}

int TakeTileFromSet(int tile, int *fromCell)
{
    *fromCell = 0;
    if (!IsTileCode(tile) || tile == JOKER) return 0;  // a joker cannot be freed this way
    int number = TileNumber(tile);
    int s = 1, e, isRun;
    while ((isRun = NextTableGroup(&s, &e)) >= 0) {
        int cell = !isRun && e - s == 2 && TileNumber(CellCode(s)) == number ? CellHolding(s, e, tile) : 0;
        if (cell != 0) {
            int missing = MissingColour(s, e, number), from;
            int brought = TakeTableTile(&missing, 1, 1, &from);
            if (brought != 0) return RebuildSetWithout(s, e, cell, brought, from, fromCell);
            if (MovesStopped) return 0;
        }
        s = e + 1;
    }
    return 0;
}

void ResetTableTiles()
{
    memset(JoinPlan, 0, sizeof JoinPlan);
}
