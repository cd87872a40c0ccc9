// draw.h — drawing cells and the status line, the cursor, and the animated flights of tiles.
#pragma once

enum { STATUS_TEXT_SIZE = 100, STATUS_LEFT = 10 };  // the status line's text starts STATUS_LEFT pixels in
enum { CURSOR_BUSY = 0, CURSOR_READY = 1, CURSOR_HOLDING = 2, CURSOR_TARGET = 3 };

extern char StatusText[STATUS_TEXT_SIZE * 4];  // UTF-8: room for 100 characters of Swedish text
extern int CursorKind;
extern int GroupCursor;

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
void ShiftGroup(int first, int count, int fromRack, int offset);

void ResetDraw();  // the tables of this file at their program-start values
