// animation.cpp — the flights of a tile (MoveTile) and of a row of tiles (ShiftGroup) across the board.
//
// The board under a flying tile is kept intact by saving the window area under it before each frame
// and putting it back afterwards, so no frame redraws the board.
#include "view/animation.h"

#include "model/game_state.h"
#include "model/moves.h"
#include "platform/platform.h"
#include "view/cell_drawing.h"
#include "view/cells.h"
#include "view/layout.h"
#include "view/waits.h"

#include <stdlib.h>

enum { FLIGHT_BUFFER = 0, MIN_FRAMES = 4, MAX_FRAMES = 20 };

struct Flight { int x, y, dx, dy, frames; };

// The steps from (x, y) to the top-left of `dst`: as many frames as the distance asks, 4 to 20.
static Flight AimFlight(int x, int y, int dst)
{
    Flight f = {x, y, CellRect[dst].left - x, CellRect[dst].top - y, 0};
    int m = abs(f.dx) > abs(f.dy) ? abs(f.dx) : abs(f.dy);
    f.frames = (m + 16) / (TileWidth() - 5);
    if (f.frames < MIN_FRAMES) f.frames = MIN_FRAMES;
    if (f.frames > MAX_FRAMES) f.frames = MAX_FRAMES;
    f.dx /= f.frames;
    f.dy /= f.frames;
    return f;
}

static void StepFlight(Flight *f)
{
    f->x += f->dx;
    f->y += f->dy;
}

// Draws `count` tiles side by side at (x, y) through the scratch slot 0, each clipped to a tile.
static void DrawRowAt(const int *tiles, int count, int x, int y)
{
    for (int i = 0; i < count; i++) {
        CellRect[0] = Rect{x + i * CellPitch(), y, x + i * CellPitch() + TileWidth(), y + TileHeight()};
        DrawCell(tiles[i], 0);
    }
}

static void SaveUnder(int x, int y, int width)
{
    Rect area = {x, y, x + width, y + TileHeight()};
    Sys->SaveArea(FLIGHT_BUFFER, &area);
}

// Flies the row through its frames, pausing `framePause` ticks on each.
static void Fly(Flight f, const int *tiles, int count, int framePause)
{
    int width = count == 1 ? TileWidth() : count * CellPitch();
    SaveUnder(f.x, f.y, width);
    for (int k = 0; k < f.frames; k++) {
        DrawRowAt(tiles, count, f.x, f.y);
        Pause(framePause);
        Sys->RestoreArea(FLIGHT_BUFFER, f.x, f.y);
        StepFlight(&f);
        SaveUnder(f.x, f.y, width);
    }
}

static int HiddenComputerRack() { return CurrentIsComputer != 0 && !Settings.ShowComputerTiles; }

void MoveTile(int dst, int tile, int src, int emptyValue)
{
    int framePause = Settings.Speed - 14 + (src == SLOT_DRAW ? 1 : 0);
    if (emptyValue != 0) SetCell(src, emptyValue, 0);

    int x = CellRect[src].left, y = CellRect[src].top;
    if (src >= SHOWN_RACK && HiddenComputerRack()) {
        if (src == SLOT_DRAW) {
            SetCell(dst, tile, StepDelay);
            return;
        }
        // The tile comes out of the computer's screen instead of its hidden rack.
        x = CellRect[SLOT_PLAYER_ICON].left - 15;
        y = CellRect[SLOT_PLAYER_ICON].top - 1 - TileHeight();
    }

    Flight f = AimFlight(x, y, dst);
    if (src < SHOWN_RACK) {
        StepFlight(&f);
        f.frames--;
    }
    int sprite = abs(tile);
    Fly(f, &sprite, 1, framePause);
    SetCell(dst, tile, 0);
    Pause(StepDelay / 3);
}

// The tiles and marks are read before any source cell is emptied (ReadShiftedRow), so a destination
// that overlaps the source cannot copy a mark that was not lifted.
void ShiftGroup(int first, int count, int fromRack, int dest)
{
    int framePause = Settings.Speed - (count > 1 ? 13 : 14);
    int empty = fromRack ? EMPTY_RACK : EMPTY_TABLE;

    int tiles[MAX_SHIFTED_ROW], marks[MAX_SHIFTED_ROW];
    count = ReadShiftedRow(first, count, fromRack, tiles, marks);
    for (int j = 0; j < count; j++) SetCell(first + j, empty, 0);
    for (int j = 0; j < count; j++)
        if (dest + j <= TABLE_CELLS) PlayMarks[dest + j] = marks[j];

    Flight f = AimFlight(CellRect[first].left, CellRect[first].top, dest);
    if (!fromRack) {
        StepFlight(&f);
        f.frames--;
    }
    Fly(f, tiles, count, framePause);

    for (int j = 0; j < count; j++) SetCell(dest + j, tiles[j], 0);
    Pause(StepDelay / 3);
}
