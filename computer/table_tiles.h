// table_tiles.h — taking single tiles out of table groups without leaving an invalid group.
#pragma once

// The taken tile's code (negated when the current seat laid it this turn) or 0; *fromCell the cell it left.
// A highlighted table cell never matches a wanted code, and no highlighted group is joined or moved while
// stranded tiles are re-homed: callers protect the groups they work on by highlighting them.
int TakeTableTile(const int *wanted, int count, int allowRelocation, int *fromCell);
// Frees `tile` from a set of three by bringing the set's missing colour from elsewhere on the table.
// The code is negated when the tile has a non-zero mark.
int TakeTileFromSet(int tile, int *fromCell);

// Shared by the operations that slide tiles up against a neighbouring run.
// 1 when `code` is a number tile whose colour goes on for `steps` more numbers (nothing follows a 13).
int RunGoesOn(int code, int steps);
// 1 when 12-13-1 is allowed, cell `one` holds a 1 and cell `other` the same tile: one run reaching from
// the one cell to the other would hold that 1 twice.
int SameOneAt(int one, int other);
// 1 when some cell from `first` to `last` is empty (a row-end cell counts as empty).
int AnyEmptyCell(int first, int last);
