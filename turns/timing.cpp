// timing.cpp — ticks of 1/60 s, the waits that pace the game, the turn clock and the expert time limit,
// the demonstration step, and the pause with its picture of tiles.
//
// The waits never dispatch what they take: a wait ends on the next timer message of the window (its own
// one-shot timer 2, or a clock tick of timer 1 that happens to come first) and nothing else is handled
// meanwhile, so a computer turn runs as one uninterrupted call.
#include "turns/timing.h"

#include "computer/planner.h"
#include "model/game_state.h"
#include "model/group_rules.h"
#include "model/tile_pool.h"
#include "platform/platform.h"
#include "turns/commands.h"
#include "turns/table_tools.h"
#include "turns/turn_cycle.h"
#include "view/draw.h"
#include "view/layout.h"

#include <stdio.h>

unsigned TickNow;
unsigned TurnStartTick;
unsigned ElapsedSeconds;
unsigned PauseStartTick;
int HourglassPhase;
int PictureMode;
const int *PictureCells;
int PictureCellCount;

// PAUSE in block letters, table rows 1..6, in the order the tiles are laid.
const int PAUSE_PICTURE[PAUSE_PICTURE_CELLS] = {
    145, 121, 97, 73, 49, 25, 26, 27, 52, 76, 99, 98,                 // P
    150, 126, 102, 78, 54, 31, 32, 57, 81, 105, 129, 153, 103, 104,  // A
    35, 59, 83, 107, 131, 156, 157, 134, 110, 86, 62, 38,            // U
    67, 42, 41, 64, 89, 114, 139, 162, 161, 136,                     // S
    47, 46, 45, 69, 93, 117, 141, 165, 166, 167, 94, 95,             // E
};

// NUBO in the same letters, for the title animation.
const int TITLE_PICTURE[TITLE_PICTURE_CELLS] = {
    146, 122, 98, 74, 50, 26, 51, 76, 101, 150, 126, 102, 78, 54, 30,  // N
    32, 56, 80, 104, 128, 153, 154, 155, 132, 108, 84, 60, 36,         // U
    158, 134, 110, 86, 62, 38, 39, 40, 65, 88, 87, 113, 137, 160, 159, // B
    45, 44, 67, 91, 115, 139, 164, 165, 142, 118, 94, 70,              // O
};

enum { CLOCK_COLOUR = 0xFA0000, CLOCK_TEXT_LEFT = -10, CLOCK_TEXT_DOWN = 4 };
enum { LONG_WAIT_MS = 500, WAIT_SLICES = 6, HOURGLASS_FRAMES = 16, GRACE_SECONDS = 15 };
enum { PAUSE_HEIGHT_CUT_LARGE = 244, PAUSE_HEIGHT_CUT_SMALL = 194 };

static unsigned TicksToMs(int ticks) { return (unsigned)ticks * 100 / 6; }

void ReadTicks() { TickNow = Sys->Milliseconds() * 6u / 100u; }

// Waits for the window's next timer message with timer 2 set to `ms`; the message is taken, not handled.
static void WaitForTimer(unsigned ms)
{
    Message m;
    Sys->StartTimer(WAIT_TIMER, (int)ms);
    Sys->WaitMessage(&m, MSG_TIMER, MSG_TIMER);
    Sys->StopTimer(WAIT_TIMER);
}

void DiscardMouseMessages()
{
    Message m;
    while (Sys->FindMessage(&m, MSG_MOUSE_FIRST, MSG_MOUSE_LAST, 1)) {
    }
}

static int TakeMessage(int first, int last)
{
    Message m;
    return Sys->FindMessage(&m, first, last, 1);
}

void Pause(int ticks)
{
    if (ticks <= 0) return;
    WaitForTimer(TicksToMs(ticks));
}

// A long wait (half a second or more) runs in six slices and a left press ends it after the slice in
// which it came; a short one runs in one slice, so only its timer ends it.
void WaitTicks(int ticks)
{
    if (ticks <= 0) return;
    DiscardMouseMessages();
    unsigned ms = TicksToMs(ticks);
    int slices = ms >= LONG_WAIT_MS ? WAIT_SLICES : 1;
    for (int i = 0; i < slices; i++) {
        WaitForTimer(ms / slices);
        if (TakeMessage(MSG_LBUTTON_DOWN, MSG_LBUTTON_DOWN)) break;
    }
}

void TurnClock(int command)
{
    ReadTicks();
    switch (command) {
    case CLOCK_PAUSE: PauseStartTick = TickNow; break;
    case CLOCK_RESUME: TurnStartTick += TickNow - PauseStartTick; break;
    case CLOCK_RESTART:
        TurnStartTick = TickNow;
        ElapsedSeconds = 0;
        break;
    case CLOCK_GRACE:
        // Leaves 15 seconds of the limit; a limit of 15 or less simply starts again.
        TurnStartTick = TickNow;
        if (TurnTimeLimit > GRACE_SECONDS)
            TurnStartTick -= (unsigned)(TurnTimeLimit - GRACE_SECONDS) * TICKS_PER_SECOND;
        break;
    default: break;
    }
}

static int ExpertClockRuns() { return Settings.Level == LEVEL_EXPERT && GameState >= 0; }

void TimerTick()
{
    ReadTicks();
    if (PictureMode != 0) return;
    ElapsedSeconds = (TickNow - TurnStartTick) / TICKS_PER_SECOND;
    if (DemoMode && GameState >= 0) {
        DemoStep();
        return;
    }
    if (Settings.Level == LEVEL_EXPERT && ElapsedSeconds >= (unsigned)TurnTimeLimit) {
        if (GameState >= 0)
            DemoStep();  // the person's time is up: the turn is ended for him
        else
            TurnStartTick = TickNow;  // the game is over: the clock stays at zero
        ReadTicks();
        return;
    }
    ShowClock();
}

void ShowClock()
{
    unsigned t = ElapsedSeconds;
    if (ExpertClockRuns()) t = ElapsedSeconds < (unsigned)TurnTimeLimit ? TurnTimeLimit - ElapsedSeconds : 0;
    unsigned minutes = t / 60, seconds = t % 60;
    if (minutes != 0 || seconds != 0) {
        char text[32];
        snprintf(text, sizeof text, "%3u:%2.2u", minutes, seconds);
        FillSlot(SLOT_CLOCK);
        const Rect &slot = CellRect[SLOT_CLOCK];
        Sys->WriteText(slot.left + CLOCK_TEXT_LEFT, slot.top + CLOCK_TEXT_DOWN, text, FONT_CLOCK, CLOCK_COLOUR);
    }
    // The hourglass turns once a minute, or runs out with an expert's time limit.
    unsigned frame = (seconds + 1) / 4;
    if (ExpertClockRuns()) frame = (ElapsedSeconds + 1) * HOURGLASS_FRAMES / ((unsigned)TurnTimeLimit + 1);
    if (frame > HOURGLASS_FRAMES - 1) frame = HOURGLASS_FRAMES - 1;
    ShowHourglass((int)frame);
}

void DemoStep()
{
    if (DemoMode) {
        CurrentIsComputer = 0;
        if (ComputerTurn() < 0) return;  // the game ended
        if (!CheckTable()) {
            ReportUnexpectedError();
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

// The letters fill with the numbers 1..13 of one colour, over and over, or all with jokers.
int PictureTile(int n)
{
    if (n > 56) return JOKER;
    if (n % 14 == 0) return n - 13;
    return n;
}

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

void StartPause()
{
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
