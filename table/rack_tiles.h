// rack_tiles.h — moving single tiles for the computer: out of the shown rack, or along the table.
#pragma once

int FindRackTile(int code);             // the first shown-rack cell holding `code`, or 0
int LayFromRack(int cell, int tile);    // flies the rack's first `tile` to table `cell` with mark 1; 1 if laid
// The same for a tile the computer has just seen in its rack: one that is not there is a state the
// computer never reaches, and stops the game (0).
int LayFromRackOrStop(int cell, int tile);
void MoveKeepingMark(int dst, int src); // flies the table tile in `src` to `dst`, its mark going along
void MoveKeepingProtection(int dst, int src);  // the same, and a protected (negative) tile stays protected
