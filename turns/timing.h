// timing.h — ticks of 1/60 s, the waits that pace the game, the turn clock, the demonstration, the pause.
#pragma once

enum { TICKS_PER_SECOND = 60, CLOCK_TIMER = 1, WAIT_TIMER = 2 };
enum { CLOCK_REFRESH = 0, CLOCK_RESUME = 1, CLOCK_PAUSE = 2, CLOCK_RESTART = 3, CLOCK_GRACE = 4 };
enum { PAUSE_PICTURE_CELLS = 60, TITLE_PICTURE_CELLS = 55 };

extern unsigned TickNow;
extern unsigned TurnStartTick;
extern unsigned ElapsedSeconds;
extern unsigned PauseStartTick;
extern int HourglassPhase;
extern int PictureMode;           // 0 while the board is shown
extern const int *PictureCells;   // the table cells of the picture shown
extern int PictureCellCount;
extern const int PAUSE_PICTURE[PAUSE_PICTURE_CELLS];
extern const int TITLE_PICTURE[TITLE_PICTURE_CELLS];

void DiscardMouseMessages();  // every pending move, press and release of any button
void ReadTicks();
void Pause(int ticks);
void WaitTicks(int ticks);
void TurnClock(int command);
void TimerTick();
void ShowClock();
void DemoStep();
int PictureTile(int n);  // the sprite the n-th step of a picture shows: 1..13 of a colour again and again, or jokers
void StartPause();
void EndPause();
