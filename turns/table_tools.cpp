// table_tools.cpp — the rack and table tools: sorting the rack, tidying the table, the selection, rack presses.
#include "turns/table_tools.h"

#include "ids/ids.h"
#include "model/board_writer.h"
#include "model/game_state.h"
#include "model/group_rules.h"
#include "model/table_groups.h"
#include "view/cell_drawing.h"
#include "view/cells.h"
#include "view/displays.h"
#include "view/draw.h"
#include "view/layout.h"
#include "view/refusal.h"
#include "view/selection.h"
#include "view/sounds.h"

#include <stdlib.h>
#include <string.h>

enum {
    RACK_LAST = RACK_END - 1,  // 272
};

// ---- Shared small rules -----------------------------------------------------------------------------

static int IsRackCell(int cell) { return cell >= SHOWN_RACK && cell <= RACK_LAST; }

static int ShelfStart(int cell) { return SHOWN_RACK + (cell - SHOWN_RACK) / RACK_SHELF * RACK_SHELF; }

static int EmptyValueOf(int cell) { return cell > TABLE_CELLS ? EMPTY_RACK : EMPTY_TABLE; }

static void EndMove()
{
    PlaySound(SOUND_LAY);
    Selection = 0;
    SetCursorShape(CURSOR_READY);
}

// ---- SortRack ---------------------------------------------------------------------------------------

// Takes the shown rack's tiles into Scratch in ascending code order, emptying the rack; returns their count.
static int LiftRackSorted()
{
    int count = 0;
    for (int cell = SHOWN_RACK; cell <= RACK_LAST; cell++)
        if (Board[cell] != EMPTY_RACK) Scratch[count++] = abs(Board[cell]);
    SortTiles(Scratch, count);
    for (int cell = SHOWN_RACK; cell <= RACK_LAST; cell++) PutCell(cell, EMPTY_RACK);
    return count;
}

static int FirstEmptyRackCell(int from)
{
    for (int cell = from; cell <= RACK_LAST; cell++)
        if (Board[cell] == EMPTY_RACK) return cell;
    return 0;
}

// Each colour owns a shelf and each number its column; second copies go after column 14 of the shelf.
// Returns how many of the sorted tiles were placed; the rest are left for the rack's end.
static int PlaceByColour(int count)
{
    for (int i = 0; i < count; i++) {
        int tile = Scratch[i];
        if (tile == JOKER) return i;
        int home = SHOWN_RACK - 1 + RACK_SHELF * TileColour(tile) + TileNumber(tile);
        int cell = Board[home] == EMPTY_RACK ? home : FirstEmptyRackCell(home - TileNumber(tile) + 14);
        if (cell == 0) return i;
        PutCell(cell, tile);
    }
    return count;
}

// The cell after the gap that follows a number: the next shelf's first cell from columns 18 and 19.
static int AfterGap(int pos)
{
    int column = (pos - (SHOWN_RACK - 1)) % RACK_SHELF;
    if (column == 18 || column == 19) return ShelfStart(pos) + RACK_SHELF;
    return pos + 1;
}

// Numbers in order, colours in order within a number, second copies right after the first copies, one
// empty cell after every number. A placed tile is cleared to 0 in Scratch; the rest wait for the rack's end.
static void PlaceByNumber(int count)
{
    int pos = SHOWN_RACK;
    for (int number = 1; number <= 13 && pos <= RACK_LAST; number++) {
        for (int pass = 0; pass < 2; pass++) {
            int previous = 0;
            for (int i = 0; i < count && pos <= RACK_LAST; i++) {
                int tile = Scratch[i];
                if (tile == 0 || tile == JOKER || TileNumber(tile) != number) continue;
                int secondCopy = tile == previous;
                previous = tile;
                if (pass == 0 && secondCopy) continue;  // held back for the second pass
                PutCell(pos++, tile);
                Scratch[i] = 0;
            }
        }
        if (pos <= RACK_LAST) pos = AfterGap(pos);
    }
}

// Every tile not yet placed goes into the last empty cell of the rack, then the one before, and so on.
static void PlaceFromEnd(int first, int count)
{
    int cell = RACK_LAST;
    for (int i = first; i < count; i++) {
        if (Scratch[i] == 0) continue;
        while (cell >= SHOWN_RACK && Board[cell] != EMPTY_RACK) cell--;
        if (cell < SHOWN_RACK) return;  // cannot happen: the rack held these tiles a moment ago
        PutCell(cell, Scratch[i]);
    }
}

