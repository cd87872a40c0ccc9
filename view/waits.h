// waits.h — ticks of 1/60 s, the waits that pace the game, and the pictures of tiles laid over the table.
#pragma once

enum { TICKS_PER_SECOND = 60, CLOCK_TIMER = 1, WAIT_TIMER = 2 };
enum { PAUSE_PICTURE_CELLS = 60, TITLE_PICTURE_CELLS = 55 };

extern unsigned TickNow;
extern int PictureMode;           // 0 while the board is shown
extern const int *PictureCells;   // the table cells of the picture shown
extern int PictureCellCount;
extern const int PAUSE_PICTURE[PAUSE_PICTURE_CELLS];
extern const int TITLE_PICTURE[TITLE_PICTURE_CELLS];

void ReadTicks();
void Pause(int ticks);
void WaitTicks(int ticks);
void DiscardMouseMessages();          // every pending move, press and release of any button
void DiscardKeyMessages();            // every pending key
int TakeMessage(int first, int last);  // 1 when a pending message in first..last was taken (and dropped)
int PictureTile(int n);  // the sprite the n-th step of a picture shows: 1..13 of a colour again and again, or jokers

void ResetWaits();  // the tables of this file at their program-start values
