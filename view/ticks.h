// ticks.h — the game's time in ticks of 1/60 s, and the numbers of its two timers.
#pragma once

enum { TICKS_PER_SECOND = 60, CLOCK_TIMER = 1, WAIT_TIMER = 2 };

extern unsigned TickNow;  // the ticks at the last ReadTicks

void ReadTicks();

void ResetTicks();  // the tables of this file at their program-start values
