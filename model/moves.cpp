// moves.cpp — the moves a player decides on, kept as data: applied to the tables at once, shown later.
#include "model/moves.h"

#include "ids/ids.h"
#include "model/board_writer.h"
#include "model/game_state.h"

#include <stdlib.h>
#include <string.h>

Move Moves[MOVE_LIST_SIZE];
int MoveCount;
int MovesStopped;
int GroupCursor;

// What the list's moves have overwritten since BeginMoves: each cell once, with the value it had then.
struct UndoLog {
    int cells[RACK_END];
    int old[RACK_END];
    unsigned char logged[RACK_END];
    int count;
};
static UndoLog BoardLog;  // board cells 1..272
static UndoLog MarkLog;   // play marks 0..192

static void Remember(UndoLog &log, int cell, int old)
{
    if (log.logged[cell]) return;
    log.logged[cell] = 1;
    log.old[cell] = old;
    log.cells[log.count++] = cell;
}

static void Forget(UndoLog &log)
{
    for (int i = 0; i < log.count; i++) log.logged[log.cells[i]] = 0;
    log.count = 0;
}

static void WriteCell(int cell, int value)
{
    Remember(BoardLog, cell, Board[cell]);
    WriteBoardCell(cell, value);
}

static void WriteMark(int cell, int mark)
{
    Remember(MarkLog, cell, PlayMarks[cell]);
    PlayMarks[cell] = mark;
}

void BeginMoves()
{
    MoveCount = 0;
    MovesStopped = 0;
    Forget(BoardLog);
    Forget(MarkLog);
}

void RewindMoves()
{
    for (int i = 0; i < BoardLog.count; i++) {
        int cell = BoardLog.cells[i];
        if (Board[cell] != BoardLog.old[cell]) WriteBoardCell(cell, BoardLog.old[cell]);
    }
    for (int i = 0; i < MarkLog.count; i++) PlayMarks[MarkLog.cells[i]] = MarkLog.old[MarkLog.cells[i]];
    Forget(BoardLog);
    Forget(MarkLog);
}

// Appends a move; a list that has filled up (which no game comes near) ends in a fatal stop instead,
// for which the last slot is kept, and the move is neither recorded nor made.
static int Append(int kind, int a, int b = 0, int c = 0, int d = 0, int e = 0)
{
    int room = kind == MOVE_STOP ? MOVE_LIST_SIZE : MOVE_LIST_SIZE - 1;
    if (MoveCount >= room) {
        if (MoveCount == MOVE_LIST_SIZE - 1) {
            Moves[MoveCount++] = Move{MOVE_STOP, TEXT_UNEXPECTED_ERROR, 0, 0, 0, 0};
            MovesStopped = TEXT_UNEXPECTED_ERROR;
        }
        return 0;
    }
    Moves[MoveCount++] = Move{kind, a, b, c, d, e};
    return 1;
}

// ---- What the moves change ---------------------------------------------------------------------

int CellChange(int cell, int value)
{
    if (cell >= 0 && cell < BOARD_CELLS && Board[cell] == value) return CELL_UNCHANGED;
    if (cell < 1 || cell >= RACK_END) return CELL_REFUSED;
    // A computer's hidden rack changes without being drawn.
    if (!Settings.ShowComputerTiles && cell >= SHOWN_RACK && CurrentIsComputer != 0) return CELL_HIDDEN;
    if (value == EMPTY_TABLE || value == EMPTY_RACK) return CELL_EMPTIED;
    if (value > HIGHEST_CELL_VALUE) return CELL_REFUSED;
    return CELL_TILE;
}

void ApplyCellWrite(int cell, int value)
{
    switch (CellChange(cell, value)) {
    case CELL_EMPTIED:
        if (value == EMPTY_TABLE && cell <= TABLE_CELLS) WriteMark(cell, 0);
        WriteCell(cell, value);
        break;
    case CELL_HIDDEN:
    case CELL_TILE: WriteCell(cell, value); break;
    default: break;
    }
}

