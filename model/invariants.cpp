// invariants.cpp — the checks that the game is whole between turns; shared by the tests and the lab.
#include "model/invariants.h"

#include "model/game_state.h"
#include "model/group_rules.h"
#include "model/name_text.h"

#include <stdlib.h>
#include <string.h>

// Checks the game state in layers, from settings and seats through cells, pool, marks and snapshot
// to the count of tiles, and returns a code for the first fault met. CheckInvariants runs
// CheckGameWhole and then adds the verdict on the table's groups. The checks here read the shared
// game state without changing it, and later ones rely on what earlier ones have established.
enum { CODES = JOKER + 1 };

const SettingRange SETTING_RANGES[SETTINGS_FIELDS] = {
    {"Level", LEVEL_BEGINNER, LEVEL_MASTER},
    {"Speed", SPEED_FAST, SPEED_VERY_SLOW},
    {"Rules", RULES_STANDARD, RULES_WRAP_NO_JOKERS},
    {"LastPlayerSetting", 1, NUM_SEATS - 1},
    {"SoundOn", 0, 1},
    {"ShowComputerTiles", 0, 1},
    {"Landscape", 0, 6},  // 0 is read as the plain metal table
    {"SoundSelect", 0, 1},
    {"SoundLay", 0, 1},
    {"SoundDrawTile", 0, 1},
    {"SoundWin", 0, 1},
    {"SoundError", 0, 1},
    {"SoundQuit", 0, 1},
    {"ExpertTimeLimit", 1, NO_TIME_LIMIT},
};


// A tile on a row end is a fault of its own (SeparatorsEmpty).
static int CellsWellFormed()
{
    if (!CellValueValid(0, Board[0])) return 0;
    for (int cell = 1; cell <= TABLE_CELLS; cell++)
        if (!HoldsTileOr(Board[cell], EMPTY_TABLE)) return 0;
    for (int cell = SHOWN_RACK; cell < BOARD_CELLS; cell++)
        if (!HoldsTileOr(Board[cell], EMPTY_RACK)) return 0;
    return 1;
}

static int SeparatorsEmpty()
{
    for (int cell = TABLE_COLUMNS; cell <= TABLE_CELLS; cell += TABLE_COLUMNS)
        if (Board[cell] != EMPTY_TABLE) return 0;
    return 1;
}

// Tiles sit in slots 1 to PoolCount. DrawFromPool moves the later slots down over the drawn one,
// which pulls a 0 in behind the last tile: with 106 tiles, drawing slot 106 copies the 0 of slot
// 107 into it.
static int PoolWellFormed()
{
    if (PoolCount < 0 || PoolCount > TILE_SET_WITH_JOKERS) return 0;
    for (int slot = 1; slot <= PoolCount; slot++)
        if (!IsTileCode(TilePool[slot])) return 0;
    for (int slot = PoolCount + 1; slot < POOL_SLOTS; slot++)
        if (TilePool[slot] != 0) return 0;
    return 1;
}

// Adds the tiles of `count` cells of `cells` from `first`, highlighted or not.
static void CountTiles(const int *cells, int first, int count, int *tally)
{
    for (int cell = first; cell < first + count; cell++) {
        int value = abs(cells[cell]);
        if (IsTileCode(value)) tally[value]++;
    }
}

void CountCells(int first, int count, int *tally) { CountTiles(Board, first, count, tally); }

static void CountPool(int *tally)
{
    for (int slot = 1; slot <= PoolCount && slot < POOL_SLOTS; slot++)
        if (IsTileCode(TilePool[slot])) tally[TilePool[slot]]++;
}

// Every tile of the game's set counted exactly once.
static int IsTheTileSet(const int *tally)
{
    for (int code = 1; code < CODES; code++) {
        int copies = !IsTileCode(code) ? 0 : code == JOKER ? (JokersInPlay() ? 2 : 0) : 2;
        if (tally[code] != copies) return 0;
    }
    return 1;
}

// The tiles outside the table and the shown rack: the other seats' stored racks and the pool.
static void CountTheRest(int *tally)
{
    for (int seat = 0; seat < NUM_SEATS; seat++)
        if (seat != CurrentSeat()) CountCells(RackBase(seat), RACK_CELLS, tally);
    CountPool(tally);
}