void SortRack(int byNumber)
{
    int count = LiftRackSorted();
    if (byNumber) {
        PlaceByNumber(count);
        PlaceFromEnd(0, count);
    } else {
        PlaceFromEnd(PlaceByColour(count), count);
    }
}

// ---- TidyTable --------------------------------------------------------------------------------------
//
// The groups are sorted by a key (runs by their first tile's code, sets by 100 + their number) and laid
// out anew in a table of their own: runs in their colour's two rows at the columns of their numbers, low
// sets at the right edge, high sets in the middle, the rest wherever they fit. The new table replaces the
// old one only when every group found its place without overlapping another or a row-end cell and the
// result is a valid table; otherwise the table stays exactly as it was.

enum {
    TIDY_MAX_GROUPS = 96,  // a table of 192 cells holds at most 96 groups with their separators
    SET_KEY = 100,
    HIGH_SET_KEY = 108,
};

struct TidyGroup { int first, length, key; };

static TidyGroup Groups[TIDY_MAX_GROUPS];
static int GroupCount;
static int NewTable[MARK_CELLS];
static int NewMarks[MARK_CELLS];
static int LayoutFailed;

static int TidyKey(int first, int kind)
{
    if (kind == 1) {
        for (int i = 0; i < 3; i++)
            if (abs(Board[first + i]) != JOKER) return abs(Board[first + i]) - i;
        return 0;
    }
    for (int i = 0; i < 3; i++)
        if (abs(Board[first + i]) != JOKER) return SET_KEY + TileNumber(abs(Board[first + i]));
    return SET_KEY;
}

// Collects the table's groups with their keys; returns 0 when there are more than the list holds.
static int CollectGroups()
{
    GroupCount = 0;
    int start = 1, end = 0;
    for (;;) {
        int kind = NextTableGroup(&start, &end);
        if (start == 0) return 1;
        if (GroupCount == TIDY_MAX_GROUPS) return 0;
        Groups[GroupCount++] = TidyGroup{start, end - start + 1, TidyKey(start, kind)};
        start = end + 1;
    }
}

static void SortGroups()
{
    for (int i = 0; i < GroupCount; i++) {
        int smallest = i;
        for (int j = i + 1; j < GroupCount; j++)
            if (Groups[j].key < Groups[smallest].key) smallest = j;
        TidyGroup g = Groups[i];
        Groups[i] = Groups[smallest];
        Groups[smallest] = g;
    }
}

static int CellAt(int row, int column) { return TABLE_COLUMNS * row + column; }

// A cell of the new table that holds nothing. Cell 0 (left of the first row) is free; the cells past the
// table are the rack's and never free.
static int NewFree(int cell)
{
    if (cell <= 0) return 1;
    return cell <= TABLE_CELLS && NewTable[cell] == EMPTY_TABLE;
}

static int NewHolds(int cell) { return !NewFree(cell); }

// Copies the group into the new table from p on. A group that would overlap a tile, reach a row-end
// cell or leave the table spoils the whole layout.
static void Place(const TidyGroup *g, int p)
{
    for (int i = 0; i < g->length; i++) {
        int cell = p + i;
        if (cell < 1 || cell > TABLE_CELLS || IsSeparator(cell) || NewTable[cell] != EMPTY_TABLE) {
            LayoutFailed = 1;
            return;
        }
    }
    for (int i = 0; i < g->length; i++) {
        NewTable[p + i] = abs(Board[g->first + i]);
        NewMarks[p + i] = PlayMarks[g->first + i];
    }
}

// A run in its colour's rows at its first number's column; a taken place is searched rightward.
static void PlaceRun(const TidyGroup *g)
{
    int colour = g->key / 14, number = g->key % 14;
    if (colour > 3 || number < 1) {
        LayoutFailed = 1;
        return;
    }
    int p = CellAt(2 * colour, number);
    if (NewHolds(p)) p = CellAt(2 * colour + 1, number);
    if (NewHolds(p)) {
        int column = number;
        while (column < TABLE_COLUMNS && NewHolds(CellAt(2 * colour, column)) &&
               NewHolds(CellAt(2 * colour + 1, column)))
            column++;
        int row = NewFree(CellAt(2 * colour, column)) ? 2 * colour : 2 * colour + 1;
        p = CellAt(row, column) + 1;
    }
    // Right after a run it continues, the two join; after any other tile a gap is left.
    int before = p - 1;
    if (NewHolds(before) && NewTable[before] + 1 != abs(Board[g->first])) p++;
    Place(g, p);
}

static int TileNumberOfGroup(const TidyGroup *g) { return g->key - SET_KEY; }

