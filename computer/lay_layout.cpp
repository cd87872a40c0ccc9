// lay_layout.cpp — places a new arrangement on the table and plans the moves that carry it out.
#include "computer/lay_layout.h"

#include "model/group_rules.h"

#include <stdlib.h>
#include <string.h>

static int TableCode(const int *table, int cell) { return abs(table[cell]); }

static int Occupied(const int *table, int cell) { return TableCode(table, cell) != EMPTY_TABLE; }

void ListTableGroups(const int *table, TableGroupList *groups)
{
    groups->count = 0;
    for (int row = 0; row < TABLE_ROWS; row++) {
        int column = 1;
        while (column < TABLE_COLUMNS) {
            int cell = row * TABLE_COLUMNS + column;
            if (!Occupied(table, cell)) {
                column++;
                continue;
            }
            int length = 0;
            while (column + length < TABLE_COLUMNS && Occupied(table, cell + length)) length++;
            if (groups->count < LAY_MAX_GROUPS) {
                groups->first[groups->count] = cell;
                groups->length[groups->count] = length;
                groups->count++;
            }
            column += length;
        }
    }
}

// Tile codes sorted, for comparing two groups as the same tiles.
static void SortedCodes(const int *tiles, int length, int *sorted)
{
    for (int i = 0; i < length; i++) sorted[i] = abs(tiles[i]);
    SortTiles(sorted, length);
}

static int SameTiles(const int *a, int lengthA, const int *b, int lengthB)
{
    if (lengthA != lengthB) return 0;
    int sa[TABLE_COLUMNS], sb[TABLE_COLUMNS];
    SortedCodes(a, lengthA, sa);
    SortedCodes(b, lengthB, sb);
    return memcmp(sa, sb, sizeof(int) * lengthA) == 0;
}

// The first cell of the tightest stretch of `target` that holds `length` tiles with an empty cell on
// each side within the row (the row's ends count as empty); 0 when there is none.
static int TightestStretch(const int *target, int length)
{
    int best = 0, bestRoom = TABLE_COLUMNS;
    for (int row = 0; row < TABLE_ROWS; row++) {
        int column = 1;
        while (column < TABLE_COLUMNS) {
            int base = row * TABLE_COLUMNS;
            if (Occupied(target, base + column)) {
                column++;
                continue;
            }
            int end = column;
            while (end + 1 < TABLE_COLUMNS && !Occupied(target, base + end + 1)) end++;
            int first = column == 1 ? 1 : column + 1;  // a tile to the left needs an empty cell between
            int last = end == TABLE_COLUMNS - 1 ? end : end - 1;
            int room = last - first + 1;
            if (room >= length && room < bestRoom) {
                best = base + first;
                bestRoom = room;
            }
            column = end + 1;
        }
    }
    return best;
}

// Whether `length` tiles fit from `cell` on within its row, with an empty cell (or the row's end) on
// each side.
static int FitsAt(const int *target, int cell, int length)
{
    int column = TableColumn(cell);
    if (column < 1 || column + length - 1 > TABLE_COLUMNS - 1) return 0;
    for (int c = cell - (column > 1); c <= cell + length - (column + length - 1 == TABLE_COLUMNS - 1); c++)
        if (Occupied(target, c)) return 0;
    return 1;
}

// The group's home, where the computer's other levels put a new group when it is free: a run in one of
// its colour's two rows with each tile in the column of its number, a set of 1..7 at the right end of
// row number - 1, a set of 8..13 from column 15 of row number - 8. 0 when the home is taken.
static int HomeCell(const int *target, const int *tiles, int length)
{
    int first = 0;
    while (first < length && tiles[first] == JOKER) first++;
    if (first == length) return 0;
    int number = TileNumber(tiles[first]);
    int isSet = first + 1 < length && tiles[first + 1] != JOKER && TileNumber(tiles[first + 1]) == number;
    if (isSet) {
        int row = number <= 7 ? number - 1 : number - 8;
        int column = number <= 7 ? TABLE_COLUMNS - length : 15;
        int cell = row * TABLE_COLUMNS + column;
        return FitsAt(target, cell, length) ? cell : 0;
    }
    int start = number - first;  // the run's first number: leading jokers stand before the first tile
    for (int k = 0; k < 2 && start >= 1; k++) {
        int cell = (2 * TileColour(tiles[first]) + k) * TABLE_COLUMNS + start;
        if (FitsAt(target, cell, length)) return cell;
    }
    return 0;
}

static int GroupsValid(const int *target)
{
    TableGroupList groups;
    ListTableGroups(target, &groups);
    for (int g = 0; g < groups.count; g++)
        if (groups.length[g] < 3 || ValidateGroup(target + groups.first[g], groups.length[g]) != groups.length[g])
            return 0;
    return 1;
}