// Whether the tiles are the game's set, each exactly once, with the table and the shown rack read
// from `tableAndRack` (the board, or the snapshot of the turn's start) and the rest counted in `rest`.
static int TilesAreTheSet(const int *tableAndRack, const int *rest)
{
    int tally[CODES];
    memcpy(tally, rest, sizeof tally);
    CountTiles(tableAndRack, 1, TABLE_CELLS, tally);
    CountTiles(tableAndRack, SHOWN_RACK, RACK_CELLS, tally);
    return IsTheTileSet(tally);
}

// The shown rack holds the same tiles as one seat's stored rack.
static int ShownRackIsASeatsRack()
{
    int shown[CODES] = {};
    CountCells(SHOWN_RACK, RACK_CELLS, shown);
    for (int seat = 0; seat <= LastPlayer; seat++) {
        int stored[CODES] = {};
        CountCells(RackBase(seat), RACK_CELLS, stored);
        int same = 1;
        for (int code = 1; code < CODES; code++) same &= shown[code] == stored[code];
        if (same) return 1;
    }
    return 0;
}

// After the game the hourglass shows the seats' racks one after another, and a finished game opened
// from a file shows the rack that was shown when it was saved: the table, the pool and the seats'
// racks hold the set, and the shown rack is one of those racks shown again.
static int FinishedTileSetIntact()
{
    int tally[CODES] = {};
    CountCells(1, TABLE_CELLS, tally);
    for (int seat = 0; seat < NUM_SEATS; seat++) CountCells(RackBase(seat), RACK_CELLS, tally);
    CountPool(tally);
    return IsTheTileSet(tally) && ShownRackIsASeatsRack();
}

int TileSetIntact()
{
    int rest[CODES] = {};
    CountTheRest(rest);
    return TilesAreTheSet(Board, rest);
}

// Restore puts the snapshot's table and shown rack back: while a game goes on they must hold the
// tiles the board holds there, or a restore would make or lose tiles. `rest` as TilesAreTheSet's.
static int SnapshotTilesIntact(const int *rest)
{
    return TurnCounter < 0 || GameState < 0 || TilesAreTheSet(TableSnapshot, rest);
}

// Only the seats that play hold tiles: the others' racks stay empty from the deal on.
static int IdleSeatsEmpty()
{
    for (int seat = LastPlayer + 1; seat < NUM_SEATS; seat++) {
        int tally[CODES] = {};
        CountCells(RackBase(seat), RACK_CELLS, tally);
        for (int code = 1; code < CODES; code++)
            if (tally[code] != 0) return 0;
    }
    return 1;
}

// While a game goes on, the seat on turn is played by whom its name and the computer-opponents flag
// say: the computer's turn runs with CurrentIsComputer set to its seat, a person's with 0.
static int SeatOnTurnAsNamed() { return TurnCounter < 0 || GameState < 0 || CurrentIsComputer == IsComputer[CurrentSeat()]; }

static int NamesWellFormed()
{
    for (int seat = 0; seat < NUM_SEATS; seat++)
        if (!NameTextValid(PlayerNames + NAME_FIELD * seat, NAME_FIELD)) return 0;
    return 1;
}

// A mark belongs to a tile: -1, 0 or 1, and 0 on every empty cell.
static int MarksWellFormed()
{
    if (PlayMarks[0] != 0) return 0;
    for (int cell = 1; cell <= TABLE_CELLS; cell++)
        if (!MarkInRange(PlayMarks[cell]) || !MarkFitsCell(PlayMarks[cell], Board[cell])) return 0;
    return 1;
}

// The snapshot is a copy of board cells 1..512, taken once a game has been dealt.
static int SnapshotWellFormed()
{
    if (TurnCounter < 0) return 1;
    for (int cell = 1; cell <= TABLE_CELLS; cell++)
        if (!CellValueValid(cell, TableSnapshot[cell])) return 0;
    for (int cell = SHOWN_RACK; cell < SNAPSHOT_CELLS; cell++)
        if (!HoldsTileOr(TableSnapshot[cell], EMPTY_RACK)) return 0;
    return 1;
}

static int InRange(int value, int lo, int hi) { return value >= lo && value <= hi; }

