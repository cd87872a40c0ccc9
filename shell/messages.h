// messages.h — message boxes, the your-turn prompt, the about box, the landscape choice.
#pragma once

int ShowMessage(int textId, int boxType, int flags, const char *arg);
void ShowTurnPrompt();
void ShowAbout();
void ShowResultsDialog();
void ChooseLandscape();
void DisableItems(int first, int last);
void EnableItem(int id, int on);
void CheckRadioGroup(int first, int last, int chosen);  // radios first..last: only `chosen` checked
