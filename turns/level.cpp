// level.cpp — the level and its rules: the time limit, the help, the computer's pace; the defaults.
#include "turns/level.h"

#include "ids/ids.h"
#include "model/game_state.h"
#include "model/setting_commands.h"
#include "view/clock.h"
#include "view/menu_marks.h"

void ApplyLevel(int level)
{
    int before = Settings.Level;
    if (level == LEVEL_BEGINNER) {
        EnableCommand(0, CMD_SHOW_COMPUTER_TILES, 1);
        CheckCommand(LevelCommand(Settings.Level), 0);
        Settings.Level = LEVEL_BEGINNER;
        CheckCommand(LevelCommand(LEVEL_BEGINNER), 1);
        EnableCommand(0, CMD_HELP, 1);
        TurnTimeLimit = NO_TIME_LIMIT;
    } else if (level == LEVEL_NORMAL || level == LEVEL_EXPERT || level == LEVEL_MASTER) {
        EnableCommand(0, CMD_SHOW_COMPUTER_TILES, 0);
        CheckCommand(LevelCommand(Settings.Level), 0);
        Settings.Level = level;
        CheckCommand(LevelCommand(level), 1);
        Settings.ShowComputerTiles = 0;
        CheckCommand(CMD_SHOW_COMPUTER_TILES, 0);
        EnableCommand(0, CMD_HELP, 0);
        if (level == LEVEL_NORMAL) {
            TurnTimeLimit = NO_TIME_LIMIT;
        } else {  // Expert and Mästare
            TurnTimeLimit = Settings.ExpertTimeLimit;
            // The count-down starts as the level becomes a timed one; applied again (after the
            // settings dialog, say, or from Expert to Mästare) it goes on from where it stood.
            if (!LevelHasTimeLimit(before)) TurnClock(CLOCK_RESTART);
        }
    }
    SpeedStep = Settings.Speed - 14;
    StepDelay = 10 * Settings.Speed - 140;
    CheckCommand(CMD_SHOW_COMPUTER_TILES, Settings.ShowComputerTiles);
    CheckCommand(LevelCommand(Settings.Level), 1);
    if (DemoMode) {
        LockCommands(1);
        TurnTimeLimit = 10;
        StepDelay = 10 * SpeedStep - 10;
        return;
    }
    EnableCommand(COMMANDS_TOOLS, 0, 1);
    if (Settings.Level != LEVEL_BEGINNER) EnableCommand(0, CMD_HELP, 0);
}

void InitDefaults()
{
    Settings = DEFAULT_SETTINGS;
    EnableCommand(0, CMD_HELP, 0);
    EnableCommand(0, CMD_CONTINUE, 0);
    // Save starts grayed, as the menu shows it: nothing has changed yet.
    EnableCommand(0, CMD_SAVE, 0);
    CheckCommand(CMD_SOUND, Settings.SoundOn);
    CheckCommand(SpeedCommand(SPEED_NORMAL), 1);
    DemoMode = 0;
    ApplyLevel(Settings.Level);
}
