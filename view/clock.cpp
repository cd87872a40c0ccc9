// clock.cpp — the turn clock: starting, pausing and resuming it, the expert's grace, its display.
#include "view/clock.h"

#include "model/game_state.h"
#include "platform/platform.h"
#include "view/cell_drawing.h"
#include "view/displays.h"
#include "view/layout.h"
#include "view/pictures.h"
#include "view/spoken_board.h"
#include "view/ticks.h"

#include <stdio.h>

unsigned TurnStartTick;
unsigned ElapsedSeconds;
unsigned PauseStartTick;
static int ClockHolds;          // boxes and dialogs open, one inside another
static unsigned HoldStartTick;  // when the outermost opened
static int HoldCounts;          // its time is to be given back (not while paused: the pause gives it)

enum { CLOCK_COLOUR = 0xFA0000, CLOCK_TEXT_LEFT = -10, CLOCK_TEXT_DOWN = 4 };
enum { HOURGLASS_FRAMES = 16, GRACE_SECONDS = 15 };

void TurnClock(int command)
{
    ReadTicks();
    switch (command) {
    case CLOCK_PAUSE: PauseStartTick = TickNow; break;
    case CLOCK_RESUME: TurnStartTick += TickNow - PauseStartTick; break;
    case CLOCK_RESTART:
        TurnStartTick = TickNow;
        HoldStartTick = TickNow;  // a clock started while a window is up starts from here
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

static int ExpertClockRuns() { return LevelHasTimeLimit(Settings.Level) && GameState >= 0; }

void ShowClock()
{
    unsigned t = ElapsedSeconds;
    if (ExpertClockRuns()) t = ElapsedSeconds < (unsigned)TurnTimeLimit ? TurnTimeLimit - ElapsedSeconds : 0;
    unsigned minutes = t / 60, seconds = t % 60;
    TellClock(minutes, seconds, ExpertClockRuns());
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

void HoldClock()
{
    StopClock();
    if (ClockHolds++ > 0) return;
    ReadTicks();
    HoldStartTick = TickNow;
    HoldCounts = PictureMode == 0;
}

void ReleaseClock()
{
    if (ClockHolds == 0) return;
    if (--ClockHolds == 0 && HoldCounts) {
        ReadTicks();
        TurnStartTick += TickNow - HoldStartTick;
    }
    if (ClockHolds == 0) RestartClock();
}

// The clock shown while a wait takes the clock timer's tick: the person's turn goes on meanwhile. The
// time-out and the demonstration's step wait for the loop.
void ClockTickDuringWait()
{
    if (PictureMode != 0 || DemoMode || GameState < 0 || CurrentIsComputer != 0) return;
    ReadTicks();
    ElapsedSeconds = (TickNow - TurnStartTick) / TICKS_PER_SECOND;
    ShowClock();
}

void StartClock(int ms) { Sys->StartTimer(CLOCK_TIMER, ms); }

void StopClock() { Sys->StopTimer(CLOCK_TIMER); }

void RestartClock()
{
    if (PictureMode == 0) StartClock(DemoMode ? DEMO_CLOCK_MS : CLOCK_PERIOD_MS);
}

void ResetClock()
{
    TurnStartTick = 0;
    ElapsedSeconds = 0;
    PauseStartTick = 0;
    ClockHolds = 0;
    HoldStartTick = 0;
    HoldCounts = 0;
}
