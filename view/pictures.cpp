// pictures.cpp — the pictures of tiles laid over the table in place of the board (the pause, the title).
#include "view/pictures.h"

#include "model/game_state.h"

int PictureMode;
const int *PictureCells;
int PictureCellCount;

// PAUSE in block letters, table rows 1..6, in the order the tiles are laid.
const int PAUSE_PICTURE[PAUSE_PICTURE_CELLS] = {
    145, 121, 97, 73, 49, 25, 26, 27, 52, 76, 99, 98,                 // P
    150, 126, 102, 78, 54, 31, 32, 57, 81, 105, 129, 153, 103, 104,  // A
    35, 59, 83, 107, 131, 156, 157, 134, 110, 86, 62, 38,            // U
    67, 42, 41, 64, 89, 114, 139, 162, 161, 136,                     // S
    47, 46, 45, 69, 93, 117, 141, 165, 166, 167, 94, 95,             // E
};

// NUBO in the same letters, for the title animation.
const int TITLE_PICTURE[TITLE_PICTURE_CELLS] = {
    146, 122, 98, 74, 50, 26, 51, 76, 101, 150, 126, 102, 78, 54, 30,  // N
    32, 56, 80, 104, 128, 153, 154, 155, 132, 108, 84, 60, 36,         // U
    158, 134, 110, 86, 62, 38, 39, 40, 65, 88, 87, 113, 137, 160, 159, // B
    45, 44, 67, 91, 115, 139, 164, 165, 142, 118, 94, 70,              // O
};

// The letters fill with the numbers 1..13 of one colour, over and over, or all with jokers.
int PictureTile(int n)
{
    if (n > 56) return JOKER;
    if (n % 14 == 0) return n - 13;
    return n;
}

void ResetPictures()
{
    PictureMode = 0;
    PictureCells = nullptr;
    PictureCellCount = 0;
}
