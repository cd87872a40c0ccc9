// Placeholders for turns/commands.h until its operations are built; delete an entry when you build it.
#include "turns/commands.h"

int CommandState[COMMAND_IDS];
int UnsavedChanges;
void DoCommand(int) {}
void EnableCommand(int, int, int) {}
void CheckCommand(int, int) {}
void LockCommands(int) {}
void RefreshMenu(int) {}
void ApplyLevel(int) {}
void InitDefaults() {}
