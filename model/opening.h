// opening.h — the value of the tiles a person lays in a turn and the 30-point opening.
#pragma once

enum { OPENING_POINTS = 30 };

int LaidStretchValue(const int *tiles, int count);  // value of one laid stretch, jokers from context
int LaidValue();  // the value of every stretch of three or more tiles laid this turn (mark 1)
enum { OPENING_NOT_YET = 0, OPENING_GROUPS_SHORT = 1, OPENING_REACHED = 2 };
// Whether what the seat on turn laid opens: not yet (or opened already), enough points but a group of
// fewer than three, or reached.
int OpeningVerdict();
void OpenForCurrentSeat();  // the seat on turn has opened
void ReleaseLaidTiles();    // every tile on the table becomes the table's (mark 0)
