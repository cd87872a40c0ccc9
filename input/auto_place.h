// auto_place.h — putting the picked tiles on the table by themselves: a double click or the right button.
#pragma once

// Places the selection when `pressed` belongs to it; `count` is the number of picked tiles.
void AutoPlace(int pressed, int count);
// Closes the hole a tile left in the middle of a set, moving one neighbour into it.
void CloseSetGap(int hole, int tile);
