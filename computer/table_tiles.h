// table_tiles.h — taking single tiles out of table groups without leaving an invalid group.
#pragma once

// The taken tile's code (negated when the current seat laid it this turn) or 0; *fromCell the cell it left.
int TakeTableTile(const int *wanted, int count, int allowRelocation, int *fromCell);
int TakeTileFromSet(int tile, int *fromCell);
