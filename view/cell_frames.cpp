// cell_frames.cpp — the keyboard cursor moved, shown and hidden, and the flash of a refused cell.
#include "view/cell_frames.h"

#include "model/game_state.h"
#include "view/cell_drawing.h"
#include "view/frame_drawing.h"
#include "view/waits.h"

static int IsBoardCell(int cell) { return cell >= 1 && cell < RACK_END && !(cell <= TABLE_CELLS && IsSeparator(cell)); }

void RedrawBoardCell(int cell)
{
    if (!IsBoardCell(cell)) return;
    int value = Board[cell];
    DrawCell(value < 0 ? SELECTED_OFFSET - value : value, cell);
}

void ShowKeyFrame(int cell)
{
    if (!IsBoardCell(cell)) return;
    int old = KeyFrameCell;
    KeyFrameCell = cell;
    if (old != 0 && old != cell) RedrawBoardCell(old);
    DrawKeyFrame(cell);
}

void HideKeyFrame()
{
    int old = KeyFrameCell;
    KeyFrameCell = 0;
    if (old != 0) RedrawBoardCell(old);
}

void FlashCellFrame(int cell, int ticks)
{
    if (!IsBoardCell(cell)) return;
    DrawWarningFrame(cell);
    Pause(ticks);
    RedrawBoardCell(cell);  // the keyboard cursor's frame comes back with it
}
