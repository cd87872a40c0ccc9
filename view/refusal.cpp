// refusal.cpp — a refused move is heard and seen: the beep, and a text or a flash on the board.
//
// The beep alone says nothing on a machine without a sound device or with the bell off, so every
// refusal also shows on the board: the reason on the status line where the game has one, else a
// short red flash of the refused cell or of the status line. The flash is drawn and taken off within
// the refusal; it changes nothing of the game.
#include "view/refusal.h"

#include "ids/ids.h"
#include "platform/platform.h"
#include "view/cell_frames.h"
#include "view/draw.h"
#include "view/layout.h"
#include "view/sounds.h"
#include "view/waits.h"

enum {
    FLASH_TICKS = 15,  // a quarter of a second
    STATUS_FLASH_COLOUR = 0xE00000,
    STATUS_FLASH_TEXT = 0xFFFFFF,
};

int RefusalShown;

void RefuseWithText(int textId)
{
    Beep();
    ShowStatus(textId, 0);
    RefusalShown = 1;
}

// The status line in red with its text in white, then as it was.
static void FlashStatusLine()
{
    const Rect &line = CellRect[SLOT_STATUS];
    Sys->FillArea(&line, STATUS_FLASH_COLOUR);
    Sys->WriteText(STATUS_LEFT, line.top, StatusText, StatusFont(StatusText), STATUS_FLASH_TEXT);
    Pause(FLASH_TICKS);
    ShowStatus(TEXT_YOUR_TURN, -1);  // a wait of -1 writes the text shown before again, in its own colours
}

void ResetRefusal() { RefusalShown = 0; }

void RefuseAt(int slot)
{
    Beep();
    if (slot == SLOT_STATUS)
        FlashStatusLine();
    else
        FlashCellFrame(slot, FLASH_TICKS);
}
