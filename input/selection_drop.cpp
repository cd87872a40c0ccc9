// selection_drop.cpp — placing the person's selection on the table: free cells, groups, joins, refusals.
//
// A press on a table cell picks a tile (or, with Ctrl, a row) up, or puts the picked tile or row down
// there: into empty cells when the row it lands in stays a group, onto a group it extends, or together
// with that group to free cells elsewhere. Every refusal beeps and leaves the board and the selection as
// they were. A tile moved on the table keeps its own mark; a tile from the rack gets the mark 1.
#include "input/selection_drop.h"

#include "ids/ids.h"
#include "model/board_writer.h"
#include "model/game_state.h"
#include "model/group_rules.h"
#include "model/moves.h"
#include "table/add_to_group.h"
#include "table/table_space.h"
#include "turns/game_phase.h"
#include "turns/move_player.h"
#include "view/cell_drawing.h"
#include "view/cells.h"
#include "view/displays.h"
#include "view/draw.h"
#include "view/messages.h"
#include "view/refusal.h"
#include "view/selection.h"
#include "view/sounds.h"

#include <stdlib.h>

enum {
    MAX_ROW = TABLE_COLUMNS,  // a picked row never holds more tiles than a shelf or a table row
};

// ---- Cells ------------------------------------------------------------------------------------------

static int IsEmptyCell(int cell) { return !HoldsTile(cell); }

// The number of a held tile; -1 for anything else, so that no empty cell matches a tile's number.
static int NumberAt(int cell) { return HoldsTile(cell) ? TileNumber(Board[cell]) : -1; }

static int Row(int cell) { return cell / TABLE_COLUMNS; }

static int FromRack(int cell) { return cell > TABLE_CELLS; }

// The mark a picked tile carries to its new table cell.
static int CarriedMark(int cell) { return FromRack(cell) ? 1 : PlayMarks[cell]; }

// ---- Shared operations ------------------------------------------------------------------------------

int DropFits(int a, int tile)
{
    int count = 0;
    int left = a - 1;
    while (left > 0 && Board[left] != EMPTY_TABLE && Board[left] >= 0) left--;
    for (int cell = left + 1; cell < a; cell++) Scratch[count++] = Board[cell];
    Scratch[count++] = abs(tile);
    for (int cell = a + 1; cell < SHOWN_RACK && Board[cell] != EMPTY_TABLE && Board[cell] >= 0; cell++)
        Scratch[count++] = Board[cell];
    return ValidateGroup(Scratch, count);
}

int FindRoomForSelection(int tile, int size, int isSet)
{
    int place = FindFreeCells(tile, size, isSet, -1);
    return place ? place : FindEmptyStretch(size, 1);
}

void FinishTableDrop()
{
    PlaySound(SOUND_LAY);
    if (Selection > TABLE_CELLS) UpdateDrawIcon(1);
    EvaluateOpening();
    Selection = 0;
    ShowStatus(TEXT_YOUR_TURN, 0);
    SetCursorShape(CURSOR_READY);
}

// ---- Nothing picked: pick up ------------------------------------------------------------------------

static void PickOnTable(int a)
{
    if (Board[a] == EMPTY_TABLE) return;
    if (!CurrentHasOpened && PlayMarks[a] == 0) {
        Beep();
        ShowStatus(TEXT_OPEN_FIRST, 1);
        return;
    }
    SetCursorShape(CURSOR_READY);
    int toggled = 1;
    if (!CtrlHeld) {
        Selection = a;
        ToggleSelect(a);
    } else if (!ShiftHeld) {
        Selection = -a;
        toggled = 0;
        for (int cell = a; cell < SHOWN_RACK && Board[cell] != EMPTY_TABLE; cell++, toggled++) ToggleSelect(cell);
    } else {
        toggled = 0;
        int cell = a;
        for (; cell > 0 && Board[cell] != EMPTY_TABLE; cell--, toggled++) ToggleSelect(cell);
        Selection = -(cell + 1);
    }
    if (toggled == 1) Selection = a;
    PlaySound(SOUND_SELECT);
}

// ---- One tile picked ----------------------------------------------------------------------------------

static void PutTileOnTable(int a)
{
    int src = Selection;
    int tile = CellCode(src);
    if (Board[a] == EMPTY_TABLE) {
        if (DropFits(a, tile) < 1) {
            RefuseWithText(TEXT_TILE_DOES_NOT_FIT);
            return;
        }
        int mark = CarriedMark(src);
        SetCell(a, tile, 0);
        PlayMarks[a] = mark;
        SetCell(src, FromRack(src) ? EMPTY_RACK : EMPTY_TABLE, 0);
        FinishTableDrop();
    } else if (a == src) {
        Selection = 0;
        PlaySound(SOUND_LAY);
        ToggleSelect(a);
        ShowStatus(TEXT_YOUR_TURN, 0);
        SetCursorShape(CURSOR_READY);
    } else if (!CurrentHasOpened && PlayMarks[a] == 0) {
        RefuseWithText(TEXT_OPEN_FIRST);
    } else {
        // A player's drop never ends the game: where the group would find no room, it is refused.
        BeginMoves();
        int added = AddTileToGroup(Selection, a, 1);
        PlayMoves();
        if (added >= 1) {
            FinishTableDrop();
        } else if (added == 0) {
            RefuseWithText(TEXT_TILE_DOES_NOT_FIT);
        } else {
            Beep();
            NoRoomMessage(-added);
        }
    }
}

