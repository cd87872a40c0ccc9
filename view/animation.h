// animation.h — the flights of a tile (MoveTile) and of a row of tiles (ShiftGroup) across the board.
#pragma once

void MoveTile(int dst, int tile, int src, int emptyValue);
void ShiftGroup(int first, int count, int fromRack, int dest);  // the row lands from cell `dest` on
