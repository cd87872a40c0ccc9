// game_phase.cpp — dealing a new game, the game's start at the first play, and accepting an opening.
#include "turns/game_phase.h"

#include "ids/ids.h"
#include "model/game_state.h"
#include "model/moves.h"
#include "model/opening.h"
#include "model/tile_pool.h"
#include "storage/game_file.h"
#include "view/clock.h"
#include "view/draw.h"
#include "view/layout.h"
#include "view/menu_marks.h"
#include "view/sounds.h"
#include "view/ticks.h"

// The menu of a game just dealt: its level and tools open, the game dealt but not yet started.
static void NewGameMenus()
{
    GameState = GAME_DEALT;
    EnableCommand(COMMANDS_OPTIONS, 0, 1);
    EnableCommand(COMMANDS_TOOLS, 0, 1);
    if (Settings.Level != LEVEL_BEGINNER) EnableCommand(0, CMD_HELP, 0);
}

void DealNewGame()
{
    SetCursorShape(CURSOR_BUSY);
    TurnClock(CLOCK_RESTART);  // reads the time first: no tick may have come since a modal window
    DealTables();
    if (Settings.SoundOn) PlaySound(SOUND_DRAW);
    InvalidateBoard(0);
    ReadTicks();
    TakeSnapshot();
    SetCursorShape(CURSOR_READY);
    NewGameMenus();
    ShowStatus(TEXT_YOUR_TURN, 0);
    GroupCursor = 0;
}

void EvaluateOpening()
{
    int verdict = OpeningVerdict();
    if (verdict == OPENING_GROUPS_SHORT) {
        ShowStatus(TEXT_GROUPS_OF_THREE, 2);
        return;
    }
    if (verdict != OPENING_REACHED) return;
    OpenForCurrentSeat();
    SetCursorShape(CURSOR_READY);
    ShowStatus(TEXT_OPENING_ACCEPTED, 4);
    MarkGameStarted();
    ReleaseLaidTiles();
    TakeSnapshot();
}

void MarkGameStarted()
{
    if (GameState == GAME_DEALT) {
        EnableLevelCommands(0);
        GameState = GAME_STARTED;
    }
    if (DemoMode || UnsavedChanges) return;
    EnableCommand(0, CMD_SAVE, 1);
    UnsavedChanges = 1;
    ShowFileInTitle();
}