// ---- A row picked -------------------------------------------------------------------------------------

struct PickedRow {
    int src, n;
    int codes[MAX_ROW];
    int marks[MAX_ROW];
};

static PickedRow ReadPickedRow()
{
    PickedRow row;
    row.src = -Selection;
    row.n = PickedRunLength(row.src);
    if (row.n > MAX_ROW) row.n = MAX_ROW;
    for (int k = 0; k < row.n; k++) {
        row.codes[k] = CellCode(row.src + k);
        row.marks[k] = CarriedMark(row.src + k);
    }
    return row;
}

// Empties the row's cells and writes its tiles, with their marks, from d on.
static void MoveRowTo(const PickedRow *row, int d)
{
    int empty = FromRack(row->src) ? EMPTY_RACK : EMPTY_TABLE;
    for (int k = 0; k < row->n; k++) SetCell(row->src + k, empty, 0);
    for (int k = 0; k < row->n; k++) {
        SetCell(d + k, row->codes[k], 0);
        PlayMarks[d + k] = row->marks[k];
    }
}

// Whether the row can go straight into the cells from a on, by the tiles around them.
static int DirectDropFits(const PickedRow *row, int a)
{
    int n = row->n;
    int first = row->codes[0], last = row->codes[n - 1];
    int fits = 1;
    for (int k = 0; k < n; k++)
        if (HoldsTile(a + k)) fits = 0;
    if (a + n <= TABLE_CELLS && HoldsTile(a + n)) {
        int x = CellCode(a + n);
        if (!(x == last + 1 && TileNumber(x) != NumberAt(a + n + 1) &&
              TileNumber(last) != TileNumber(row->codes[1])))
            fits = 0;
    }
    if (HoldsTile(a - 1)) {
        int y = CellCode(a - 1);
        if (!(y == first - 1 && TileNumber(y) != NumberAt(a - 2) &&
              TileNumber(first) != TileNumber(row->codes[1])))
            fits = 0;
    }
    if (a == row->src) fits = 1;
    return fits;
}

enum { JOIN_BEFORE, JOIN_AFTER };

struct Join {
    int side;
    int target;
    int groupFirst;   // after: the first cell of the group ending at target
    int groupLength;  // the tiles of the group that moves along when there is no room beside it
    int total;        // the tiles of the joined group
};

static int GroupStartLeftOf(int cell)
{
    while (HoldsTile(cell - 1)) cell--;
    return cell;
}

static int GroupLengthFrom(int cell)
{
    int n = 0;
    while (cell + n < SHOWN_RACK && HoldsTile(cell + n)) n++;
    return n;
}

// Chooses the group the row joins and checks that together they make a group; 0 when refused.
static int ChooseJoin(const PickedRow *row, int a, Join *join)
{
    if (IsEmptyCell(a)) {
        join->side = IsEmptyCell(a - 1) ? JOIN_BEFORE : JOIN_AFTER;
        join->target = join->side == JOIN_BEFORE ? a : a - 1;
    } else {
        int s = GroupStartLeftOf(a);
        join->side = row->codes[0] < CellCode(s) ? JOIN_BEFORE : JOIN_AFTER;
        join->target = join->side == JOIN_BEFORE ? s : a + GroupLengthFrom(a) - 1;
    }

    int count = 0, t = join->target;
    if (join->side == JOIN_AFTER) {
        join->groupFirst = GroupStartLeftOf(t);
        join->groupLength = t - join->groupFirst + 1;
        for (int cell = join->groupFirst; cell <= t; cell++) Scratch[count++] = CellCode(cell);
        for (int k = 0; k < row->n; k++) Scratch[count++] = row->codes[k];
    } else {
        int from = t;
        if (IsEmptyCell(t)) {
            for (int k = 0; k < row->n; k++)
                if (HoldsTile(t + k)) return 0;
            from = t + row->n;
        }
        join->groupFirst = from;
        join->groupLength = GroupLengthFrom(from);
        for (int k = 0; k < row->n; k++) Scratch[count++] = row->codes[k];
        for (int k = 0; k < join->groupLength; k++) Scratch[count++] = CellCode(from + k);
    }
    if (ValidateGroup(Scratch, count) < 1) return 0;
    join->total = count;
    return 1;
}

