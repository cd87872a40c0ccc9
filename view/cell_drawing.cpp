// cell_drawing.cpp — drawing one sprite into one slot, clearing a slot, writing and highlighting a cell.
#include "view/cell_drawing.h"

#include "model/board_writer.h"
#include "model/game_state.h"
#include "platform/platform.h"
#include "view/frame_drawing.h"
#include "view/layout.h"

#include <stdlib.h>

void DrawCell(int sprite, int slot)
{
    if (sprite < 0 || sprite >= SPRITE_COUNT || slot < 0 || slot >= SLOT_COUNT) return;
    const Rect *dst = &CellRect[slot];
    Point src = SpriteOrigin[sprite];
    if (sprite == EMPTY_TABLE) {
        // An empty table cell shows what lies under it: the picture, or the same column of the strip.
        src.x = dst->left;
        src.y = Settings.Landscape % 2 == 1 ? dst->top : SpriteOrigin[EMPTY_TABLE].y;
    }
    int clipped = slot < SLOT_STATUS_BAND && sprite != EMPTY_TABLE && sprite != EMPTY_RACK;
    Sys->DrawPicture(SpriteSheet, src.x, src.y, dst, TileOutline, clipped ? OUTLINE_POINTS : 0);
    DrawFrameAfterCell(slot);
}

void FillSlot(int slot)
{
    if (slot < 0 || slot >= SLOT_COUNT) return;
    Sys->FillArea(&CellRect[slot], COLOUR_WINDOW);
}

// A highlighted tile (a negative value) is drawn with its highlighted look, so the cell shows what it holds.
void PutCell(int cell, int value)
{
    WriteBoardCell(cell, value);
    DrawCell(value < 0 ? SELECTED_OFFSET - value : value, cell);
}

void ToggleSelect(int cell)
{
    if (cell < 1 || cell >= RACK_END) return;
    int value = Board[cell];
    if (value > 0) {
        WriteBoardCell(cell, -value);
        DrawCell(value + SELECTED_OFFSET, cell);
    } else {
        WriteBoardCell(cell, -value);
        DrawCell(-value, cell);
    }
}
