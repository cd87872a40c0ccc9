// Placeholders for turns/timing.h until its operations are built; delete an entry when you build it.
#include "turns/timing.h"

unsigned TickNow;
unsigned TurnStartTick;
unsigned ElapsedSeconds;
unsigned PauseStartTick;
int HourglassPhase;
int PictureMode;
const int *PictureCells;
int PictureCellCount;
const int PAUSE_PICTURE[PAUSE_PICTURE_CELLS] = {};
const int TITLE_PICTURE[TITLE_PICTURE_CELLS] = {};
void ReadTicks() {}
void Pause(int) {}
void WaitTicks(int) {}
void TurnClock(int) {}
void TimerTick() {}
void ShowClock() {}
void DemoStep() {}
void StartPause() {}
void EndPause() {}
