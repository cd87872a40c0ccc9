// add_to_group.h — adding a tile to a table group, moving the group when needed.
#pragma once

// Adds the tile in `tileCell` (a rack cell, or a table cell holding a picked-up tile) to the table group
// holding `cell`: at an end, by splitting a run of five or more, or by shifting or moving the group when
// it has no room where it stands. The moves are emitted (model/moves.h); GroupCursor is left on the
// grown group's last cell, unless a set took the tile into its own empty end cell. 1 when the tile was added, 0 when nothing changed.
//
// The computer's calls pass refuseNoRoom = 0: when the table has no room at all for the moved group, the
// game ends with message 406 (QuitForLackOfRoom), as for every group the computer places.
// A player's drop passes refuseNoRoom = 1 and never ends the game: where that search would end it, the
// result is -size (size = the number of empty cells that were needed) and nothing has moved; the caller
// then refuses the drop: `int r = AddTileToGroup(Selection, a, 1); if (r < 1) { beep; if (r < 0) ... }`.
int AddTileToGroup(int tileCell, int cell, int refuseNoRoom);
