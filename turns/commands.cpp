// commands.cpp — what every menu command does, and the enabled and checked state the menu shows.
#include "turns/commands.h"

#include "ids/ids.h"
#include "model/game_state.h"
#include "model/setting_commands.h"
#include "storage/fatal_stop.h"
#include "storage/game_file.h"
#include "turns/game_opening.h"
#include "turns/game_phase.h"
#include "turns/level.h"
#include "turns/rules_page.h"
#include "turns/settings_dialogs.h"
#include "turns/table_requests.h"
#include "turns/table_tools.h"
#include "turns/timing.h"
#include "turns/turn_cycle.h"
#include "view/cell_drawing.h"
#include "view/cells.h"
#include "view/clock.h"
#include "view/displays.h"
#include "view/draw.h"
#include "view/layout.h"
#include "view/menu_marks.h"
#include "view/messages.h"
#include "view/refusal.h"
#include "view/selection.h"
#include "view/sounds.h"
#include "view/string_table.h"
#include "view/table_check.h"
#include "view/ticks.h"
#include "view/translation.h"

#include <stdio.h>

enum {
    SHOW_PLAYED_TICKS = 5 * TICKS_PER_SECOND,  // the played tiles stay highlighted this long
    SHOW_FAULTS_TICKS = 5 * TICKS_PER_SECOND,  // and so do the faults the check found
    REFUSAL_TICKS = 2 * TICKS_PER_SECOND,      // the faults that refused a tool
};

// ---- The commands -----------------------------------------------------------------------------------

static void NewGame()
{
    if (!AskToSave()) return;
    // A tile picked up belongs to the old game: its cell means nothing on the new racks.
    Selection = 0;
    DemoMode = 0;
    EnableCommand(0, CMD_OPEN, 1);
    DealNewGame();
    ApplyLevel(Settings.Level);
    UpdateDrawIcon(0);
    StartClock(CLOCK_PERIOD_MS);
}

static void OpenGame()
{
    if (!AskToSave()) return;
    DemoMode = 0;
    if (LoadGame(LOAD_CHOSEN) == 0) ReportFileNotOpened(TriedFileName());
}

static void Demonstration()
{
    // The computer plays the rack as it stands, so a tile picked up goes back first (as for help).
    CancelSelection();
    if (RefuseFaultyTable(TEXT_NOT_ALL_GROUPED, 1, REFUSAL_TICKS)) return;
    SetCursorShape(CURSOR_BUSY);
    DemoMode = 1;
    EnableCommand(0, CMD_OPEN, 0);
    if (GameState < 0) {
        DealNewGame();
        PaintWindow();
    }
    ApplyLevel(0);
    DemoMode = 1;
    GameState = GAME_STARTED;
    TurnClock(CLOCK_RESTART);  // the person's turn time ends as the demonstration takes the seat
    StartClock(DEMO_CLOCK_MS);
    TurnTimeLimit = 0;
    ShowStatus(TEXT_NUBO_PLAYS_FOR_YOU, 0);  // the computer plays the person's seat first
    DemoStep();
}

static void Quit()
{
    if (!AskToSave()) return;  // Avbryt: back to the game
    Sys->HideWindow();  // the window goes at once; the goodbye sound plays out after it
    if (Settings.SoundOn) PlaySound(SOUND_QUIT);
    UnsavedChanges = 0;
    PostQuit();
}

// Expert and Mästare: the person's time limit is asked first.
static void ChooseTimedLevel(int level)
{
    TimeLimitDialog(level);
    ApplyLevel(level);
}

