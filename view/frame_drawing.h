// frame_drawing.h — the frames drawn inside a board cell, and the cell the keyboard cursor frames.
#pragma once

// The cell the keyboard cursor frames (1..272, never a row-end cell); 0 while the frame is hidden.
extern int KeyFrameCell;

void DrawKeyFrame(int cell);        // the keyboard cursor's frame over the cell
void DrawWarningFrame(int cell);    // the red frame of a refusal over the cell
void DrawFrameAfterCell(int slot);  // after a cell is drawn: the frame over it again, when it has one
void DrawKeyFrameOverBoard();       // after the whole board was painted
void ResetFrameDrawing();
