// messages.h — message boxes, the your-turn prompt, the about box, the landscape choice.
#pragma once
#include "platform/platform.h"

// Runs a dialog with the clock timer stopped while it is up; the value the dialog closed with.
int RunModal(const DialogTemplate *dialog, DialogProc proc);
int ShowMessage(int textId, int boxType, int flags, const char *arg);
void NoRoomMessage(int size);  // the table has no room for a group of `size` tiles
void ShowTurnPrompt();
void ShowAbout();
// For a dialog that only shows something: OK, Escape or its close box close it.
void CloseOnButton(int controlId);
void ChooseLandscape();
void DisableItems(int first, int last);
void EnableItem(int id, int on);
void CheckRadioGroup(int first, int last, int chosen);  // radios first..last: only `chosen` checked
