// rack_tiles.h — moving single tiles for the computer: out of the shown rack, or along the table.
#pragma once

int FindRackTile(int code);             // the first shown-rack cell holding `code`, or 0
int LayFromRack(int cell, int tile);    // flies the rack's first `tile` to table `cell` with mark 1; 1 if laid
void MoveKeepingMark(int dst, int src); // flies the table tile in `src` to `dst`, its mark going along
void MoveKeepingProtection(int dst, int src);  // the same, and a protected (negative) tile stays protected
