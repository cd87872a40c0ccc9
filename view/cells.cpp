// cells.cpp — SetCell, the one writer of board cells 1..272 that also redraws them.
#include "view/cells.h"

#include "model/board_writer.h"
#include "model/game_state.h"
#include "model/moves.h"
#include "view/cell_drawing.h"
#include "view/displays.h"
#include "view/layout.h"
#include "view/refusal.h"
#include "view/waits.h"

#include <stdlib.h>

static int ValueIsTile(int value) { return value != 0 && abs(value) != EMPTY_RACK && abs(value) != EMPTY_TABLE; }

// The shown rack gains or loses a tile: the seats' display counts it. A hidden rack's count is shown
// as its seat's play ends (turn_cycle.cpp).
static void CountRackChange(int cell, int before)
{
    if (cell < SHOWN_RACK || cell >= RACK_END || ValueIsTile(before) == ValueIsTile(Board[cell])) return;
    if (CurrentIsComputer != 0 && !Settings.ShowComputerTiles) return;
    ShowSeatOnTurn();
}

// The write and its look, as the change of the cell asks.
static void WriteCell(int cell, int value, int delay)
{
    switch (CellChange(cell, value)) {
    case CELL_UNCHANGED: return;
    case CELL_REFUSED: RefuseAt(SLOT_STATUS); return;
    case CELL_HIDDEN:
        WriteBoardCell(cell, value);
        Pause(delay);
        return;
    case CELL_EMPTIED:
        if (delay != 0) {
            ToggleSelect(cell);  // the leaving tile flashes highlighted
            Pause(delay);
        }
        if (value == EMPTY_TABLE && cell <= TABLE_CELLS) PlayMarks[cell] = 0;
        PutCell(cell, value);
        return;
    default: break;
    }
    if (delay != 0) {
        WriteBoardCell(cell, value);
        ToggleSelect(cell);
        Pause(delay);
        ToggleSelect(cell);
    } else {
        PutCell(cell, value);
    }
}

void SetCell(int cell, int value, int delay)
{
    int before = Board[cell >= 0 && cell < BOARD_CELLS ? cell : 0];
    WriteCell(cell, value, delay);
    if (cell >= 0 && cell < BOARD_CELLS) CountRackChange(cell, before);
}

