// timing.cpp — the clock's tick: the expert time limit and the demonstration step; the pause with its
// picture of tiles.
#include "turns/timing.h"

#include "computer/planner.h"
#include "ids/ids.h"
#include "model/game_state.h"
#include "model/tile_pool.h"
#include "platform/platform.h"
#include "storage/fatal_stop.h"
#include "turns/turn_cycle.h"
#include "view/cell_drawing.h"
#include "view/clock.h"
#include "view/draw.h"
#include "view/layout.h"
#include "view/menu_marks.h"
#include "view/pictures.h"
#include "view/selection.h"
#include "view/table_check.h"
#include "view/waits.h"

enum { PAUSE_HEIGHT_CUT_LARGE = 244, PAUSE_HEIGHT_CUT_SMALL = 194 };

void TimerTick()
{
    ReadTicks();
    if (PictureMode != 0) return;
    if (GameState < 0) return;  // the clock stops with the game: it shows the turn's last time
    if (DemoMode) {
        DemoStep();  // no person's turn runs meanwhile: its time stays at zero
        return;
    }
    ElapsedSeconds = (TickNow - TurnStartTick) / TICKS_PER_SECOND;
    if (LevelHasTimeLimit(Settings.Level) && ElapsedSeconds >= (unsigned)TurnTimeLimit) {
        if (GameState >= 0)
            DemoStep();  // the person's time is up: the turn is ended for him
        else
            TurnStartTick = TickNow;  // the game is over: the clock stays at zero
        ReadTicks();
        return;
    }
    ShowClock();
}

void DemoStep()
{
    if (DemoMode) {
        CurrentIsComputer = 0;
        if (PlayComputerTurn() < 0) return;  // the game ended
        if (!CheckTable()) {
            FatalStop(EXIT_UNEXPECTED_ERROR, "");
            return;
        }
    }
    CancelSelection();
    LockCommands(1);
    TurnCycle();
    ElapsedSeconds = 0;
    LockCommands(0);
}

static int PauseHeightCut() { return LargeLayout ? PAUSE_HEIGHT_CUT_LARGE : PAUSE_HEIGHT_CUT_SMALL; }

// Lays the picture tile by tile (the board itself is not changed); a mouse button stops it.
static void AnimatePausePicture(int colour)
{
    int n = 14 * colour + 1;
    for (int i = 0; i < PAUSE_PICTURE_CELLS; i++) {
        n = PictureTile(n);
        DrawCell(n, PAUSE_PICTURE[i]);
        Pause(2);
        if (TakeMessage(MSG_LBUTTON_DOWN, MSG_MOUSE_LAST)) return;
        n++;
    }
}

// A second pause while the picture is up would lower the window again and forget its size.
void StartPause()
{
    if (PictureMode != 0) return;
    TurnClock(CLOCK_PAUSE);
    EnableCommand(0, CMD_CONTINUE, 1);
    EnableCommand(COMMANDS_OPTIONS, 0, 0);
    LockCommands(1);
    PictureMode = 1;
    PictureCells = PAUSE_PICTURE;
    PictureCellCount = PAUSE_PICTURE_CELLS;

    // Only the table area stays visible while the picture is up.
    Sys->WindowArea(&PauseWindowRect);
    const Rect &r = PauseWindowRect;
    Sys->PlaceWindow(r.left, r.top, r.right - r.left, r.bottom - r.top - PauseHeightCut());
    PaintWindow();

    DiscardMouseMessages();
    int colour = Random() % 5;
    PictureMode = colour + 1;
    AnimatePausePicture(colour);
}

void EndPause()
{
    EnableCommand(0, CMD_CONTINUE, 0);
    EnableCommand(0, CMD_OPEN, 1);
    EnableCommand(COMMANDS_OPTIONS, 0, 1);
    LockCommands(0);
    PictureMode = 0;
    InvalidateBoard(2);
    TurnClock(CLOCK_RESUME);  // the pause does not count against the turn
}
