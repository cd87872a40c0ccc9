// commands.cpp — what every menu command does, and the enabled and checked state the menu shows.
#include "turns/commands.h"

#include "computer/planner.h"
#include "model/game_state.h"
#include "model/group_rules.h"
#include "model/tile_pool.h"
#include "platform/platform.h"
#include "shell/main_window.h"
#include "shell/messages.h"
#include "shell/sounds.h"
#include "shell/string_table.h"
#include "storage/game_file.h"
#include "turns/settings_dialogs.h"
#include "turns/table_tools.h"
#include "turns/timing.h"
#include "turns/turn_cycle.h"
#include "view/draw.h"
#include "view/layout.h"

#include <stdio.h>

// Carries out the menu commands and keeps the menu in step with the game. DoCommand sends an id to
// its handler, and the handlers change Settings, the game state and CommandState, whose bits are
// passed on to the platform menu as they change. ApplyLevel derives the time limit, the delays and
// the available commands from Settings and DemoMode, so handlers set those before they call it.
// Tools that need a valid table first put back a picked-up tile and then stop if the table is
// faulty.
int CommandState[COMMAND_IDS];
int UnsavedChanges;

enum {
    TEXT_NOT_IN_GROUPS = 1,
    TEXT_NO_SOLUTION = 2,
    TEXT_YOUR_MOVE = 3,
    TEXT_TABLE_FAULTY = 6,
    TEXT_GAME_OVER = 19,
    TEXT_PLAYED_TILES = 24,
    TEXT_ALL_ACCEPTED = 26,
    TEXT_PROPOSED_FILE = 30,
    TEXT_NO_SUCH_FILE = 32,
};

enum { CLOCK_MS = 1000, DEMO_CLOCK_MS = 250 };

// The ids each pull-down of the menu bar shows, in menu-bar order.
struct PopupRange { int first, last; };
// The position in this table is the popup index given to RefreshMenu, so the order must match the
// menu bar. Every id here must stay below COMMAND_IDS, because ShowPopup uses it as an index
// without a check.
static const PopupRange POPUP_IDS[] = {
    {CMD_NEW_GAME, CMD_QUIT},
    {CMD_BEGINNER, CMD_SOUND},
    {CMD_SPEED_FAST, CMD_SPEED_VERY_SLOW},
    {CMD_SORT_COLOUR, CMD_RESULTS},
};
enum { POPUP_COUNT = sizeof POPUP_IDS / sizeof POPUP_IDS[0], POPUP_OPTIONS = 1 };

static int IsCommandId(int id) { return id >= 0 && id < COMMAND_IDS; }

// The menu entry follows the command's state at once, so that an accelerator of a disabled command
// does nothing even before its pull-down has been opened.
static void ShowEnabled(int id) { Sys->EnableMenuEntry(id, (CommandState[id] & COMMAND_ENABLED) != 0); }
// The checked bit is the higher of the two, so states 2 and 3 are checked while 0 and 1 are not.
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
    // CMD_ABOUT is 306 and has no entry in CommandState, so such ids are ignored here instead of
    // indexing past the array.
    if (!IsCommandId(id)) return;
    SetStateBit(id, COMMAND_ENABLED, on);
    ShowEnabled(id);
}

static void SetRangeEnabled(int first, int last, int on)
{
    for (int id = first; id <= last; id++) SetEnabled(id, on);
}

