// pictures.h — the pictures of tiles laid over the table in place of the board (the pause, the title).
#pragma once

enum { PAUSE_PICTURE_CELLS = 60, TITLE_PICTURE_CELLS = 55 };

extern int PictureMode;          // 0 while the board is shown
extern const int *PictureCells;  // the table cells of the picture shown
extern int PictureCellCount;
extern const int PAUSE_PICTURE[PAUSE_PICTURE_CELLS];
extern const int TITLE_PICTURE[TITLE_PICTURE_CELLS];

int PictureTile(int n);  // the sprite the n-th step of a picture shows: 1..13 of a colour again and again, or jokers

void ResetPictures();  // the tables of this file at their program-start values
