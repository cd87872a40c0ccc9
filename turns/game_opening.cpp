// game_opening.cpp — opening a saved game or the preference file: reading it, placing it, its level.
#include "turns/game_opening.h"

#include "model/game_state.h"
#include "storage/game_file.h"
#include "turns/level.h"

static int LoadPreferences()
{
    if (!ReadPreferenceFile()) return 1;
    PlacePreferenceSettings();
    ApplyLevel(Settings.Level);
    PlacePreferenceNames();
    return 0;
}

// The level is applied between the file's settings and the rest of its game, as the clock shown with
// the game reads the level's time limit.
int LoadGame(int mode)
{
    if (mode == LOAD_PREFERENCES) return LoadPreferences();
    int read = ReadGameToOpen(mode);
    if (read != OPEN_READ) return read;
    PlaceGameSettings();
    ApplyLevel(Settings.Level);
    ShowOpenedGame();
    return 1;
}
