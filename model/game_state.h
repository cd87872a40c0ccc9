// game_state.h — the game's tables: tile codes, the board of cells, marks, pool, seats and settings.
//
// Everything here is a fixed-size global table that every subsystem reads and writes directly.
// Tables indexed by cell or pool position are 1-based; slot 0 holds nothing but is saved with the rest.
#pragma once

#include <stdlib.h>

static_assert(sizeof(int) == 4, "the game's tables are tables of 32-bit integers");

// ---- Tile codes -----------------------------------------------------------------------------------
// A number tile is 14 x colour + number (colour 0..3, number 1..13). A negative code is the same tile
// shown highlighted. 0, 14, 28, 42 and 56 are never tiles: the code after a colour's 13 has number 0.
enum {
    JOKER = 70,
    EMPTY_TABLE = 72,
    EMPTY_RACK = 73,
    HIGHEST_CELL_VALUE = 73,
    SELECTED_OFFSET = 94,  // sprite of a highlighted tile = code + 94
};

enum { BLACK = 0, GREEN = 1, ORANGE = 2, RED = 3 };

enum {
    TILE_SET_WITH_JOKERS = 106,
    TILE_SET_WITHOUT_JOKERS = 104,
    JOKER_PENALTY = 30,  // a joker left in a rack counts 30 penalty points
};

// ---- The board ------------------------------------------------------------------------------------
enum {
    BOARD_CELLS = 593,     // guard cell 0, table, shown rack, four stored racks
    TABLE_ROWS = 8,
    TABLE_COLUMNS = 24,    // column 24 is the always-empty row separator
    TABLE_CELLS = 192,     // cells 1..192
    SHOWN_RACK = 193,      // cells 193..272
    RACK_CELLS = 80,       // 4 shelves of 20
    RACK_SHELF = 20,
    RACK_END = SHOWN_RACK + RACK_CELLS,  // 273, the first cell after the shown rack
    NUM_SEATS = 4,
    TILES_DEALT = 14,
    MARK_CELLS = 193,      // PlayMarks 0..192
    SNAPSHOT_CELLS = 513,  // TableSnapshot 0..512
    POOL_SLOTS = 108,      // TilePool 0..107
    SCRATCH_SLOTS = 193,   // Scratch 0..192
    NAME_BYTES = 100,      // PlayerNames: 20 bytes per seat, byte 99 the computer-opponents flag
    NAME_FIELD = 20,
    NAME_FLAG_BYTE = 99,
};

// Working space for a group being weighed or a row of tiles being sorted, from slot 0 (not part of the
// game: never saved nor checked). The computer's sorted rack and its opening list have tables of their own.
extern int Scratch[SCRATCH_SLOTS];

// ---- Seats and names ------------------------------------------------------------------------------
// The name the computer plays under: a seat whose name begins with it is played by the computer.
constexpr char COMPUTER_NAME[] = "Nubo";
enum { COMPUTER_NAME_LENGTH = sizeof COMPUTER_NAME - 1, NAME_LENGTH = NAME_FIELD - 1 };
// Writes seat's name into a names block (PlayerNames or a copy), padded with spaces.
void NameSeat(char *names, int seat, const char *name);
// Every name blank but seats 1..3, which are the computer's: the names of a game that gives none.
void NameComputerSeats(char *names);
// The name a computer seat gets by default, the computer's name and the seat's number: "Nubo 2" for
// seat 1 up to "Nubo 4". A no-break space joins them, so the name reads whole where a name is shown
// up to its first blank; it still begins with the computer's name.
const char *ComputerSeatName(int seat);
int IsComputerName(const char *field);  // the name field begins with the computer's name

// ---- Game phase and results ------------------------------------------------------------------------
enum {
    GAME_DEALT = 0,
    GAME_STARTED = 1,
    GAME_HUMAN_WON = -1,
    GAME_COMPUTER_WON = -2,
    GAME_DRAWN = -3,
    GAME_PREFERENCES = -4,  // written only into the preference file
};

// The turn counter, games won and penalty points never pass this bound: no game comes near it, and a
// counter that stops there can always be saved and read back.
enum { COUNTER_LIMIT = 999999 };
// `value` + `amount`, stopping at COUNTER_LIMIT.
int AddBounded(int value, int amount);
// The turn after `turn`. Past COUNTER_LIMIT it goes back by whole rounds of the seats, so the seat on
// turn follows in order as always.
int NextTurnNumber(int turn);

