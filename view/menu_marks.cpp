// menu_marks.cpp — the menu's marks: which commands are enabled and checked.
#include "view/menu_marks.h"

#include "ids/ids.h"
#include "model/game_state.h"
#include "platform/platform.h"

#include <string.h>

// Keeps one word of bits per command id, for enabled and checked, and copies it to the window's
// menu. Changes go through SetEnabled or CheckCommand, which drop ids outside the table, store the
// bit and update the menu entry at once. Opening a pull-down, or ApplyMenuState, sends the stored
// bits to the menu again without changing them.
int CommandState[COMMAND_IDS];
int UnsavedChanges;

// The ids each pull-down of the menu bar shows, in menu-bar order.
struct PopupRange { int first, last; };
static const PopupRange POPUP_IDS[] = {
    {CMD_NEW_GAME, CMD_QUIT},
    {CMD_BEGINNER, CMD_SOUND},
    {CMD_SPEED_FAST, CMD_SPEED_VERY_SLOW},
    {CMD_SORT_COLOUR, CMD_RESULTS},
};
enum { POPUP_COUNT = sizeof POPUP_IDS / sizeof POPUP_IDS[0], POPUP_OPTIONS = 1 };

static int IsCommandId(int id) { return id >= 0 && id < COMMAND_IDS; }

// Id 0 and ids outside the table have no state to consult, so they count as enabled.
int CommandEnabled(int id) { return !IsCommandId(id) || id == 0 || (CommandState[id] & COMMAND_ENABLED) != 0; }

// The menu entry follows the command's state at once, so that an accelerator of a disabled command
// does nothing even before its pull-down has been opened.
static void ShowEnabled(int id) { Sys->EnableMenuEntry(id, (CommandState[id] & COMMAND_ENABLED) != 0); }
// Comparing instead of masking works only while COMMAND_CHECKED is greater than the enabled bit.
static void ShowChecked(int id) { Sys->CheckMenuEntry(id, CommandState[id] >= COMMAND_CHECKED); }

static void SetStateBit(int id, int bit, int on)
{
    if (on)
        CommandState[id] |= bit;
    else
        CommandState[id] &= ~bit;
}

static void SetEnabled(int id, int on)
{
    if (!IsCommandId(id)) return;
    SetStateBit(id, COMMAND_ENABLED, on);
    ShowEnabled(id);
}

static void SetRangeEnabled(int first, int last, int on)
{
    for (int id = first; id <= last; id++) SetEnabled(id, on);
}

// A nonzero id is set alone and its group ignored; id 0 switches the group. Turning the options on
// restores less than turning them off clears: the levels return only while GameState is 0 or less,
// and the rest of the range keeps its state.
void EnableCommand(int group, int id, int on)
{
    if (id != 0) {
        SetEnabled(id, on);
        return;
    }
    if (group == COMMANDS_OPTIONS) {
        if (!on) {
            SetRangeEnabled(CMD_BEGINNER, CMD_SHOW_COMPUTER_TILES, 0);
            SetEnabled(CMD_MASTER, 0);
            return;
        }
        if (GameState <= 0) EnableLevelCommands(1);
        SetEnabled(CMD_SETTINGS, 1);
        if (Settings.Level == LEVEL_BEGINNER) SetEnabled(CMD_SHOW_COMPUTER_TILES, 1);
    } else if (group == COMMANDS_TOOLS) {
        SetRangeEnabled(CMD_SORT_COLOUR, CMD_RESULTS, on);
    }
}

void CheckCommand(int id, int on)
{
    if (!IsCommandId(id)) return;
    SetStateBit(id, COMMAND_CHECKED, on);
    ShowChecked(id);
}

void LockCommands(int locked)
{
    if (locked) {
        SetRangeEnabled(CMD_NEW_GAME, CMD_PAUSE, 0);
        SetRangeEnabled(CMD_SORT_COLOUR, CMD_RESULTS, 0);
        return;
    }
    SetEnabled(CMD_NEW_GAME, 1);
    SetEnabled(CMD_OPEN, !DemoMode);
    SetRangeEnabled(CMD_DEMONSTRATION, CMD_PAUSE, 1);
    SetRangeEnabled(CMD_SORT_COLOUR, CMD_RESULTS, 1);
    // These two come after the ranges are enabled, so that no range turns them back on.
    if (Settings.Level != LEVEL_BEGINNER) SetEnabled(CMD_HELP, 0);
    if (!UnsavedChanges) SetEnabled(CMD_SAVE, 0);
}

static void ShowPopup(int popupIndex)
{
    const PopupRange &range = POPUP_IDS[popupIndex];
    for (int id = range.first; id <= range.last; id++) {
        ShowEnabled(id);
        ShowChecked(id);
    }
    // These entries are refreshed by name, in addition to the pull-down's id range.
    if (popupIndex == POPUP_OPTIONS) {
        ShowChecked(CMD_LANDSCAPE);
        ShowEnabled(CMD_MASTER);
        ShowChecked(CMD_MASTER);
    }
}

void RefreshMenu(int popupIndex)
{
    if (popupIndex < 0 || popupIndex >= POPUP_COUNT) return;
    Sys->ShowCursor(CURSOR_ARROW);
    ShowPopup(popupIndex);
}

void ApplyMenuState()
{
    for (int popup = 0; popup < POPUP_COUNT; popup++) ShowPopup(popup);
}

void EnableLevelCommands(int on)
{
    SetRangeEnabled(CMD_BEGINNER, CMD_EXPERT, on);
    SetEnabled(CMD_MASTER, on);
}

// Clears the stored bits only; the menu entries keep their look until ApplyMenuState or a later
// change.
void ResetMenuMarks()
{
    memset(CommandState, 0, sizeof CommandState);
    UnsavedChanges = 0;
}
