// mouse_script.h — a person's mouse for tests: presses, drags and double clicks at pixel positions,
// queued on the headless platform and handled by the main window's own procedure.
#pragma once

#include "platform/platform.h"

// NewFixture with the small layout loaded and a game under way, seat 0 (a person) on turn.
void NewMouseFixture();

int Cell(int row, int column);  // the table cell at row 0..7, column 1..23
bool StatusShows(int textId);    // the status line shows this text
Point CellCentre(int cell);
int Inside(const Rect &inner, const Rect &outer);  // inner lies wholly within outer
// Each of these queues its messages from a moment after the current virtual time and handles every
// message until nothing is left to come. `flags` adds MOUSE_CTRL or MOUSE_SHIFT.
void Click(int x, int y, int flags = 0);
void ClickCell(int cell, int flags = 0);
void RightClickCell(int cell, int flags = 0);
void DoubleClickCell(int cell, int flags = 0);
// Press at the first point, move there in steps of a few pixels, release at the second point.
void Drag(int fromX, int fromY, int toX, int toY, int flags = 0);
void DragCell(int from, int to, int flags = 0);
// Handles queued and scripted messages through the main window's procedure until none is left.
void RunMessages();