static int SeatsWellFormed()
{
    if (TurnCounter < -1 || !InRange(LastPlayer, 1, NUM_SEATS - 1)) return 0;
    if (!InRange(GameState, GAME_DRAWN, GAME_STARTED) || IsComputer[0] != 0) return 0;
    for (int seat = 0; seat < NUM_SEATS; seat++) {
        if (!InRange(HasOpened[seat], 0, 1)) return 0;
        // A computer seat stores its own seat number, not 1: seat 2 may hold 0 or 2.
        if (IsComputer[seat] != 0 && IsComputer[seat] != seat) return 0;
    }
    return InRange(CurrentHasOpened, 0, 1) && InRange(CurrentIsComputer, 0, NUM_SEATS - 1);
}

static int SettingsWellFormed()
{
    int fields[SETTINGS_FIELDS];
    memcpy(fields, &Settings, sizeof fields);
    for (int field = 0; field < SETTINGS_FIELDS; field++)
        if (!SettingValid(field, fields[field])) return 0;
    return WrapAllowed == RulesAllowWrap(Settings.Rules);
}

static int CountersWithinBounds()
{
    if (TurnCounter > COUNTER_LIMIT) return 0;
    for (int seat = 0; seat < NUM_SEATS; seat++)
        if (!CounterValid(GamesWon[seat]) || !CounterValid(PenaltyPoints[seat])) return 0;
    return 1;
}

const char *InvariantText(int fault)
{
    static const char *const TEXTS[] = {
        "all holds",
        "a board cell holds neither a tile nor its empty value",
        "a row end holds a tile",
        "the pool does not match its count",
        "the tiles are not the game's set, each exactly once",
        "a table group is not a valid group",
        "a mark out of range or on an empty cell",
        "the snapshot holds what its cell never could",
        "turn, players, seats or game state out of range",
        "a setting out of range",
        "a counter below 0 or past its bound",
        "the seat on turn is not played as its name and flag say",
        "a seat that does not play holds tiles",
        "a player's name holds a control character or is not UTF-8",
        "the turn's snapshot, the racks and the pool are not the game's set",
    };
    return fault >= 0 && fault < (int)(sizeof TEXTS / sizeof TEXTS[0]) ? TEXTS[fault] : "unknown fault";
}

int CheckGameWhole()
{
    // The settings and seats first: the tile set and the seat on turn are read through them.
    if (!SettingsWellFormed()) return INVARIANT_BAD_SETTINGS;
    if (!SeatsWellFormed()) return INVARIANT_BAD_SEATS;
    if (!CountersWithinBounds()) return INVARIANT_BAD_COUNTERS;
    if (!SeatOnTurnAsNamed()) return INVARIANT_SEAT_ON_TURN;
    if (!NamesWellFormed()) return INVARIANT_BAD_NAME;
    if (!CellsWellFormed()) return INVARIANT_BAD_CELL;
    if (!SeparatorsEmpty()) return INVARIANT_SEPARATOR;
    if (!PoolWellFormed()) return INVARIANT_BAD_POOL;
    if (!MarksWellFormed()) return INVARIANT_BAD_MARK;
    if (!SnapshotWellFormed()) return INVARIANT_BAD_SNAPSHOT;
    if (!IdleSeatsEmpty()) return INVARIANT_IDLE_SEAT_TILES;
    // Last, so that a caller may set it aside alone (see invariants.h); the snapshot is judged against
    // a set known whole.
    // The two share the count of the racks and the pool that neither the table nor Restore touches.
    int rest[CODES] = {};
    CountTheRest(rest);
    if (!TilesAreTheSet(Board, rest)) return INVARIANT_TILE_SET;
    if (!SnapshotTilesIntact(rest)) return INVARIANT_SNAPSHOT_TILES;
    return INVARIANTS_HOLD;
}

int CheckGameWholeOrOver()
{
    int fault = CheckGameWhole();
    if (GameState >= 0 || (fault != INVARIANTS_HOLD && fault != INVARIANT_TILE_SET)) return fault;
    return FinishedTileSetIntact() ? INVARIANTS_HOLD : INVARIANT_TILE_SET;
}

int CheckInvariants()
{
    int fault = CheckGameWhole();
    if (fault != INVARIANTS_HOLD) return fault;
    // CheckTable would highlight faults on the way, so the variant without side effects is used.
    if (!TableAllValid()) return INVARIANT_TABLE_GROUPS;
    return INVARIANTS_HOLD;
}
