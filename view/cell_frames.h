// cell_frames.h — the keyboard cursor moved, shown and hidden, and the flash of a refused cell.
#pragma once

#include "view/frame_drawing.h"  // KeyFrameCell

void ShowKeyFrame(int cell);  // moves the frame to the cell and shows it
void HideKeyFrame();          // takes the frame off; the cell shows what it holds
void RedrawBoardCell(int cell);     // the cell as its value shows it: empty, a tile, a highlighted tile
void FlashCellFrame(int cell, int ticks);  // a warning frame over the cell for `ticks`, then taken off
