// pointer.h — the mouse: picking, dragging and dropping tiles, automatic placement, the board buttons.
#pragma once

#include "platform/platform.h"  // Point

// The right button was held at the last press.
extern int RightHeld;

void OnMouseButton(int flags, Point p);
void HandleClick(Point p);
void UpdateCursor(Point p);
int DropTarget(Point p);
int PressedCell(Point p);  // the cell a press hits, 0 when none

void ResetPointer();  // the tables of this file at their program-start values
