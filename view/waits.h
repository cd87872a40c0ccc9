// waits.h — the waits that pace the game, in ticks of 1/60 s.
#pragma once

#include "view/ticks.h"

void Pause(int ticks);
void WaitTicks(int ticks);
void DiscardMouseMessages();          // every pending move, press and release of any button
void DiscardKeyMessages();            // every pending key
int TakeMessage(int first, int last);  // 1 when a pending message in first..last was taken (and dropped)
