// table_tiles.h — taking single tiles out of table groups without leaving an invalid group.
#pragma once

// The taken tile's code (negated when the current seat laid it this turn) or 0; *fromCell the cell it left.
// A highlighted table cell never matches a wanted code, and no highlighted group is joined or moved while
// stranded tiles are re-homed: callers protect the groups they work on by highlighting them (EmitProtect: their tiles are
// stored negative and never match a wanted code).
int TakeTableTile(const int *wanted, int count, int allowRelocation, int *fromCell);
// Frees `tile` from a set of three by bringing the set's missing colour from elsewhere on the table.
// The code is negated when the tile has a non-zero mark.
int TakeTileFromSet(int tile, int *fromCell);


void ResetTableTiles();  // the tables of this file at their program-start values
