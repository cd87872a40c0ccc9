// draw.h — repainting the window, the status line and the cursor.
#pragma once

#include "ids/ids.h"

enum { STATUS_TEXT_SIZE = 100, STATUS_LEFT = 10 };  // the status line's text starts STATUS_LEFT pixels in
// The status line's font (also the names' in the results): its height in pixels and weight, and the
// smallest height a text too long for the line is written at.
enum { STATUS_FONT_HEIGHT = 17, STATUS_FONT_WEIGHT = 700, STATUS_FONT_SMALLEST = 9 };
constexpr char STATUS_FONT_FACE[] = "Arial";
constexpr char PICTURE_FONT_FACE[] = "DejaVu Sans";  // the words on the about box's and the results' pictures

extern char StatusText[STATUS_TEXT_SIZE * 4];  // UTF-8: room for 100 characters of Swedish text
extern int CursorKind;

void DrawGame();
void PaintWindow();
void RefreshLayout();  // the layout loaded afresh for the settings, and the window repainted
void ShowStatus(int textId, int wait);
int StatusFont(const char *text);
// The text of the id with its middle at the middle of `width` from `left`, its top at y.
void WriteCentredText(int left, int y, int width, int textId, int font, int colour);  // FONT_STATUS, or FONT_STATUS_FITTED made small enough for the text
void ShowStatusAgain();  // the status line's text in the language now in use
void SetCursorShape(int kind);

void ResetDraw();  // the tables of this file at their program-start values
