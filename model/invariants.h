// invariants.h — what must hold between turns: every tile accounted for, cells and pool well formed.
#pragma once

#include "model/game_state.h"

enum {
    INVARIANTS_HOLD = 0,
    INVARIANT_BAD_CELL = 1,      // a board cell holds something that is neither a tile nor its empty value
    INVARIANT_SEPARATOR = 2,     // a row-end cell does not hold EMPTY_TABLE
    INVARIANT_BAD_POOL = 3,      // PoolCount out of range, a pool slot not a tile, or a slot above it not 0
    INVARIANT_TILE_SET = 4,      // table + racks + pool is not the game's tile set (a tile lost or made)
    INVARIANT_TABLE_GROUPS = 5,  // a table group is not a valid group of three or more
    INVARIANT_BAD_MARK = 6,      // a mark other than -1, 0, 1, or a mark on an empty cell
    INVARIANT_BAD_SNAPSHOT = 7,  // a snapshot cell holds something its board cell could never hold
    INVARIANT_BAD_SEATS = 8,     // turn, players, seat flags or game phase out of range
    INVARIANT_BAD_SETTINGS = 9,  // a settings field out of its range
    INVARIANT_BAD_COUNTERS = 10, // turn counter, games won or penalty points past COUNTER_LIMIT or below 0
    INVARIANT_SEAT_ON_TURN = 11, // the seat on turn is not played as its name and flag say
    INVARIANT_IDLE_SEAT_TILES = 12,  // a seat past the last player holds a tile
    INVARIANT_BAD_NAME = 13,     // a player's name holds a control character or is not valid UTF-8
    INVARIANT_SNAPSHOT_TILES = 14,  // the turn's snapshot with the other racks and the pool is not the set
};

// The rules a game's values follow, shared by the checks below and by the file reader, which judges
// a file's values by them before it places them (and names the one that fails).
struct SettingRange { const char *name; int low, high; };
extern const SettingRange SETTING_RANGES[];  // the 14 fields of SettingsBlock, in order
inline int SettingValid(int field, int value)
{
    return value >= SETTING_RANGES[field].low && value <= SETTING_RANGES[field].high;
}
// A tile (highlighted or not) or the region's empty value. Inline: the checks run at every step.
inline int HoldsTileOr(int value, int empty)
{
    value = abs(value);
    return value == empty || IsTileCode(value);
}
// A cell's value: HoldsTileOr its region's empty value, nothing but EMPTY_TABLE on a row end, and the
// guard cell 0 holds 0 or EMPTY_TABLE.
inline int CellValueValid(int cell, int value)
{
    if (cell == 0) return value == 0 || value == EMPTY_TABLE;
    if (cell > TABLE_CELLS) return HoldsTileOr(value, EMPTY_RACK);
    return abs(value) == EMPTY_TABLE || (!IsSeparator(cell) && IsTileCode(abs(value)));
}
inline int MarkInRange(int mark) { return mark >= -1 && mark <= 1; }
// A mark other than 0 belongs to a tile.
inline int MarkFitsCell(int mark, int cellValue) { return mark == 0 || IsTileCode(abs(cellValue)); }
inline int CounterValid(int value) { return value >= 0 && value <= COUNTER_LIMIT; }

// What a fault above means, in a few words, for reports.
const char *InvariantText(int fault);

// The first of the faults above found in the game as it stands between turns (the table must be
// valid), or INVARIANTS_HOLD. The seat on turn holds its tiles in the shown rack; its stored rack is
// not counted. While a game goes on, the table and shown rack as the turn began (the snapshot that
// Restore puts back) hold the same tiles as they do now: a turn moves tiles only between them, and
// a drawn tile ends it.
int CheckInvariants();
// The same checks at any moment the program waits for input: during a person's turn the table may
// hold groups still being built, so the table's groups are not judged. The tile set is checked last:
// once a game is over, the hourglass only shows the seats' racks one after another (and a finished
// game opened from a file puts seat 0 on turn), so the shown rack no longer follows the seat on turn.
int CheckGameWhole();
// CheckGameWhole, with a game that is over held to its tile set as it then stands: the table, the
// pool and the seats' stored racks hold every tile once, and the shown rack is one of those racks.
// The snapshot of a turn that will not be played is not judged.
int CheckGameWholeOrOver();
// Adds how many of each tile code the `count` cells from `first` hold, highlighted or not.
void CountCells(int first, int count, int *tally);
// The tile-set part alone: 1 when every tile of the game is in exactly one place.
int TileSetIntact();
