// board_writer.cpp — writing runs of board cells, emptying the board, and its program-start value.
#include "model/board_writer.h"

void WriteBoardCells(int first, const int *values, int count)
{
    for (int i = 0; i < count; i++) WriteBoardCell(first + i, values[i]);
}

// The row-end cells too: a table whose row ends are not empty never checks.
void ClearBoard()
{
    for (int cell = 1; cell <= TABLE_CELLS; cell++) WriteBoardCell(cell, EMPTY_TABLE);
    for (int cell = SHOWN_RACK; cell < BOARD_CELLS; cell++) WriteBoardCell(cell, EMPTY_RACK);
}

void AssignGame(const GameTables &value)
{
    WriteBoardCells(0, value.Board, BOARD_CELLS);
    Game = value;
}

void ResetBoard()
{
    WriteBoardCell(0, 0);
    ClearBoard();
}
