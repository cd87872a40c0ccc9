// timing.h — the clock's tick: the expert time limit and the demonstration step; the pause.
#pragma once

void TimerTick();
void DemoStep();
void StartPause();
void EndPause();
