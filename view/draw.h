// draw.h — drawing cells and the status line, the cursor, and the animated flights of tiles.
#pragma once

#include "ids/ids.h"

enum { STATUS_TEXT_SIZE = 100, STATUS_LEFT = 10 };  // the status line's text starts STATUS_LEFT pixels in

extern char StatusText[STATUS_TEXT_SIZE * 4];  // UTF-8: room for 100 characters of Swedish text
extern int CursorKind;

void DrawCell(int sprite, int slot);
void FillSlot(int slot);
void PutCell(int cell, int value);
void ToggleSelect(int cell);
void DrawGame();
void PaintWindow();
void RefreshLayout();  // the layout loaded afresh for the settings, and the window repainted
void ShowStatus(int textId, int wait);
void ShowStatusAgain();  // the status line's text in the language now in use
void SetCursorShape(int kind);
void MoveTile(int dst, int tile, int src, int emptyValue);
void ShiftGroup(int first, int count, int fromRack, int dest);  // the row lands from cell `dest` on

void ResetDraw();  // the tables of this file at their program-start values