// The first cell of the row's place right beside the joined group, or 0 when there is no room there.
static int RoomBesideGroup(const PickedRow *row, const Join *join)
{
    int n = row->n, t = join->target;
    if (join->side == JOIN_AFTER) {
        for (int k = 1; k <= n; k++)
            if (HoldsTile(t + k)) return 0;
        if (t + n > TABLE_CELLS || Row(t + n) != Row(t)) return 0;
        int x = t + n + 1;
        if (x < SHOWN_RACK && HoldsTile(x)) {
            if (TableColumn(x) == 23) return 0;
            if (!(HoldsTile(x + 1) && CellCode(x + 1) == CellCode(x) + 1 && CellCode(x) == row->codes[n - 1] + 1)) return 0;
        }
        return t + 1;
    }
    if (IsEmptyCell(t)) {
        if (HoldsTile(t - 1)) return 0;
        for (int k = 0; k < n; k++)
            if (HoldsTile(t + k)) return 0;
        if (Row(t) != Row(t + n - 1)) return 0;
        return t;
    }
    if (t - n - 1 < 0) return 0;
    for (int k = 1; k <= n; k++)
        if (HoldsTile(t - k)) return 0;
    int w = t - n - 1;
    if (HoldsTile(w)) {
        if (TableColumn(w) == 1) return 0;
        if (!(HoldsTile(w - 1) && CellCode(w) == CellCode(w - 1) + 1 && CellCode(w) == row->codes[0] - 1)) return 0;
    }
    if (Row(t - n) != Row(t) || IsSeparator(t - n)) return 0;
    return t - n;
}

// The joined group's first three codes tell a set from a run (a set has at most four tiles).
static int JoinedGroupIsSet(const PickedRow *row, const Join *join)
{
    if (join->total > 4) return 0;
    int codes[MAX_ROW * 2], n = 0;
    if (join->side == JOIN_AFTER)
        for (int i = 0; i < join->groupLength; i++) codes[n++] = CellCode(join->groupFirst + i);
    for (int i = 0; i < row->n; i++) codes[n++] = row->codes[i];
    if (join->side != JOIN_AFTER)
        for (int i = 0; i < join->groupLength; i++) codes[n++] = CellCode(join->groupFirst + i);
    return n >= 3 && IsSetTriple(codes[0], codes[1], codes[2]);
}

// Moves the joined group and the row together to free cells elsewhere; 0 when the table has no room.
static int MoveJoinedGroup(const PickedRow *row, const Join *join)
{
    int key = join->side == JOIN_AFTER ? CellCode(join->groupFirst) : row->codes[0];
    int p = FindRoomForSelection(key, join->total + 2, JoinedGroupIsSet(row, join));
    if (p == 0) {
        Beep();
        NoRoomMessage(join->total + 2);
        return 0;
    }
    int fromRack = FromRack(row->src);
    BeginMoves();
    if (join->side == JOIN_AFTER) {
        EmitShift(join->groupFirst, join->groupLength, 0, p);
        EmitShift(row->src, row->n, fromRack, GroupCursor + 1);
    } else {
        EmitShift(row->src, row->n, fromRack, p);
        EmitShift(join->groupFirst, join->groupLength, 0, GroupCursor + 1);
    }
    PlayMoves();
    return 1;
}

static void PutRowOnTable(int a)
{
    PickedRow row = ReadPickedRow();
    int n = row.n;
    if (n < 2) {  // a row is at least two tiles; anything else is not a selection to drop
        RefuseAt(a);
        return;
    }
    if (IsEmptyCell(a) && a + n > TABLE_CELLS) {
        RefuseWithText(TEXT_TILES_DO_NOT_FIT);
        return;
    }
    if (DirectDropFits(&row, a)) {
        if (Row(a) != Row(a + n - 1)) {
            RefuseWithText(TEXT_TILES_DO_NOT_FIT);
            return;
        }
        MoveRowTo(&row, a);
    } else {
        Join join;
        if (!ChooseJoin(&row, a, &join)) {
            RefuseWithText(TEXT_TILES_DO_NOT_FIT);
            return;
        }
        int d = RoomBesideGroup(&row, &join);
        if (d) {
            MoveRowTo(&row, d);
        } else if (join.side == JOIN_BEFORE && IsEmptyCell(join.target)) {
            RefuseWithText(TEXT_TILES_DO_NOT_FIT);
            return;
        } else if (!MoveJoinedGroup(&row, &join)) {
            return;
        }
    }
    Selection = row.src;
    FinishTableDrop();
}

// ---- TableClick ---------------------------------------------------------------------------------------

void TableClick(int cell)
{
    if (cell < 1 || cell > TABLE_CELLS) return;
    WriteBoardCell(0, EMPTY_TABLE);
    if (Selection == 0) {
        PickOnTable(cell);
    } else if (Selection > 0) {
        PutTileOnTable(cell);
    } else {
        PutRowOnTable(cell);
    }
}
