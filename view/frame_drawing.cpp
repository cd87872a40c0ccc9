// frame_drawing.cpp — the frames drawn inside a board cell, and the cell the keyboard cursor frames.
//
// A frame is drawn inside the cell's own rectangle, so redrawing the cell takes it off and nothing
// beside the cell is touched. Every drawing of a cell goes through DrawCell, which calls
// DrawFrameAfterCell, so the keyboard cursor stays on top of whatever the cell shows.
#include "view/frame_drawing.h"

#include "model/game_state.h"
#include "platform/platform.h"
#include "view/layout.h"
#include "view/pictures.h"

int KeyFrameCell;

enum {
    FRAME_WIDTH = 3,
    KEY_FRAME_COLOUR = 0xFFC800,   // bright yellow: seen on ivory tiles, the shelves and every table
    KEY_FRAME_INNER = 0x202020,    // a dark line inside it, so the frame also shows on light faces
    WARNING_COLOUR = 0xE00000,     // red: a refusal
    WARNING_INNER = 0xFFFFFF,
};

// A frame of FRAME_WIDTH pixels in `colour` along the inside of the cell, with a one-pixel line of
// `inner` inside that.
static void DrawFrame(int cell, int colour, int inner)
{
    const Rect c = CellRect[cell];
    for (int i = 0; i <= FRAME_WIDTH; i++) {
        int shade = i < FRAME_WIDTH ? colour : inner;
        Rect top = {c.left + i, c.top + i, c.right - i, c.top + i + 1};
        Rect bottom = {c.left + i, c.bottom - i - 1, c.right - i, c.bottom - i};
        Rect left = {c.left + i, c.top + i, c.left + i + 1, c.bottom - i};
        Rect right = {c.right - i - 1, c.top + i, c.right - i, c.bottom - i};
        Sys->FillArea(&top, shade);
        Sys->FillArea(&bottom, shade);
        Sys->FillArea(&left, shade);
        Sys->FillArea(&right, shade);
    }
}

void DrawKeyFrame(int cell) { DrawFrame(cell, KEY_FRAME_COLOUR, KEY_FRAME_INNER); }

void DrawWarningFrame(int cell) { DrawFrame(cell, WARNING_COLOUR, WARNING_INNER); }

void DrawFrameAfterCell(int slot)
{
    if (slot != 0 && slot == KeyFrameCell && PictureMode <= 0) DrawKeyFrame(slot);
}

// The pause picture covers the board: no cursor is drawn over it.
void DrawKeyFrameOverBoard()
{
    if (KeyFrameCell != 0 && PictureMode <= 0) DrawKeyFrame(KeyFrameCell);
}

void ResetFrameDrawing() { KeyFrameCell = 0; }
