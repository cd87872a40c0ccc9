// Placeholders for view/draw.h until its operations are built; delete an entry when you build it.
#include "view/draw.h"

char StatusText[STATUS_TEXT_SIZE * 4];
int CursorKind;
int GroupCursor;
void DrawGame() {}
void PaintWindow() {}
void ShowStatus(int, int) {}
void SetCursorShape(int) {}
