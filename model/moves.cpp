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

// The board and marks the list starts from: the table and the shown rack, the table's marks.
static int StartBoard[RACK_END];
static int StartMarks[MARK_CELLS];
// The cells the list's moves have written lie in TouchedFirst..TouchedLast (none when first > last).
static int TouchedFirst = RACK_END, TouchedLast;

void BeginMoves()
{
    MoveCount = 0;
    MovesStopped = 0;
    TouchedFirst = RACK_END;
    TouchedLast = 0;
    memcpy(StartBoard, Board, sizeof StartBoard);
    memcpy(StartMarks, PlayMarks, sizeof StartMarks);
}

void RewindMoves()
{
    if (MoveCount == 0) return;
    for (int cell = TouchedFirst; cell <= TouchedLast; cell++)
        if (Board[cell] != StartBoard[cell]) WriteBoardCell(cell, StartBoard[cell]);
    memcpy(PlayMarks, StartMarks, sizeof PlayMarks);
}

static void WriteTouched(int cell, int value)
{
    WriteBoardCell(cell, value);
    if (cell < TouchedFirst) TouchedFirst = cell;
    if (cell > TouchedLast) TouchedLast = cell;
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
        if (value == EMPTY_TABLE && cell <= TABLE_CELLS) PlayMarks[cell] = 0;
        WriteTouched(cell, value);
        break;
    case CELL_HIDDEN:
    case CELL_TILE: WriteTouched(cell, value); break;
    default: break;
    }
}

void ApplyProtect(int first, int last, int on)
{
    for (int cell = first; cell <= last; cell++)
        if ((Board[cell] > 0) == (on != 0)) WriteTouched(cell, -Board[cell]);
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
    if (cell >= 0 && cell < MARK_CELLS) PlayMarks[cell] = mark;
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
        if (dest + j <= TABLE_CELLS) PlayMarks[dest + j] = marks[j];
    for (int j = 0; j < count; j++) ApplyCellWrite(dest + j, tiles[j]);
    GroupCursor = dest + count - 1;
}

void EmitLift(int cell, int ticks)
{
    if (Append(MOVE_LIFT, cell, ticks)) ApplyCellWrite(cell, EMPTY_TABLE);
}

void EmitProtect(int first, int last, int on)
{
    if (Append(MOVE_PROTECT, first, last, on)) ApplyProtect(first, last, on);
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
    memset(Moves, 0, sizeof Moves);
    MoveCount = 0;
    MovesStopped = 0;
    GroupCursor = 0;
    memset(StartBoard, 0, sizeof StartBoard);
    memset(StartMarks, 0, sizeof StartMarks);
    TouchedFirst = RACK_END;
    TouchedLast = 0;
}
