// pointer.h — the mouse: picking, dragging and dropping tiles, automatic placement, the board buttons.
#pragma once

extern int CtrlHeld;
extern int ShiftHeld;
extern int RightHeld;

void OnMouseButton(int flags, int x, int y);
void HandleClick(int y, int x);
void UpdateCursor(int y, int x);
int DropTarget(int x, int y);
