// clock.h — the turn clock: starting, pausing and resuming it, the expert's grace, its display.
#pragma once

enum { CLOCK_RESUME = 1, CLOCK_PAUSE = 2, CLOCK_RESTART = 3, CLOCK_GRACE = 4 };

extern unsigned TurnStartTick;
extern unsigned ElapsedSeconds;
extern unsigned PauseStartTick;

enum {
    CLOCK_PERIOD_MS = 1000,  // the clock timer's period while a game is played
    DEMO_CLOCK_MS = 250,     // and while the computer plays its demonstration: a step each period
};

void StartClock(int ms);  // the clock timer (timer 1) ticks every ms milliseconds
void StopClock();         // while a modal window is up, the clock does not run
// A box or dialog the player has open holds the turn's clock: its timer stopped and the time the
// window is up not counted against the turn, however long it stays. Holds nest; the last release
// starts the timer again (not while paused).
void HoldClock();
void ReleaseClock();
void ClockTickDuringWait();  // a clock tick a wait took: the display goes on during a person's turn
// Starts the clock again at the pace it had, a demonstration's quicker one too; not while paused.
void RestartClock();
void TurnClock(int command);
void ShowClock();

void ResetClock();  // the tables of this file at their program-start values