// ---- Settings -------------------------------------------------------------------------------------
// The level, the speed and the rule set by the numbers the saved games and the preference file store:
// they never change. Their menu commands are found through model/setting_commands.h.
enum Level : int { LEVEL_BEGINNER = 9, LEVEL_NORMAL = 10, LEVEL_EXPERT = 11, LEVEL_MASTER = 12 };
// Expert and Mästare give a person's turn a time limit, with one grace for a faulty table.
inline int LevelHasTimeLimit(int level) { return level == LEVEL_EXPERT || level == LEVEL_MASTER; }
enum Speed : int { SPEED_FAST = 15, SPEED_NORMAL = 16, SPEED_SLOW = 17, SPEED_VERY_SLOW = 18 };
enum RuleSet : int { RULES_STANDARD = 1, RULES_WRAP = 2, RULES_NO_JOKERS = 3, RULES_WRAP_NO_JOKERS = 4 };
static_assert(LEVEL_BEGINNER == 9 && LEVEL_NORMAL == 10 && LEVEL_EXPERT == 11 && LEVEL_MASTER == 12,
              "the levels as files store them");
static_assert(SPEED_FAST == 15 && SPEED_NORMAL == 16 && SPEED_SLOW == 17 && SPEED_VERY_SLOW == 18,
              "the speeds as files store them (the computer's pace is derived from them)");
static_assert(RULES_STANDARD == 1 && RULES_WRAP == 2 && RULES_NO_JOKERS == 3 && RULES_WRAP_NO_JOKERS == 4,
              "the rule sets as files store them: odd without 12-13-1, 3 and 4 without jokers");
enum { NO_TIME_LIMIT = 30000 };

// The settings block, saved and loaded as 14 consecutive integers in this order.
struct SettingsBlock {
    int Level;
    int Speed;
    int Rules;
    int LastPlayerSetting;
    int SoundOn;
    int ShowComputerTiles;
    int Landscape;
    int SoundSelect;
    int SoundLay;
    int SoundDrawTile;
    int SoundWin;
    int SoundError;
    int SoundQuit;
    int ExpertTimeLimit;
};
enum { SETTINGS_FIELDS = 14 };
static_assert(sizeof(SettingsBlock) == SETTINGS_FIELDS * 4, "the settings block is 14 integers");

inline constexpr SettingsBlock DEFAULT_SETTINGS = {
    LEVEL_NORMAL, SPEED_NORMAL, RULES_STANDARD, 1, 1, 0, 1, 1, 1, 0, 1, 1, 1, 300,
};

// ---- The game as one value ------------------------------------------------------------------------
// Every table of a game in one value, so that a position can be copied, checked and put back whole:
// a fresh GameTables{} is the program-start game (the board still to be emptied by ResetBoard).
struct GameTables {
    int Board[BOARD_CELLS];
    int PlayMarks[MARK_CELLS];          // 1 laid this turn, -1 laid by the others, 0 the table's
    int TableSnapshot[SNAPSHOT_CELLS];  // the table and racks as the turn began
    int TilePool[POOL_SLOTS];
    int PoolCount;

    int TurnCounter = -1;                         // -1 before the first deal
    int LastPlayer = 1;                           // number of players - 1
    int IsComputer[NUM_SEATS] = {0, 1, 2, 3};     // s when the computer plays seat s, 0 for a person
    int ComputerOpponents = 1;
    int HasOpened[NUM_SEATS];
    int CurrentIsComputer;
    int CurrentHasOpened;
    char PlayerNames[NAME_BYTES];

    int GameState = GAME_DEALT;
    int DemoMode;
    int GamesWon[NUM_SEATS];
    int PenaltyPoints[NUM_SEATS];

    SettingsBlock Settings = DEFAULT_SETTINGS;
    // Derived from the settings and held beside them.
    int WrapAllowed;                   // Rules is even: a run may end 12-13-1
    int SpeedStep = 2;                 // Speed - 14
    int StepDelay = 20;                // ticks per step of the computer's play
    int TurnTimeLimit = NO_TIME_LIMIT;  // seconds allowed to the current human turn
};

// The game being played. Its tables are read and written by their own names everywhere.
extern GameTables Game;