static void ChangeSettings()
{
    CheckCommand(SpeedCommand(Settings.Speed), 0);
    CheckCommand(LevelCommand(Settings.Level), 0);
    int jokersBefore = JokersInPlay();
    int levelBefore = Settings.Level;
    SettingsDialog();
    if (JokersInPlay() != jokersBefore) DealNewGame();
    if (Settings.LastPlayerSetting != LastPlayer) {
        LastPlayer = Settings.LastPlayerSetting;
        DealNewGame();
    }
    CheckCommand(CMD_SOUND, Settings.SoundOn);
    CheckCommand(SpeedCommand(Settings.Speed), 1);
    // The dialog set the level chosen: ApplyLevel applies it, and sees from the level before whether
    // it changed (only a new expert level starts the expert's clock).
    int level = Settings.Level;
    Settings.Level = levelBefore;
    ApplyLevel(level);
    ShowStatusAgain();  // the status line names the person on turn, who may have a new name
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
    CheckCommand(SpeedCommand(Settings.Speed), 0);
    Settings.Speed = speed;
    CheckCommand(SpeedCommand(speed), 1);
    ApplyLevel(0);
}

static void HelpFromComputer()
{
    CancelSelection();
    ClearOthersMarks();
    if (RefuseFaultyTable(TEXT_NOT_ALL_GROUPED, 1, REFUSAL_TICKS)) return;
    if (GameState < 0) {
        ShowStatus(TEXT_GAME_OVER, 1);
        return;
    }
    LockCommands(1);
    if (PlayComputerTurn() != 0) {
        UpdateDrawIcon(1);
        ShowStatus(TEXT_YOUR_TURN, 0);
    } else {
        ShowStatus(TEXT_NO_SOLUTION, 1);
    }
    LockCommands(0);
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

// The table as the turn began is a true one: whatever the status line said of the table before (a
// refusal, its faults) gives way to the turn's own text.
static void RestoreTable()
{
    CancelSelection();
    if (GameState < 0) return;
    ShowStatus(TEXT_YOUR_TURN, 0);
    if (!RestoreCells(1, TABLE_CELLS)) return;
    PlaySound(SOUND_SELECT);
    RestoreCells(SHOWN_RACK, RACK_END - 1);
    PlaySound(SOUND_LAY);
    ShowDrawButton(SPRITE_DRAW_HAND);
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
        EnableCommand(0, CMD_OPEN, 0);
        StopClock();  // nothing ticks while paused: the program sleeps until Continue
        StartPause();
        break;
    case CMD_CONTINUE:
        EndPause();
        RestartClock();
        break;
    case CMD_QUIT: Quit(); break;
    case CMD_BEGINNER:
    case CMD_NORMAL: ApplyLevel(LevelOfCommand(id)); break;
    case CMD_EXPERT: ChooseTimedLevel(LEVEL_EXPERT); break;
    case CMD_MASTER: ChooseTimedLevel(LEVEL_MASTER); break;
    case CMD_SETTINGS: ChangeSettings(); break;
    case CMD_SHOW_COMPUTER_TILES: ToggleComputerTiles(); break;
    case CMD_SOUND: ToggleSound(); break;
    case CMD_SPEED_FAST:
    case CMD_SPEED_NORMAL:
    case CMD_SPEED_SLOW:
    case CMD_SPEED_VERY_SLOW: ChooseSpeed(SpeedOfCommand(id)); break;
    case CMD_SORT_COLOUR:
    case CMD_SORT_NUMBER:
        CancelSelection();
        SortRack(id == CMD_SORT_NUMBER);
        ShowStatus(TEXT_YOUR_TURN, 0);
        break;
    case CMD_HELP: HelpFromComputer(); break;
    case CMD_PLAYED_TILES:
        CancelSelection();
        ShowPlayedTiles(SHOW_PLAYED_TICKS, 0);
        break;
    case CMD_CHECK:
        CancelSelection();
        CheckTableShown(SHOW_FAULTS_TICKS, 0);
        break;
    case CMD_RESTORE: RestoreTable(); break;
    case CMD_TIDY: TidyTool(0); break;
    case CMD_RESULTS: ResultsDialog(); break;
    case CMD_LANDSCAPE: Landscape(); break;
    case CMD_ABOUT: ShowAbout(); break;
    case CMD_RULES: ShowRules(); break;
    default:
        if (LanguageCommand(id)) ShowStatusAgain();  // the status line in the language now in use
        else RefuseAt(SLOT_STATUS);
        break;
    }
}
