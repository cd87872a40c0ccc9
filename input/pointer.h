// pointer.h — the mouse: picking, dragging and dropping tiles, automatic placement, the board buttons.
#pragma once

// The right button was held at the last press.
extern int RightHeld;

void OnMouseButton(int flags, int x, int y);
void HandleClick(int y, int x);
void UpdateCursor(int y, int x);
int DropTarget(int x, int y);
int PressedCell(int x, int y);      // the cell a press hits, 0 when none

void ResetPointer();  // the tables of this file at their program-start values
