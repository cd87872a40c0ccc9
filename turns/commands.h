// commands.h — the menu commands, their enabled and checked state, level and speed.
#pragma once

// Command ids: the menu items and accelerators.
enum {
    CMD_NEW_GAME = 1,
    CMD_OPEN = 2,
    CMD_DEMONSTRATION = 3,
    CMD_SAVE = 4,
    CMD_SAVE_AS = 5,
    CMD_PAUSE = 6,
    CMD_CONTINUE = 7,
    CMD_QUIT = 8,
    CMD_BEGINNER = 9,
    CMD_NORMAL = 10,
    CMD_EXPERT = 11,
    CMD_SETTINGS = 12,
    CMD_SHOW_COMPUTER_TILES = 13,
    CMD_SOUND = 14,
    CMD_SPEED_FAST = 15,
    CMD_SPEED_NORMAL = 16,
    CMD_SPEED_SLOW = 17,
    CMD_SPEED_VERY_SLOW = 18,
    CMD_SORT_COLOUR = 19,
    CMD_SORT_NUMBER = 20,
    CMD_HELP = 21,
    CMD_PLAYED_TILES = 22,
    CMD_CHECK = 23,
    CMD_RESTORE = 24,
    CMD_TIDY = 25,
    CMD_RESULTS = 26,
    CMD_LANDSCAPE = 28,
    CMD_ABOUT = 306,
    COMMAND_IDS = 29,  // CommandState covers ids 0..28
};

enum { COMMAND_ENABLED = 1, COMMAND_CHECKED = 2 };
enum { COMMANDS_OPTIONS = 1, COMMANDS_TOOLS = 3 };

extern int CommandState[COMMAND_IDS];
extern int UnsavedChanges;

void DoCommand(int id);
void EnableCommand(int group, int id, int on);
void CheckCommand(int id, int on);
void LockCommands(int locked);
void RefreshMenu(int popupIndex);
void ApplyMenuState();  // every pull-down at once: after the menu bar has been built
void ApplyLevel(int level);
void InitDefaults();
