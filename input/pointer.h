// pointer.h — the mouse: picking, dragging and dropping tiles, automatic placement, the board buttons.
#pragma once

// The right button was held at the last press.
extern int RightHeld;
// The first cell of what was still picked after the previous press; 0 when nothing was.
extern int LastGroupCell;

void OnMouseButton(int flags, int x, int y);
void HandleClick(int y, int x);
void UpdateCursor(int y, int x);
int DropTarget(int x, int y);
int PressedCell(int x, int y);      // the cell a press hits, 0 when none
int InSlot(int y, int x, int slot);  // inside the slot's rectangle, all four edges included

// Shared by the pointer's files.
void ClearOthersMarks();  // the marks of tiles the other seats laid (-1) become 0

void ResetPointer();  // the tables of this file at their program-start values
