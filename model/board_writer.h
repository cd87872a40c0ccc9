// board_writer.h — the one writer of the board's cells, which tells the table's group list of every change.
#pragma once

#include "model/game_state.h"
#include "model/table_groups.h"

// Inline, because every move of a tile and every change of racks writes cells.
inline void WriteBoardCell(int cell, int value)
{
    if (cell >= 1 && cell <= TABLE_CELLS) TableCellWritten(cell, BoardStorage[cell], value);
    BoardStorage[cell] = value;
}

void WriteBoardCells(int first, const int *values, int count);  // cells first..first+count-1
void ClearBoard();
// The whole game set to `value` (a position kept aside), its board written through the writer.
void AssignGame(const GameTables &value);  // the table, the shown rack and the stored racks empty

// The board at its program-start value: the guard cell 0, the table and the racks empty.
void ResetBoard();
