// layout.h — the two screen layouts: every slot's rectangle, every sprite's place in the sheet.
#pragma once

#include "platform/platform.h"

// Slots beyond the board cells (cells 0..272 are slots too; cell 0 is the animations' scratch slot).
enum {
    SLOT_STATUS_BAND = 273,
    SLOT_CLOCK = 275,
    SLOT_RACK = 276,
    SLOT_HOURGLASS = 277,
    SLOT_PLAYER_ICON = 278,
    SLOT_DRAW = 279,
    SLOT_BOARD = 280,
    SLOT_STATUS = 282,
    SLOT_BACKGROUND = 283,
    SLOT_BACKGROUND_ROW = 284,
    SLOT_PLAYED_BUTTON = 285,
    SLOT_CHECK_BUTTON = 286,
    SLOT_SORT_NUMBER_BUTTON = 287,
    SLOT_SORT_COLOUR_BUTTON = 288,
    SLOT_BROOM = 289,
    SLOT_COUNT = 290,
};

// Sprites other than the tiles (a tile's sprite is its code, its highlighted look code + 94).
enum {
    SPRITE_HOURGLASS = 75,   // frames 75..90
    SPRITE_DRAW_HAND = 91,
    SPRITE_MONITOR = 92,
    SPRITE_DRAW_TAKE = 93,
    SPRITE_SELECTED_JOKER = 164,
    SPRITE_RACK = 179,       // 180..182: the screens of computer seats 1..3
    SPRITE_BACKGROUND = 183,
    SPRITE_SORT_NUMBER = 184,
    SPRITE_SORT_COLOUR = 185,
    SPRITE_CHECK = 186,
    SPRITE_PLAYED = 187,
    SPRITE_SORT_NUMBER_DOWN = 188,
    SPRITE_SORT_COLOUR_DOWN = 189,
    SPRITE_CHECK_DOWN = 190,
    SPRITE_PLAYED_DOWN = 191,
    SPRITE_BROOM = 193,
    SPRITE_COUNT = 194,
    OUTLINE_POINTS = 9,
};

extern int LargeLayout;
extern int LargeScreen;
extern int FrameHeight;
extern Rect CellRect[SLOT_COUNT];
extern Point SpriteOrigin[SPRITE_COUNT];
extern Point TileOutline[OUTLINE_POINTS];
extern int SpriteSheet;  // picture resource of the sheet in use
extern Rect PauseWindowRect;  // the window's rectangle before the pause picture made it lower

void LoadLayout();
void InvalidateBoard(int restore);
// The background slot and sprite for the landscape picture, or (strip) for one row's plain strip.
void PlaceBackground(int strip);
int BackgroundStripTop();  // where the first row's strip is drawn
int TileWidth();
int TileHeight();
int CellPitch();
int RowPitch();
int InSlot(Point p, int slot);  // inside the slot's rectangle, all four edges included

void ResetLayout();  // the tables of this file at their program-start values