void EnableCommand(int group, int id, int on)
{
    // A nonzero id is switched alone and group is ignored. Id 0 switches the whole group.
    if (id != 0) {
        SetEnabled(id, on);
        return;
    }
    if (group == COMMANDS_OPTIONS) {
        if (!on) {
            // The range stops before CMD_SOUND, so sound can still be switched while the other
            // options are gray.
            SetRangeEnabled(CMD_BEGINNER, CMD_SHOW_COMPUTER_TILES, 0);
            return;
        }
        // The level can be chosen only while no game is in progress, that is, while GameState is
        // not above 0.
        if (GameState <= 0) SetRangeEnabled(CMD_BEGINNER, CMD_EXPERT, 1);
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
        // Continue and Quit lie just beyond this range and keep their state while the rest is
        // locked.
        SetRangeEnabled(CMD_NEW_GAME, CMD_PAUSE, 0);
        SetRangeEnabled(CMD_SORT_COLOUR, CMD_RESULTS, 0);
        return;
    }
    SetEnabled(CMD_NEW_GAME, 1);
    SetEnabled(CMD_OPEN, !DemoMode);
    SetRangeEnabled(CMD_DEMONSTRATION, CMD_PAUSE, 1);
    SetRangeEnabled(CMD_SORT_COLOUR, CMD_RESULTS, 1);
    // The exceptions come after the ranges, which have just enabled Help and Save without regard
    // to level or unsaved changes.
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
    // CMD_LANDSCAPE is 28, outside the 9 to 14 range of the options menu, so its check mark needs
    // a step of its own.
    if (popupIndex == POPUP_OPTIONS) ShowChecked(CMD_LANDSCAPE);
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

// Level ids are the same numbers as their command ids, so a level can be passed straight to
// CheckCommand. Any value other than the three levels, such as the 0 some handlers pass, keeps the
// current level and only works out again what depends on speed and DemoMode.
void ApplyLevel(int level)
{
    if (level == LEVEL_BEGINNER) {
        SetEnabled(CMD_SHOW_COMPUTER_TILES, 1);
        // The old level must lose its check mark before Settings.Level is overwritten, or two
        // levels would show as checked.
        CheckCommand(Settings.Level, 0);
        Settings.Level = LEVEL_BEGINNER;
        CheckCommand(LEVEL_BEGINNER, 1);
        SetEnabled(CMD_HELP, 1);
        TurnTimeLimit = NO_TIME_LIMIT;
    } else if (level == LEVEL_NORMAL || level == LEVEL_EXPERT) {
        SetEnabled(CMD_SHOW_COMPUTER_TILES, 0);
        CheckCommand(Settings.Level, 0);
        Settings.Level = level;
        CheckCommand(level, 1);
        Settings.ShowComputerTiles = 0;
        CheckCommand(CMD_SHOW_COMPUTER_TILES, 0);
        SetEnabled(CMD_HELP, 0);
        if (level == LEVEL_NORMAL) {
            TurnTimeLimit = NO_TIME_LIMIT;
        } else {
            // TimeLimitDialog stores its result in this setting, so the dialog has to run before
            // the expert level is applied.
            TurnTimeLimit = Settings.ExpertTimeLimit;
            TurnClock(CLOCK_RESTART);
        }
    }
    // Speed holds a speed command id from 15 to 18. Fast (15) gives step 1 and delay 10, very slow
    // (18) gives step 4 and delay 40.
    SpeedStep = Settings.Speed - 14;
    StepDelay = 10 * Settings.Speed - 140;
    CheckCommand(CMD_SHOW_COMPUTER_TILES, Settings.ShowComputerTiles);
    CheckCommand(Settings.Level, 1);
    // A demonstration overrides the time limit set above and uses a shorter delay, 0 to 30 instead
    // of 10 to 40. The early return keeps the tools below from being enabled again.
    if (DemoMode) {
        LockCommands(1);
        TurnTimeLimit = 10;
        StepDelay = 10 * SpeedStep - 10;
        return;
    }
    EnableCommand(COMMANDS_TOOLS, 0, 1);
    // Help is one of the tools just enabled, so it is taken back for every level but beginner.
    if (Settings.Level != LEVEL_BEGINNER) SetEnabled(CMD_HELP, 0);
}

void InitDefaults()
{
    Settings.Level = LEVEL_NORMAL;
    Settings.Rules = RULES_STANDARD;
    // This is the highest seat number, so 1 means two players.
    Settings.LastPlayerSetting = 1;
    Settings.SoundOn = 1;
    Settings.SoundSelect = 1;
    Settings.SoundLay = 1;
    Settings.SoundDrawTile = 0;
    Settings.SoundWin = 1;
    Settings.SoundError = 1;
    Settings.SoundQuit = 1;
    Settings.Landscape = 1;
    Settings.ExpertTimeLimit = 300;
    SetEnabled(CMD_HELP, 0);
    SetEnabled(CMD_CONTINUE, 0);
    // Save starts grayed, as the menu shows it: nothing has changed yet.
    SetEnabled(CMD_SAVE, 0);
    CheckCommand(CMD_SOUND, Settings.SoundOn);
    Settings.ShowComputerTiles = 0;
    Settings.Speed = SPEED_NORMAL;
    CheckCommand(SPEED_NORMAL, 1);
    // ApplyLevel branches on DemoMode and computes delays from Settings.Speed, so both must be set
    // before the call below.
    DemoMode = 0;
    ApplyLevel(Settings.Level);
}

// ---- The commands -----------------------------------------------------------------------------------

static void StartClock(int ms) { Sys->StartTimer(CLOCK_TIMER, ms); }

// A tool that needs a valid table refuses and flashes the tiles that are not in groups.
static int RefuseFaultyTable(int textId, int wait, int ticks)
{
    // Returns 0 when the table is valid and the caller may go on, 1 when the tool has been
    // refused.
    if (CheckTable()) return 0;
    Beep();
    ShowStatus(textId, wait);
    WaitTicks(ticks);
    // Called again for its effect on the display once the wait is over. The result no longer
    // matters, as the tool is refused either way.
    CheckTable();
    return 1;
}

static void NewGame()
{
    // A tile picked up belongs to the old game: its cell means nothing on the new racks.
    Selection = 0;
    // Cleared before ApplyLevel, which would otherwise lock the commands and set the
    // demonstration's time limit for the new game.
    DemoMode = 0;
    SetEnabled(CMD_OPEN, 1);
    DealNewGame();
    ApplyLevel(Settings.Level);
    UpdateDrawIcon(0);
    // Brings the clock back to one second, since a demonstration runs it at 250 ms.
    StartClock(CLOCK_MS);
}

static void OpenGame()
{
    DemoMode = 0;
    snprintf(CurrentFileName, sizeof CurrentFileName, "%s", StringText(TEXT_PROPOSED_FILE));
    if (LoadGame(LOAD_CHOSEN) != 0) return;
    // The message shows the file name, so the name may be cleared only afterwards.
    ShowMessage(TEXT_NO_SUCH_FILE, BOX_ICON_QUESTION, 0, CurrentFileName);
    // A later Save asks for a name rather than overwrite the file that could not be opened.
    CurrentFileName[0] = 0;
}

static void Demonstration()
{
    // The computer plays the rack as it stands, so a tile picked up goes back first (as for help).
    CancelSelection();
    // Refusal comes before any state is changed, so the current game stays as it was.
    if (RefuseFaultyTable(TEXT_NOT_IN_GROUPS, 1, 120)) return;
    SetCursorShape(CURSOR_BUSY);
    DemoMode = 1;
    SetEnabled(CMD_OPEN, 0);
    // A negative GameState means the game is over, so there is nothing to continue and a new one
    // is dealt. Otherwise the demonstration takes over the game as it stands.
    if (GameState < 0) {
        DealNewGame();
        PaintWindow();
    }
    // Keeps the chosen level. With DemoMode set it locks the commands and picks the demonstration
    // delays.
    ApplyLevel(0);
    DemoMode = 1;
    GameState = GAME_STARTED;
    StartClock(DEMO_CLOCK_MS);
    // Must follow ApplyLevel, which has just set this limit to 10.
    TurnTimeLimit = 0;
    DemoStep();
}

static void Quit()
{
    if (UnsavedChanges) SaveGame(SAVE_ASKING_FIRST);
    if (Settings.SoundOn) PlaySound(SOUND_QUIT);
    UnsavedChanges = 0;
    RequestClose();
}

static void ChooseExpert()
{
    // The clock stands still while the dialog is open. Cancelling leaves the old limit in place,
    // but the level still changes to expert.
    Sys->StopTimer(CLOCK_TIMER);
    TimeLimitDialog();
    StartClock(CLOCK_MS);
    ApplyLevel(LEVEL_EXPERT);
}

static void ChangeSettings()
{
    // The dialog may overwrite both settings, so the old check marks are removed while their ids
    // are still known. The new values, or the same ones after a cancel, are checked again at the
    // end.
    CheckCommand(Settings.Speed, 0);
    CheckCommand(Settings.Level, 0);
    Sys->StopTimer(CLOCK_TIMER);
    // Compared after the dialog, because a different number of jokers needs a newly dealt set of
    // tiles.
    int jokersBefore = JokersInPlay();
    SettingsDialog();
    if (JokersInPlay() != jokersBefore) DealNewGame();
    StartClock(CLOCK_MS);
    if (Settings.LastPlayerSetting != LastPlayer) {
        // The dialog stores only the setting. The seat count in use follows here, together with a
        // deal for the new number of seats.
        LastPlayer = Settings.LastPlayerSetting;
        DealNewGame();
    }
    CheckCommand(CMD_SOUND, Settings.SoundOn);
    CheckCommand(Settings.Speed, 1);
    ApplyLevel(Settings.Level);
}

static void ToggleComputerTiles()
{
    Settings.ShowComputerTiles = !Settings.ShowComputerTiles;
    CheckCommand(CMD_SHOW_COMPUTER_TILES, Settings.ShowComputerTiles);
    ApplyLevel(0);
}

static void ToggleSound()
{
    Settings.SoundOn = !Settings.SoundOn;
    CheckCommand(CMD_SOUND, Settings.SoundOn);
}

static void ChooseSpeed(int speed)
{
    CheckCommand(Settings.Speed, 0);
    Settings.Speed = speed;
    CheckCommand(speed, 1);
    // Recomputes SpeedStep and StepDelay from the new speed without touching the level.
    ApplyLevel(0);
}

static void HelpFromComputer()
{
    CancelSelection();
    for (int cell = 1; cell <= TABLE_CELLS; cell++)
        if (PlayMarks[cell] == -1) PlayMarks[cell] = 0;
    if (RefuseFaultyTable(TEXT_NOT_IN_GROUPS, 1, 120)) return;
    if (GameState < 0) {
        ShowStatus(TEXT_GAME_OVER, 1);
        return;
    }
    // The commands stay locked while the computer works on the board. The early returns stand
    // above this line, so each lock is matched by the unlock at the end.
    LockCommands(1);
    if (ComputerTurn() != 0)
        UpdateDrawIcon(1);
    else
        ShowStatus(TEXT_NO_SOLUTION, 1);
    LockCommands(0);
}

// Works by toggling, so a second call with unchanged marks takes the highlight away again. Returns
// 0 when no cell is marked.
static int ToggleMarkedCells()
{
    int found = 0;
    for (int cell = 1; cell <= TABLE_CELLS; cell++)
        if (PlayMarks[cell] != 0) {
            ToggleSelect(cell);
            found = 1;
        }
    return found;
}

static void ShowPlayedTiles()
{
    CancelSelection();
    if (!ToggleMarkedCells()) return;
    ShowStatus(TEXT_PLAYED_TILES, 0);
    WaitTicks(300);
    ShowStatus(TEXT_YOUR_MOVE, 0);
    ToggleMarkedCells();
}

static void ValidateTable()
{
    CancelSelection();
    if (RefuseFaultyTable(TEXT_TABLE_FAULTY, 0, 300)) return;
    ShowStatus(TEXT_ALL_ACCEPTED, 0);
}

// Copies the snapshot back over cells first..last; 1 when any cell differed.
static int RestoreCells(int first, int last)
{
    int differed = 0;
    for (int cell = first; cell <= last; cell++)
        if (Board[cell] != TableSnapshot[cell]) {
            SetCell(cell, TableSnapshot[cell], 0);
            // PlayMarks is kept for table cells, while this function also restores rack cells.
            // SetCell clears a mark only when it empties a cell, so a restored tile needs it done
            // here.
            if (cell <= TABLE_CELLS) PlayMarks[cell] = 0;
            differed = 1;
        }
    return differed;
}

static void RestoreTable()
{
    CancelSelection();
    if (GameState < 0) return;
    // With no difference on the table there is nothing to take back, and the rack keeps its
    // present order, for example after sorting.
    if (!RestoreCells(1, TABLE_CELLS)) return;
    PlaySound(SOUND_SELECT);
    // RACK_END is one past the last rack cell, hence the - 1.
    RestoreCells(SHOWN_RACK, RACK_END - 1);
    PlaySound(SOUND_LAY);
    ShowDrawButton(SPRITE_DRAW_HAND);
}

static void Tidy()
{
    CancelSelection();
    if (RefuseFaultyTable(TEXT_NOT_IN_GROUPS, 1, 120)) return;
    TidyTable();
}

static void Landscape()
{
    ChooseLandscape();
    RefreshLayout();
}

void DoCommand(int id)
{
    switch (id) {
    case CMD_NEW_GAME: NewGame(); break;
    case CMD_OPEN: OpenGame(); break;
    case CMD_DEMONSTRATION: Demonstration(); break;
    case CMD_SAVE: SaveGame(SAVE_TO_CURRENT); break;
    case CMD_SAVE_AS: SaveGame(SAVE_AS); break;
    case CMD_PAUSE:
        // Open is disabled on its own, before the pause begins.
        SetEnabled(CMD_OPEN, 0);
        StartPause();
        break;
    case CMD_CONTINUE:
        EndPause();
        StartClock(CLOCK_MS);
        break;
    case CMD_QUIT: Quit(); break;
    case CMD_BEGINNER:
    // The command ids double as level values, and the speed ids below double as values of
    // Settings.Speed. Renumbering them would break both.
    case CMD_NORMAL: ApplyLevel(id); break;
    case CMD_EXPERT: ChooseExpert(); break;
    case CMD_SETTINGS: ChangeSettings(); break;
    case CMD_SHOW_COMPUTER_TILES: ToggleComputerTiles(); break;
    case CMD_SOUND: ToggleSound(); break;
    case CMD_SPEED_FAST:
    case CMD_SPEED_NORMAL:
    case CMD_SPEED_SLOW:
    case CMD_SPEED_VERY_SLOW: ChooseSpeed(id); break;
    case CMD_SORT_COLOUR:
    case CMD_SORT_NUMBER:
        CancelSelection();
        // The argument is 1 for sorting by number and 0 for sorting by colour.
        SortRack(id == CMD_SORT_NUMBER);
        break;
    case CMD_HELP: HelpFromComputer(); break;
    case CMD_PLAYED_TILES: ShowPlayedTiles(); break;
    case CMD_CHECK: ValidateTable(); break;
    case CMD_RESTORE: RestoreTable(); break;
    case CMD_TIDY: Tidy(); break;
    case CMD_RESULTS: ShowResults(); break;
    case CMD_LANDSCAPE: Landscape(); break;
    case CMD_ABOUT: ShowAbout(); break;
    default: Beep(); break;
    }
}
