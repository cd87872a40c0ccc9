// keyboard.cpp — play by keyboard: a cursor over the rack and table cells, keys that press as the mouse does.
//
// The arrow keys move a framed cursor over the cells as they lie on screen: along a row (past its end
// to the next row, the row-end cells skipped), and up and down through the table's rows onto the
// rack's shelves and back. Space is a click of the left button at the cursor cell's centre, Return a
// double click there, with Shift and Ctrl as they were held; the letter keys press the board's
// buttons. Each of those becomes the very mouse messages a mouse would send, so the rules cannot
// tell the keyboard from the mouse.
#include "input/keyboard.h"

#include "model/game_state.h"
#include "platform/message_queue.h"
#include "view/cell_frames.h"
#include "view/layout.h"
#include "view/pictures.h"
#include "view/selection.h"
#include "view/spoken_board.h"
#include "view/waits.h"

#include <stdlib.h>

int KeyCell = SHOWN_RACK;

enum {
    BOARD_ROWS = TABLE_ROWS + RACK_CELLS / RACK_SHELF,  // eight table rows, then four shelves
    KEY_SORT_NUMBER = 'S',
    KEY_SORT_COLOUR = 'F',
    KEY_PLAYED = 'B',
    KEY_CHECK = 'G',
    KEY_BROOM = 'R',
    KEY_END_TURN = 'T',
    KEY_DRAW = 'D',
    KEY_READ_ROW = 'L',
    KEY_READ_RACK = 'H',
    KEY_READ_TURN = 'V',
    KEY_READ_CLOCK = 'K',
};

// The board's buttons, the hourglass and the draw icon, each pressed by a letter.
struct KeyButton {
    int key;
    int slot;
};
static const KeyButton KEY_BUTTONS[] = {
    {KEY_END_TURN, SLOT_HOURGLASS},         {KEY_DRAW, SLOT_DRAW},
    {KEY_SORT_NUMBER, SLOT_SORT_NUMBER_BUTTON}, {KEY_SORT_COLOUR, SLOT_SORT_COLOUR_BUTTON},
    {KEY_PLAYED, SLOT_PLAYED_BUTTON},       {KEY_CHECK, SLOT_CHECK_BUTTON},
    {KEY_BROOM, SLOT_BROOM},
};

// ---- Where the cursor goes --------------------------------------------------------------------------

// Board rows count from 0: the table's rows 0..7, then the shelves 8..11.
static int BoardRow(int cell)
{
    return cell <= TABLE_CELLS ? (cell - 1) / TABLE_COLUMNS : TABLE_ROWS + (cell - SHOWN_RACK) / RACK_SHELF;
}

static int RowFirst(int row)
{
    return row < TABLE_ROWS ? row * TABLE_COLUMNS + 1 : SHOWN_RACK + (row - TABLE_ROWS) * RACK_SHELF;
}

// The last cell of a table row is the one before its row-end cell.
static int RowLast(int row)
{
    return row < TABLE_ROWS ? RowFirst(row) + TABLE_COLUMNS - 2 : RowFirst(row) + RACK_SHELF - 1;
}

static int CentreX(int cell) { return (CellRect[cell].left + CellRect[cell].right) / 2; }

// The cell of the row that lies nearest below or above the cell's centre on screen.
static int NearestInRow(int row, int cell)
{
    int x = CentreX(cell), best = RowFirst(row);
    for (int c = RowFirst(row); c <= RowLast(row); c++)
        if (abs(CentreX(c) - x) < abs(CentreX(best) - x)) best = c;
    return best;
}

int CellAfterKey(int cell, int key)
{
    int row = BoardRow(cell);
    switch (key) {
    case KEY_LEFT:
        if (cell > RowFirst(row)) return cell - 1;
        return row > 0 ? RowLast(row - 1) : cell;
    case KEY_RIGHT:
        if (cell < RowLast(row)) return cell + 1;
        return row < BOARD_ROWS - 1 ? RowFirst(row + 1) : cell;
    case KEY_UP: return row > 0 ? NearestInRow(row - 1, cell) : cell;
    case KEY_DOWN: return row < BOARD_ROWS - 1 ? NearestInRow(row + 1, cell) : cell;
    case KEY_HOME: return RowFirst(row);
    case KEY_END: return RowLast(row);
    default: return cell;
    }
}

// ---- Reading ---------------------------------------------------------------------------------------------

// The keys that have the screen reader say what the board shows; 1 for one of them.
static int ReadingKey(int code)
{
    switch (code) {
    case KEY_READ_ROW: AnnounceRowAt(KeyCell); return 1;
    case KEY_READ_RACK: AnnounceRack(); return 1;
    case KEY_READ_TURN: AnnounceTurn(); return 1;
    case KEY_READ_CLOCK: AnnounceClock(); return 1;
    default: return 0;
    }
}

// ---- Presses ----------------------------------------------------------------------------------------

static int ButtonSlot(int key)
{
    for (const KeyButton &b : KEY_BUTTONS)
        if (b.key == key) return b.slot;
    return 0;
}

static Message MouseAt(int kind, int slot, int flags)
{
    return MouseMessage(kind, CentreX(slot), (CellRect[slot].top + CellRect[slot].bottom) / 2, flags);
}

// A click of the left button in the slot, twice for a double click: the first press is given back,
// the rest queued. A press carries the button it was made with, a release only the keys held.
static void Click(int slot, int modifiers, int twice, Message *press)
{
    // A pointer move still waiting would have the press follow the pointer instead of staying put.
    while (TakeMessage(MSG_MOUSE_MOVE, MSG_MOUSE_MOVE)) {
    }
    *press = MouseAt(MSG_LBUTTON_DOWN, slot, MOUSE_LEFT | modifiers);
    Message release = MouseAt(MSG_LBUTTON_UP, slot, modifiers);
    Sys->QueueMessage(&release);
    if (twice) {
        Sys->QueueMessage(press);
        Sys->QueueMessage(&release);
    }
}

int KeyToPress(const Message *key, Message *press)
{
    if (PictureMode != 0) return 0;  // the pause picture covers the board
    int code = key->param;
    int modifiers = key->flags & (MOUSE_SHIFT | MOUSE_CTRL);
    int repeated = key->flags & KEY_REPEAT;
    if (code >= KEY_LEFT && code <= KEY_END) {
        KeyCell = CellAfterKey(KeyCell, code);
        ShowKeyFrame(KeyCell);
        return 0;
    }
    if (repeated) return 0;  // a held key acts once
    ShowKeyFrame(KeyCell);
    if (code == KEY_ESCAPE) {
        CancelSelection();
        return 0;
    }
    if (!(modifiers & MOUSE_CTRL) && ReadingKey(code)) return 0;
    if (code == KEY_SPACE || code == KEY_RETURN) {
        Click(KeyCell, modifiers, code == KEY_RETURN, press);
        return 1;
    }
    int slot = ButtonSlot(code);
    if (slot == 0 || (modifiers & MOUSE_CTRL)) return 0;  // Ctrl and a letter belong to the menu's accelerators
    Click(slot, modifiers, 0, press);
    return 1;
}

void ResetKeyboard()
{
    KeyCell = SHOWN_RACK;
}
