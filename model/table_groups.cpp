// table_groups.cpp — the table's groups, kept row by row for the table as it stands, and the walk over them.
//
// The computer walks the whole table thousands of times a game, and most walks find it as the walk before
// left it. So each row keeps, for every one of its cells, the answer a walk starting there gets; a row is
// built again only after one of its cells changed in a way that can change a group (the board's writer
// reports every change). Groups cannot cross a row's end cell while it holds EMPTY_TABLE; while any end
// cell holds something else (before the first deal), the walk is the plain scan.
#include "model/table_groups.h"

#include <stdlib.h>

enum {
    ALL_ROWS = (1 << TABLE_ROWS) - 1,
    KIND_SHIFT = 16,
};

static int TableGroupChecking;
long long TableGroupChecks;
long long TableGroupMismatches;

// A walk's answer in one integer: start, end and kind (-1 when no group follows).
static constexpr int PackAnswer(int start, int end, int kind) { return start + (end << 8) + kind * (1 << KIND_SHIFT); }
static constexpr int NO_GROUP = PackAnswer(0, SHOWN_RACK, -1);

// Per table cell: the answer of a walk that starts there.
int TableGroupAnswer[TABLE_CELLS + 1];
int TableGroupsStale = 1;
// Per row: the answer of a walk from the row's first cell (through the rows after it); row 8 has none.
static int AnswerFromRow[TABLE_ROWS + 1] = {0, 0, 0, 0, 0, 0, 0, 0, NO_GROUP};
// Per row: the first cell after its last group, from where its walks go on to the next row.
static int TailOfRow[TABLE_ROWS];
static int ChangedRows = ALL_ROWS;  // rows whose answers are out of date
static int OpenRows;                // rows whose end cell is not EMPTY_TABLE
static unsigned RowBuilds;          // how many times changed rows were built

// The quick walk of NextTableGroup holds only while no row is out of date or open and no check runs.
static void UpdateStale() { TableGroupsStale = ChangedRows | OpenRows | TableGroupChecking; }

static int RowOf(int cell) { return (cell - 1) / TABLE_COLUMNS; }

// 1 when the `n` cells from `first` all hold EMPTY_TABLE; written without an early exit, so that it
// compiles to a few wide compares.
static inline int AllEmptyTable(int first, int n)
{
    int differ = 0;
    for (int i = 0; i < n; i++) differ |= Board[first + i] ^ EMPTY_TABLE;
    return differ == 0;
}

static int IsJokerCell(int cell) { return CellCode(cell) == JOKER; }

// Two numbered tiles decide; a single one decides by whether a run could hold it at its place.
static int GroupKind(int s, int e)
{
    if (e - s > 3) return 1;
    int d = 0, offset = 0, seen = 0;
    for (int cell = s; cell <= e; cell++) {
        if (IsJokerCell(cell)) continue;
        int number = TileNumber(CellCode(cell));
        if (seen) return number == d ? 0 : 1;
        d = number;
        offset = cell - s;
        seen = 1;
    }
    if (!seen) return 0;
    return offset < d && d < offset + 12;
}

int ScanTableGroup(int *start, int *end)
{
    int s = *start;
    // Empty stretches are skipped eight cells at a time (most of the table is empty); the cell found
    // is the same as one cell at a time would find.
    while (s + 7 < SHOWN_RACK && AllEmptyTable(s, 8)) s += 8;
    while (s < SHOWN_RACK && Board[s] == EMPTY_TABLE) s++;
    if (s >= SHOWN_RACK) {
        *start = 0;
        *end = SHOWN_RACK;
        return -1;
    }
    while (s > 0 && Board[s] != EMPTY_TABLE) s--;
    s++;
    int e = s;
    while (e < SHOWN_RACK && Board[e] != EMPTY_TABLE) e++;
    e--;
    *start = s;
    *end = e;
    return GroupKind(s, e);
}

// The answers of one row: every cell up to a group's end gets that group; the row's tail is left to
// FillTails, which knows the rows after it.
static void BuildRow(int row)
{
    int first = row * TABLE_COLUMNS + 1, last = first + TABLE_COLUMNS - 1;
    if (Board[last] != EMPTY_TABLE) {
        OpenRows |= 1 << row;
        return;
    }
    OpenRows &= ~(1 << row);
    int unanswered = first;
    for (int cell = first; cell < last; cell++) {
        if (Board[cell] == EMPTY_TABLE) continue;
        int s = cell;
        while (Board[cell + 1] != EMPTY_TABLE) cell++;
        int answer = PackAnswer(s, cell, GroupKind(s, cell));
        while (unanswered <= cell) TableGroupAnswer[unanswered++] = answer;
    }
    TailOfRow[row] = unanswered;
}

// Walks from a row's tail find the first group of the rows below it, or none.
static void FillTails()
{
    for (int row = TABLE_ROWS - 1; row >= 0; row--) {
        int first = row * TABLE_COLUMNS + 1, last = first + TABLE_COLUMNS - 1;
        for (int cell = TailOfRow[row]; cell <= last; cell++) TableGroupAnswer[cell] = AnswerFromRow[row + 1];
        AnswerFromRow[row] = TableGroupAnswer[first];
    }
}

static void BuildChangedRows()
{
    RowBuilds++;
    for (int row = 0; row < TABLE_ROWS; row++)
        if (ChangedRows & 1 << row) BuildRow(row);
    ChangedRows = 0;
    if (!OpenRows) FillTails();
    UpdateStale();
}

// The walks the list does not answer at once: after a change, with an open row, from a start outside
// the table, and every walk in the checking mode.
int SlowTableGroup(int *start, int *end)
{
    if (ChangedRows) BuildChangedRows();
    int cell = *start;
    int listed = !OpenRows && cell >= 1 && cell <= TABLE_CELLS;
    if (!TableGroupChecking) {
        if (listed) return GiveTableGroup(TableGroupAnswer[cell], start, end);
        return ScanTableGroup(start, end);
    }
    int scanned = ScanTableGroup(start, end);
    if (listed) {
        TableGroupChecks++;
        if (TableGroupAnswer[cell] != PackAnswer(*start, *end, scanned)) TableGroupMismatches++;
    }
    return scanned;
}

// A change of highlight alone keeps every group as it was; any other change of a cell may not.
void TableCellWritten(int cell, int before, int after)
{
    int sameGroups = before == after || (abs(before) == abs(after) && before != EMPTY_TABLE && after != EMPTY_TABLE);
    if (sameGroups) return;
    ChangedRows |= 1 << RowOf(cell);
    TableGroupsStale = 1;
}

TableGroupsState TableGroupsNow() { return TableGroupsState{ChangedRows, RowBuilds}; }

void TableGroupsBack(TableGroupsState before)
{
    if (before.builds != RowBuilds) return;
    ChangedRows = before.changedRows;
    UpdateStale();
}

void CheckTableGroups(int on)
{
    TableGroupChecking = on;
    UpdateStale();
}

void ResetTableGroups()
{
    ChangedRows = ALL_ROWS;
    OpenRows = 0;
    TableGroupChecking = 0;
    TableGroupChecks = 0;
    TableGroupMismatches = 0;
    UpdateStale();
}