// Sets of 1..7 at the right edge of row number - 1 and below; returns the index of the first group left.
static int PlaceLowSets(int i)
{
    int col = 20;
    while (i < GroupCount && Groups[i].key < HIGH_SET_KEY) {
        const TidyGroup *g = &Groups[i++];
        int target = CellAt(TileNumberOfGroup(g) - 1, 20);
        if (target > col) col = target;
        Place(g, col + (g->length == 3 ? 1 : 0));
        col += TABLE_COLUMNS;
        if (col > SHOWN_RACK) break;
    }
    return i;
}

enum { ROOM_AFTER_ONLY, ROOM_WIDE, ROOM_NARROW };

// Whether the group fits at p by the cells the layout step looks at.
static int LooksFree(const TidyGroup *g, int p, int rule)
{
    if (NewHolds(p + g->length)) return 0;
    if (rule == ROOM_AFTER_ONLY) return 1;
    if (rule == ROOM_WIDE && NewHolds(p - 1)) return 0;
    return NewFree(p) && NewFree(p + 1) && NewFree(p + 2);
}

// One column-stepping layout pass from cell `start` down the rows; returns the index of the first group
// left for the next pass. With `byNumber` a high set starts at the row of its number.
static int PlaceDownColumn(int i, int start, int byNumber, int rule)
{
    int col = start;
    while (i < GroupCount) {
        const TidyGroup *g = &Groups[i];
        if (byNumber) {
            int target = CellAt(TileNumberOfGroup(g) - 8, start);
            if (target > col) col = target;
        }
        for (;;) {
            int p = col + (NewHolds(col - 1) ? 1 : 0);
            if (LooksFree(g, p, rule)) break;
            col += TABLE_COLUMNS;
            if (col > SHOWN_RACK) return i;
        }
        Place(g, col + (NewHolds(col - 1) ? 1 : 0));
        i++;
        col += TABLE_COLUMNS;
        if (col > TABLE_CELLS) return i;
    }
    return i;
}

// The first stretch of length + 2 free cells from `from`; the search skips from column 18 to the row's
// end cell. Returns its first cell, or 0.
static int FreeStretch(int from, int length)
{
    int s = from;
    while (s <= TABLE_CELLS) {
        int free = 1;
        for (int k = 0; k < length + 2 && free; k++) free = NewFree(s + k);
        if (free) return s;
        int column = (s - 1) % TABLE_COLUMNS + 1;
        s = column == 18 ? s + (TABLE_COLUMNS - 18) : s + 1;
    }
    return 0;
}

static void PlaceInStretches(int i)
{
    int from = 1;
    for (; i < GroupCount && !LayoutFailed; i++) {
        int s = FreeStretch(from, Groups[i].length);
        if (s == 0) {
            LayoutFailed = 1;
            return;
        }
        Place(&Groups[i], s + 1);
        from = s + 1;
    }
}

static void BuildTidyLayout()
{
    for (int cell = 0; cell <= TABLE_CELLS; cell++) {
        NewTable[cell] = EMPTY_TABLE;
        NewMarks[cell] = 0;
    }
    LayoutFailed = 0;
    int i = 0;
    while (i < GroupCount && Groups[i].key < SET_KEY) PlaceRun(&Groups[i++]);
    i = PlaceLowSets(i);
    i = PlaceDownColumn(i, 15, 1, ROOM_AFTER_ONLY);
    i = PlaceDownColumn(i, 10, 0, ROOM_WIDE);
    i = PlaceDownColumn(i, 1, 0, ROOM_NARROW);
    PlaceInStretches(i);
}

// Puts the new layout on the board when it is a valid table; otherwise the board keeps its own.
static int AdoptLayoutIfValid()
{
    static int oldTable[MARK_CELLS], oldMarks[MARK_CELLS];
    memcpy(oldTable, Board, sizeof oldTable);
    memcpy(oldMarks, PlayMarks, sizeof oldMarks);
    WriteBoardCells(1, NewTable + 1, TABLE_CELLS);
    memcpy(PlayMarks + 1, NewMarks + 1, TABLE_CELLS * sizeof(int));
    if (TableAllValid()) return 1;
    WriteBoardCells(0, oldTable, MARK_CELLS);
    memcpy(PlayMarks, oldMarks, sizeof oldMarks);
    return 0;
}

void TidyTable()
{
    if (!CollectGroups() || GroupCount < 2) return;
    SortGroups();
    BuildTidyLayout();
    if (LayoutFailed || !AdoptLayoutIfValid()) {
        RefuseAt(SLOT_STATUS);  // this table cannot be tidied; it stays as it was
        return;
    }
    InvalidateBoard(0);
}

