// game_opening.h — opening a saved game or the preference file: reading it, placing it, its level.
#pragma once

#include "storage/game_file.h"

// LOAD_CHOSEN, LOAD_COMMAND_LINE: 1 when a game was opened, or the player cancelled the open dialog;
// 0 when the file was refused. The current file name changes only with a game opened.
// LOAD_PREFERENCES: 0 when the preference file was applied, 1 when there was none to apply.
int LoadGame(int mode);
