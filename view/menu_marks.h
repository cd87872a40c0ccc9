// menu_marks.h — the menu's marks: which commands are enabled and checked.
#pragma once
#include "ids/ids.h"

enum { COMMAND_ENABLED = 1, COMMAND_CHECKED = 2 };
enum { COMMANDS_OPTIONS = 1, COMMANDS_TOOLS = 3 };

extern int CommandState[COMMAND_IDS];
extern int UnsavedChanges;

// A menu command may be carried out now: its entry is not grayed. Ids outside the menu's table count as
// enabled (DoCommand refuses them itself).
int CommandEnabled(int id);
void EnableCommand(int group, int id, int on);
void CheckCommand(int id, int on);
void LockCommands(int locked);
void RefreshMenu(int popupIndex);
void ApplyMenuState();  // every pull-down at once: after the menu bar has been built
void EnableLevelCommands(int on);  // the level group of the menu: Nybörjare, Normal, Expert, Mästare

void ResetMenuMarks();  // the tables of this file at their program-start values
