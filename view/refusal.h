// refusal.h — a refused move is heard and seen: the beep, and a text or a flash on the board.
#pragma once

// Set when a refusal put its reason on the status line; a press that ends with tiles still picked
// then leaves the reason there. Cleared at the start of every press.
extern int RefusalShown;

// The beep, and the reason on the status line (a string-table id).
void RefuseWithText(int textId);
// The beep, and the refused cell (1..272) or the status line (SLOT_STATUS) flashes briefly.
void RefuseAt(int slot);

void ResetRefusal();
