// Placeholders for shell/messages.h until its operations are built; delete an entry when you build it.
#include "shell/messages.h"

int ShowMessage(int, int, int, const char *) { return 0; }
void ShowTurnPrompt() {}
void ShowAbout() {}
void ShowResultsDialog() {}
void ChooseLandscape() {}
void DisableItems(int, int) {}
void EnableItem(int, int) {}
