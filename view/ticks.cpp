// ticks.cpp — the game's time in ticks of 1/60 s, and the numbers of its two timers.
#include "view/ticks.h"

#include "platform/platform.h"

unsigned TickNow;

void ReadTicks() { TickNow = Sys->Milliseconds() * 6u / 100u; }

void ResetTicks() { TickNow = 0; }
