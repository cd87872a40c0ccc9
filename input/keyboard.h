// keyboard.h — play by keyboard: a cursor over the rack and table cells, keys that press as the mouse does.
#pragma once

#include "platform/platform.h"

// The cell the keyboard cursor stands on (1..272, never a row-end cell): the first rack cell at first.
extern int KeyCell;

// A key message. A move of the cursor is made here, Escape puts picked tiles back: 0. A key that
// stands for the mouse gives the press the mouse would make for it in `press` and queues the messages
// that follow it (the release; for a double click a second press and release): 1, and the caller
// handles `press` as any press of a mouse button.
int KeyToPress(const Message *key, Message *press);

// The cell a move key (KEY_LEFT .. KEY_END) leads to from `cell`.
int CellAfterKey(int cell, int key);

void ResetKeyboard();