int ApplyProtect(int first, int last, int on)
{
    int noneHighlighted = 1;
    for (int cell = first; cell <= last; cell++) {
        noneHighlighted &= Board[cell] >= 0;
        if ((Board[cell] > 0) == (on != 0)) WriteCell(cell, -Board[cell]);
    }
    return noneHighlighted;
}

// Each tile keeps its own mark wherever the row goes: every value and mark is read before any source
// cell is emptied, so a destination that overlaps the source cannot copy a mark that was not lifted.
int ReadShiftedRow(int first, int count, int fromRack, int *tiles, int *marks)
{
    if (count > MAX_SHIFTED_ROW) count = MAX_SHIFTED_ROW;
    for (int j = 0; j < count; j++) {
        tiles[j] = abs(Board[first + j]);
        marks[j] = fromRack ? 1 : (first + j <= TABLE_CELLS ? PlayMarks[first + j] : 0);
    }
    return count;
}

static void SetMark(int cell, int mark)
{
    if (cell >= 0 && cell < MARK_CELLS) WriteMark(cell, mark);
}

// ---- Emitting ----------------------------------------------------------------------------------

void EmitTile(int dst, int tile, int src, int emptyValue, int mark)
{
    if (!Append(MOVE_TILE, dst, tile, src, emptyValue, mark)) return;
    if (emptyValue != 0) ApplyCellWrite(src, emptyValue);
    ApplyCellWrite(dst, tile);
    SetMark(dst, mark);
}

void EmitShift(int first, int count, int fromRack, int dest)
{
    if (!Append(MOVE_SHIFT, first, count, fromRack, dest)) return;
    int tiles[MAX_SHIFTED_ROW], marks[MAX_SHIFTED_ROW];
    count = ReadShiftedRow(first, count, fromRack, tiles, marks);
    int empty = fromRack ? EMPTY_RACK : EMPTY_TABLE;
    for (int j = 0; j < count; j++) ApplyCellWrite(first + j, empty);
    for (int j = 0; j < count; j++)
        if (dest + j <= TABLE_CELLS) WriteMark(dest + j, marks[j]);
    for (int j = 0; j < count; j++) ApplyCellWrite(dest + j, tiles[j]);
    GroupCursor = dest + count - 1;
}

void EmitLift(int cell, int ticks)
{
    if (Append(MOVE_LIFT, cell, ticks)) ApplyCellWrite(cell, EMPTY_TABLE);
}

// A range freed right after it was protected, nothing having moved meanwhile, is as it was: the two
// moves cancel out (most searches under a protection find nothing to play).
void EmitProtect(int first, int last, int on)
{
    const Move *previous = MoveCount > 0 ? &Moves[MoveCount - 1] : nullptr;
    if (!on && previous && previous->kind == MOVE_PROTECT && previous->a == first && previous->b == last && previous->c && previous->d) {
        ApplyProtect(first, last, 0);
        MoveCount--;
        return;
    }
    if (!Append(MOVE_PROTECT, first, last, on)) return;
    // A range with no highlighted cell before it was protected is as it was once freed again.
    int noneHighlighted = ApplyProtect(first, last, on);
    Moves[MoveCount - 1].d = on && noneHighlighted;
}

void EmitStatus(int textId, int wait) { Append(MOVE_STATUS, textId, wait); }
void EmitPause(int ticks) { Append(MOVE_PAUSE, ticks); }
void EmitCursor(int shape) { Append(MOVE_CURSOR, shape); }
void EmitMessage(int textId, int icon) { Append(MOVE_MESSAGE, textId, icon); }
void EmitShowFaults() { Append(MOVE_SHOW_FAULTS, 0); }
void EmitGameStarted() { Append(MOVE_GAME_STARTED, 0); }

void EmitStop(int textId, int size)
{
    if (Append(MOVE_STOP, textId, size)) MovesStopped = textId;
}

void ResetMoves()
{
    MoveCount = 0;  // the moves beyond MoveCount are never read
    MovesStopped = 0;
    GroupCursor = 0;
    memset(&BoardLog, 0, sizeof BoardLog);
    memset(&MarkLog, 0, sizeof MarkLog);
}