// ---- RackClick --------------------------------------------------------------------------------------

// A selected row put down at `cell` onward on the rack.
static void PutRowOnRack(int cell)
{
    int first = -Selection;
    int n = PickedRunLength(first);
    for (int k = 0; k < n; k++) {
        int target = cell + k;
        if (target > RACK_LAST || (Board[target] > 0 && Board[target] != EMPTY_RACK)) {
            RefuseAt(target > RACK_LAST ? cell : target);
            return;
        }
    }
    if (first <= TABLE_CELLS) {
        for (int k = 0; k < n; k++)
            if (PlayMarks[first + k] == 0) {
                Beep();
                ShowStatus(TEXT_ROW_NOT_YOURS, 2);
                for (int j = 0; j < n; j++) ToggleSelect(first + j);
                Selection = 0;
                SetCursorShape(CURSOR_READY);
                return;
            }
    }
    int tiles[RACK_CELLS];
    for (int k = 0; k < n; k++) tiles[k] = abs(Board[first + k]);
    for (int k = 0; k < n; k++) SetCell(first + k, EmptyValueOf(first), 0);
    for (int k = 0; k < n; k++) SetCell(cell + k, tiles[k], 0);
    UpdateDrawIcon(0);
    ShowStatus(TEXT_YOUR_TURN, 0);
    EndMove();
}

// The tiles from `cell` rightward to an empty cell or the shelf's end, as long as they make a group.
static int PickRowRightward(int cell)
{
    int shelfEnd = ShelfStart(cell) + RACK_SHELF - 1;
    int count = 0;
    for (int c = cell; c <= shelfEnd && Board[c] != EMPTY_RACK; c++) Scratch[count++] = abs(Board[c]);
    int n = ValidateGroup(Scratch, count);
    if (n < 0) n = ~n;
    for (int k = 0; k < n; k++) ToggleSelect(cell + k);
    Selection = -cell;
    return n;
}

// The longest stretch ending at `cell` and reaching left that still makes a group.
static int PickRowLeftward(int cell)
{
    int shelfStart = ShelfStart(cell);
    int n = 1;
    for (;;) {
        int left = cell - n;
        if (left < shelfStart || Board[left] == EMPTY_RACK) break;
        for (int k = 0; k <= n; k++) Scratch[k] = abs(Board[left + k]);
        if (ValidateGroup(Scratch, n + 1) < 1) break;
        n++;
    }
    for (int k = 0; k < n; k++) ToggleSelect(cell - k);
    Selection = -(cell - n + 1);
    return n;
}

static void PickOnRack(int cell)
{
    if (Board[cell] == EMPTY_RACK) {
        RefuseAt(cell);
        return;
    }
    SetCursorShape(CURSOR_READY);
    int n = 1;
    if (!CtrlHeld) {
        Selection = cell;
        ToggleSelect(cell);
    } else if (!ShiftHeld) {
        n = PickRowRightward(cell);
    } else {
        n = PickRowLeftward(cell);
    }
    if (n == 1) Selection = cell;
    PlaySound(SOUND_SELECT);
}

// One tile is selected: put it down here, or deselect it when it is pressed again.
static void PutTileOnRack(int cell)
{
    int source = Selection;
    if (cell == source) {
        ToggleSelect(source);
        ShowStatus(TEXT_YOUR_TURN, 0);
    } else if (source <= TABLE_CELLS && PlayMarks[source] == 0) {
        Beep();
        ShowStatus(TEXT_TILE_NOT_YOURS, 2);
        ToggleSelect(source);
    } else {
        if (Board[cell] != EMPTY_RACK) {
            RefuseAt(cell);
            return;
        }
        int tile = abs(Board[source]);
        SetCell(source, EmptyValueOf(source), 0);
        SetCell(cell, tile, 0);
        UpdateDrawIcon(0);
        ShowStatus(TEXT_YOUR_TURN, 0);
    }
    EndMove();
}

void RackClick(int cell)
{
    if (!IsRackCell(cell)) return;
    if (Selection < 0) {
        PutRowOnRack(cell);
    } else if (Selection == 0) {
        PickOnRack(cell);
    } else {
        PutTileOnRack(cell);
    }
}

void ResetTableTools()
{
    memset(Groups, 0, sizeof Groups);
    GroupCount = 0;
    memset(NewTable, 0, sizeof NewTable);
    memset(NewMarks, 0, sizeof NewMarks);
    LayoutFailed = 0;
}