// The board is read everywhere as `Board` and written only through model/board_writer.h, the one place
// that tells the table's group list (model/table_groups.h) of every change; `Board` is read-only, so
// a writer that goes around it does not compile. BoardStorage is the board writer's alone.
inline constexpr int (&BoardStorage)[BOARD_CELLS] = Game.Board;
inline constexpr const int (&Board)[BOARD_CELLS] = Game.Board;
inline constexpr int (&PlayMarks)[MARK_CELLS] = Game.PlayMarks;
inline constexpr int (&TableSnapshot)[SNAPSHOT_CELLS] = Game.TableSnapshot;
inline constexpr int (&TilePool)[POOL_SLOTS] = Game.TilePool;
inline constexpr int &PoolCount = Game.PoolCount;
inline constexpr int &TurnCounter = Game.TurnCounter;
inline constexpr int &LastPlayer = Game.LastPlayer;
inline constexpr int (&IsComputer)[NUM_SEATS] = Game.IsComputer;
inline constexpr int &ComputerOpponents = Game.ComputerOpponents;
inline constexpr int (&HasOpened)[NUM_SEATS] = Game.HasOpened;
inline constexpr int &CurrentIsComputer = Game.CurrentIsComputer;
inline constexpr int &CurrentHasOpened = Game.CurrentHasOpened;
inline constexpr char (&PlayerNames)[NAME_BYTES] = Game.PlayerNames;
inline constexpr int &GameState = Game.GameState;
inline constexpr int &DemoMode = Game.DemoMode;
inline constexpr int (&GamesWon)[NUM_SEATS] = Game.GamesWon;
inline constexpr int (&PenaltyPoints)[NUM_SEATS] = Game.PenaltyPoints;
inline constexpr SettingsBlock &Settings = Game.Settings;
inline constexpr int &WrapAllowed = Game.WrapAllowed;
inline constexpr int &SpeedStep = Game.SpeedStep;
inline constexpr int &StepDelay = Game.StepDelay;
inline constexpr int &TurnTimeLimit = Game.TurnTimeLimit;

// ---- Model rules ----------------------------------------------------------------------------------
int RackBase(int seat);           // first cell of the seat's stored rack
int CurrentSeat();                // the seat on turn
// The three tile-code rules are defined here, inline: every scan of the table and the racks calls them.
inline int TileNumber(int code) { return code % 14; }  // 1..13, 0 for the joker
inline int TileColour(int code) { return code / 14; }  // 0..3, 5 for the joker
int CountRackTiles(int first);    // tiles among the 80 cells from `first`
int RulesHaveJokers(int rules);   // rule sets 1 and 2 play with two jokers, 3 and 4 without
int RulesAllowWrap(int rules);    // rule sets 2 and 4: a run may end 12-13-1
int JokersInPlay();               // the rules in the settings have jokers
int TileSetSize();                // 106 or 104
// A number tile or the joker, looked up in a table of the values 0..JOKER: every scan asks it per cell.
struct TileCodeTable { unsigned char isTile[JOKER + 1]; };
constexpr TileCodeTable MakeTileCodeTable()
{
    TileCodeTable table{};
    for (int code = 1; code <= JOKER; code++) table.isTile[code] = code == JOKER || (code <= 55 && code % 14 != 0);
    return table;
}
inline constexpr TileCodeTable TILE_CODES = MakeTileCodeTable();
inline int IsTileCode(int code) { return (unsigned)code <= JOKER && TILE_CODES.isTile[code]; }
int IsSeparator(int cell);        // table cell in column 24
// A table cell that holds a tile which is not picked up: positive and not an empty table cell, so picked
// (negative) cells count as free, and past the table every rack cell counts as held.
inline int HoldsTile(int cell) { return Board[cell] > 0 && Board[cell] != EMPTY_TABLE; }
// The code of the tile in a cell, without its highlight.
inline int CellCode(int cell) { return abs(Board[cell]); }
// A table cell's column: 1..23 for the cells that hold tiles, 0 for the row-end cell (column 24).
inline int TableColumn(int cell) { return cell % TABLE_COLUMNS; }
int TileValue(int code);          // penalty value of a tile left in a rack
void TakeSnapshot();              // the table and racks copied into TableSnapshot: the turn as it began
void ClearMarks();                // every table cell's mark back to 0 (the table's)
void ClearOthersMarks();          // the marks of tiles the other seats laid (-1) become 0
void SortTiles(int *tiles, int count);  // ascending by code: by colour, then number, jokers last

// The game back at its program-start value, a fresh GameTables (ResetBoard then empties its board), and
// Scratch cleared.
void ResetGameState();
