// cell_frames.h — frames drawn over a board cell: the keyboard cursor, and the flash of a refused cell.
#pragma once

// The cell the keyboard cursor frames (1..272, never a row-end cell); 0 while the frame is hidden.
extern int KeyFrameCell;

void ShowKeyFrame(int cell);  // moves the frame to the cell and shows it
void HideKeyFrame();          // takes the frame off; the cell shows what it holds
void DrawFrameAfterCell(int slot);  // after a cell is drawn: the frame over it again, when it has one
void DrawKeyFrameOverBoard();       // after the whole board was painted
void RedrawBoardCell(int cell);     // the cell as its value shows it: empty, a tile, a highlighted tile
void FlashCellFrame(int cell, int ticks);  // a warning frame over the cell for `ticks`, then taken off
void ResetCellFrames();