int PlanNewTable(const int *table, const LayAnswer *arrangement, int *target)
{
    TableGroupList old;
    ListTableGroups(table, &old);
    int placed[LAY_MAX_GROUPS] = {};
    for (int cell = 1; cell <= TABLE_CELLS; cell++) target[cell] = EMPTY_TABLE;
    for (int g = 0; g < old.count; g++)
        for (int a = 0; a < arrangement->groups; a++) {
            if (placed[a]) continue;
            const int *tiles = arrangement->tiles + arrangement->start[a];
            if (!SameTiles(table + old.first[g], old.length[g], tiles, arrangement->length[a])) continue;
            placed[a] = 1;
            for (int i = 0; i < old.length[g]; i++) target[old.first[g] + i] = TableCode(table, old.first[g] + i);
            break;
        }
    for (;;) {
        int longest = -1;
        for (int a = 0; a < arrangement->groups; a++)
            if (!placed[a] && (longest < 0 || arrangement->length[a] > arrangement->length[longest])) longest = a;
        if (longest < 0) break;
        int length = arrangement->length[longest];
        const int *tiles = arrangement->tiles + arrangement->start[longest];
        int cell = HomeCell(target, tiles, length);
        if (cell == 0) cell = TightestStretch(target, length);
        if (cell == 0) return 0;
        for (int i = 0; i < length; i++) target[cell + i] = arrangement->tiles[arrangement->start[longest] + i];
        placed[longest] = 1;
    }
    return GroupsValid(target);
}

// ---- The moves -------------------------------------------------------------------------------------

static int IsTableCell(int cell) { return cell >= 1 && cell <= TABLE_CELLS; }

// A table cell no pending move goes to and no tile holds, outside the row ends: the stop of a ring.
static int FreeStop(const int *now, const int *target)
{
    for (int cell = TABLE_CELLS; cell >= 1; cell--)
        if (!IsSeparator(cell) && abs(now[cell]) == EMPTY_TABLE && target[cell] == EMPTY_TABLE) return cell;
    return 0;
}

static void AddMove(MovePlan *plan, int from, int to)
{
    if (plan->count < MAX_PLANNED_MOVES) {
        plan->from[plan->count] = from;
        plan->to[plan->count] = to;
    }
    plan->count++;
}

static int EmptyNow(const int *now, int cell)
{
    return IsTableCell(cell) ? abs(now[cell]) == EMPTY_TABLE : now[cell] == EMPTY_RACK;
}

int PlanMoves(const int *board, const int *target, MovePlan *plan)
{
    static int now[RACK_END];
    static int source[TABLE_CELLS + 1];
    memcpy(now, board, sizeof(int) * RACK_END);
    plan->count = 0;
    // Each target tile that is not already in its cell takes a tile leaving the table first, then one
    // from the rack.
    int taken[RACK_END] = {};
    int pending = 0;
    for (int cell = 1; cell <= TABLE_CELLS; cell++) {
        source[cell] = 0;
        if (target[cell] == EMPTY_TABLE || abs(now[cell]) == target[cell]) continue;
        for (int from = 1; from < RACK_END && !source[cell]; from++) {
            int leaves = IsTableCell(from) ? abs(now[from]) != target[from] : 1;
            if (!taken[from] && leaves && abs(now[from]) == target[cell]) {
                source[cell] = from;
                taken[from] = 1;
            }
        }
        if (!source[cell]) return 0;
        pending++;
    }
    for (int cell = 1; cell <= TABLE_CELLS; cell++)  // a table tile with nowhere to go would be lost
        if (IsTableCell(cell) && abs(now[cell]) != EMPTY_TABLE && abs(now[cell]) != target[cell] && !taken[cell])
            return 0;
    while (pending > 0) {
        int moved = 0;
        for (int cell = 1; cell <= TABLE_CELLS; cell++) {
            if (!source[cell] || !EmptyNow(now, cell)) continue;
            int from = source[cell];
            AddMove(plan, from, cell);
            now[cell] = abs(now[from]);
            now[from] = IsTableCell(from) ? EMPTY_TABLE : EMPTY_RACK;
            source[cell] = 0;
            pending--;
            moved = 1;
        }
        if (moved) continue;
        // Every pending move waits for a cell another still holds: one of them steps aside.
        int cell = 1;
        while (!source[cell]) cell++;
        int stop = FreeStop(now, target);
        if (stop == 0) return 0;
        for (int other = 1; other <= TABLE_CELLS; other++)
            if (source[other] == cell) source[other] = stop;
        AddMove(plan, cell, stop);
        now[stop] = abs(now[cell]);
        now[cell] = EMPTY_TABLE;
    }
    return plan->count <= MAX_PLANNED_MOVES;
}
