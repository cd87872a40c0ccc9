// board_fixture.cpp — building and reading small game pictures for tests.
#include "board_fixture.h"

#include "ids/ids.h"
#include "model/board_writer.h"
#include "model/game_state.h"
#include "model/group_rules.h"
#include "model/table_groups.h"
#include "model/tile_pool.h"
#include "platform/headless/headless.h"
#include "shell/reset.h"
#include "turns/commands.h"
#include "turns/game_phase.h"
#include "turns/level.h"
#include "view/layout.h"

#include <stdlib.h>
#include <string.h>
#include <sstream>
#include <stdexcept>
#include <vector>

// Builds small game positions from short texts such as "b7 . -r13" and turns the board back into
// text, so a test can lay a position, run a command and compare strings. The laying functions read
// their text through Tile(), the reading ones write theirs through TileName(), and all of them
// work on the program's global tables. NewFixture() therefore comes first, or the tables still
// hold what an earlier test left. The seat on turn has both a shown rack and a stored one; the
// counting functions take only the shown one for that seat, so no tile is counted twice.
int Tile(const char *name)
{
    if (strcmp(name, ".") == 0) return EMPTY_TABLE;
    int sign = 1;
    if (*name == '-') {
        sign = -1;
        name++;
    }
    if (strcmp(name, "J") == 0) return sign * JOKER;
    const char *colours = "bgor";
    // The letter's place in `colours` is the colour number: b 0, g 1, o 2, r 3.
    const char *c = strchr(colours, name[0]);
    int number = atoi(name + 1);
    if (!c || !name[0] || number < 1 || number > 13) throw std::invalid_argument(name);
    // Colours lie 14 codes apart and numbers start at 1: b1 is 1, g5 is 14 + 5 = 19, r13 is 42 +
    // 13 = 55. A highlighted tile is the same code negated.
    return sign * (14 * (int)(c - colours) + number);
}

static std::string TileName(int value)
{
    // Table and rack mark an empty cell with different values, and both read as ".".
    if (value == EMPTY_TABLE || value == EMPTY_RACK) return ".";
    std::string sign = value < 0 ? "-" : "";
    value = abs(value);
    if (value == JOKER) return sign + "J";
    return sign + "bgor"[TileColour(value)] + std::to_string(TileNumber(value));
}

void NewFixture()
{
    UseHeadless();
    ResetGameTables();
    TurnCounter = 0;
}

void StartDemonstration(int players, int level, int rules, unsigned seed)
{
    NewFixture();
    InitDefaults();
    Settings.Rules = rules;
    WrapAllowed = RulesAllowWrap(rules);
    // LastPlayer is a seat number, not a count: four players give 3. The settings are changed
    // after InitDefaults(), which would otherwise put its own values over them.
    Settings.LastPlayerSetting = LastPlayer = players - 1;
    ApplyLevel(level);
    // Seeded straight before the deal, so the same seed gives the same racks whatever the set-up
    // drew.
    SeedRandom(seed);
    DealNewGame();
    DoCommand(CMD_DEMONSTRATION);
}

void LayRow(int row, int column, const char *tiles, int mark)
{
    std::istringstream in(tiles);
    std::string name;
    int cell = TABLE_COLUMNS * row + column;
    while (in >> name) {
        // The row is checked cell by cell: a list too long for its row throws before the separator
        // is overwritten, though the tiles before it are already laid.
        if (IsSeparator(cell)) throw std::invalid_argument("row runs into the separator");
        WriteBoardCell(cell, Tile(name.c_str()));
        // A "." inside the list gets mark 0, so "b1 . b3" laid with mark 1 leaves the marks 1 0 1.
        PlayMarks[cell] = Board[cell] == EMPTY_TABLE ? 0 : mark;
        cell++;
    }
}

void LayRack(const char *tiles)
{
    std::istringstream in(tiles);
    std::string name;
    int cell = SHOWN_RACK;
    for (int c = SHOWN_RACK; c < RACK_END; c++) WriteBoardCell(c, EMPTY_RACK);
    while (in >> name) {
        int tile = Tile(name.c_str());
        // Tile() gives the table's empty value for ".", which must become the rack's own here.
        WriteBoardCell(cell++, tile == EMPTY_TABLE ? EMPTY_RACK : tile);
    }
}

void LayStoredRack(int seat, const char *tiles)
{
    std::istringstream in(tiles);
    std::string name;
    int cell = RackBase(seat);
    for (int k = 0; k < RACK_CELLS; k++) WriteBoardCell(cell + k, EMPTY_RACK);
    while (in >> name) WriteBoardCell(cell++, Tile(name.c_str()));
}

void LayPool(const char *tiles)
{
    std::istringstream in(tiles);
    std::string name;
    for (int slot = 0; slot < POOL_SLOTS; slot++) TilePool[slot] = 0;
    // The pool counts from slot 1: the count goes up before each write, so "b1 b2" fills slots 1
    // and 2 and PoolCount also names the last tile's slot.
    PoolCount = 0;
    while (in >> name) TilePool[++PoolCount] = Tile(name.c_str());
}

void BeginTurnWith(const char *tiles)
{
    LayRack(tiles);
    for (int k = 0; k < RACK_CELLS; k++) WriteBoardCell(RackBase(0) + k, Board[SHOWN_RACK + k]);
    // Taken last, so the snapshot is of the racks and table just laid.
    TakeSnapshot();
}

void LayFromRack(int count, int row, int column)
{
    // The stored rack is left alone and still holds what the turn began with. The gaps in the
    // shown rack are not closed.
    for (int k = 0; k < count; k++) {
        int cell = TABLE_COLUMNS * row + column + k;
        WriteBoardCell(cell, Board[SHOWN_RACK + k]);
        WriteBoardCell(SHOWN_RACK + k, EMPTY_RACK);
        PlayMarks[cell] = 1;
    }
}

static int RowLength(int row)
{
    // Column 0 is skipped, so the length is counted from column 1. It is 0 for an empty row, while
    // gaps before the last tile count: "b1 . g5" has length 3.
    int first = TABLE_COLUMNS * row + 1, length = TABLE_COLUMNS - 1;
    while (length > 0 && Board[first + length - 1] == EMPTY_TABLE) length--;
    return length;
}

std::string TableRow(int row)
{
    std::string text;
    int first = TABLE_COLUMNS * row + 1;
    for (int i = 0; i < RowLength(row); i++) text += (i ? " " : "") + TileName(Board[first + i]);
    return text;
}

std::string MarkRow(int row)
{
    std::string text;
    int first = TABLE_COLUMNS * row + 1;
    // Uses the tiles' row length, so a mark left on a trailing empty cell does not show.
    for (int i = 0; i < RowLength(row); i++) text += (i ? " " : "") + std::to_string(PlayMarks[first + i]);
    return text;
}

std::string TableGroups()
{
    std::string text;
    int start = 1, end;
    while (NextTableGroup(&start, &end) >= 0) {
        if (!text.empty()) text += " | ";
        for (int cell = start; cell <= end; cell++) text += (cell > start ? " " : "") + TileName(Board[cell]);
        // The search goes on behind the group just found; without this step it would find the same
        // one again.
        start = end + 1;
    }
    return text;
}

std::string RackText()
{
    std::string text;
    for (int cell = SHOWN_RACK; cell < RACK_END; cell++)
        if (Board[cell] != EMPTY_RACK) text += (text.empty() ? "" : " ") + TileName(Board[cell]);
    return text;
}

int CountAllTiles()
{
    int count = PoolCount;
    for (int cell = 1; cell <= TABLE_CELLS; cell++)
        if (Board[cell] != EMPTY_TABLE && Board[cell] != 0) count++;
    count += CountRackTiles(SHOWN_RACK);
    // The seat on turn is passed over, because its stored rack is a copy of tiles already counted
    // in the shown rack or on the table.
    for (int seat = 0; seat < NUM_SEATS; seat++)
        if (seat != CurrentSeat()) count += CountRackTiles(RackBase(seat));
    return count;
}

// How many of each tile code the game holds, as CountAllTiles counts them.
static void CountCodes(int *count)
{
    for (int code = 0; code <= JOKER; code++) count[code] = 0;
    int own = RackBase(CurrentSeat());
    for (int cell = 1; cell < BOARD_CELLS; cell++) {
        // A highlighted tile counts as its plain code. Pool tiles index `count` directly below, so
        // they must be plain.
        int value = abs(Board[cell]);
        if (cell >= own && cell < own + RACK_CELLS) continue;  // a copy of the rack the turn began with
        if (IsTileCode(value)) count[value]++;
    }
    for (int slot = 1; slot <= PoolCount; slot++) count[TilePool[slot]]++;
}

// Puts `code` into the first empty cell of the seat's stored rack; 0 when the rack is full.
static int StoreTile(int seat, int code)
{
    for (int cell = RackBase(seat); cell < RackBase(seat) + RACK_CELLS; cell++)
        if (Board[cell] == EMPTY_RACK) {
            WriteBoardCell(cell, code);
            return 1;
        }
    return 0;
}

void CompleteTheSet()
{
    int count[JOKER + 1];
    CountCodes(count);
    std::vector<int> rest;
    for (int code = 1; code <= JOKER; code++) {
        // The full set has two of each numbered tile, and two jokers only when the rules play with
        // them; codes that name no tile get none.
        int copies = !IsTileCode(code) ? 0 : code == JOKER ? (JokersInPlay() ? 2 : 0) : 2;
        for (int k = count[code]; k < copies; k++) rest.push_back(code);
    }
    for (int seat = 1; seat <= LastPlayer && !rest.empty(); seat++)
        if (seat != CurrentSeat() && CountRackTiles(RackBase(seat)) == 0) {
            StoreTile(seat, rest.back());
            rest.pop_back();
        }
    for (int seat = LastPlayer; seat >= 0 && !rest.empty(); seat--) {
        // The tile leaves `rest` only after StoreTile() has found room, so a full rack loses
        // nothing and the next seat goes on with the same tile.
        if (seat == CurrentSeat()) continue;
        while (!rest.empty() && StoreTile(seat, rest.back())) rest.pop_back();
    }
    // What the racks cannot hold goes to the bottom of the pool: the tiles drawn next stay the same.
    int below = (int)rest.size();
    // Moved from the top down so that no tile is overwritten before it has been copied: with 3 in
    // the pool and 2 to add, 3 goes to 5, 2 to 4, 1 to 3, and slots 1 and 2 are free.
    for (int slot = PoolCount; slot >= 1; slot--) TilePool[slot + below] = TilePool[slot];
    for (int slot = 1; slot <= below; slot++) TilePool[slot] = rest[slot - 1];
    PoolCount += below;
}

std::string BlankCells(int count)
{
    std::string text;
    for (int i = 0; i < count; i++) text += ". ";
    return text;
}

std::string TableText()
{
    std::string text;
    for (int row = 0; row < TABLE_ROWS; row++) {
        std::string tiles = TableRow(row);
        if (tiles.empty()) continue;
        text += (text.empty() ? "" : " / ") + std::to_string(row) + ": " + tiles;
    }
    return text;
}

void BringToRack(int cell, const char *name)
{
    int tile = Tile(name);
    int holderCell = 0, *holderSlot = nullptr;
    // Starts at `cell`, so tiles already brought to earlier cells stay put, and stops before seat
    // 0's stored rack, whose copy must not be taken for the tile itself.
    for (int c = cell; c < RackBase(0) && !holderCell; c++)
        if (Board[c] == tile) holderCell = c;
    for (int slot = 1; slot <= PoolCount && !holderCell && !holderSlot; slot++)
        if (TilePool[slot] == tile) holderSlot = &TilePool[slot];
    if (!holderCell && !holderSlot) throw std::invalid_argument(name);
    // The old tile goes to the holder's place first; the write to `cell` below would destroy it.
    if (holderCell) WriteBoardCell(holderCell, Board[cell]);
    else *holderSlot = Board[cell];
    WriteBoardCell(cell, tile);
}

void DealWithARedRunFirst()
{
    SeedRandom(11);
    DealNewGame();
    LoadLayout();
    BringToRack(SHOWN_RACK, "r9");
    BringToRack(SHOWN_RACK + 1, "r10");
    BringToRack(SHOWN_RACK + 2, "r11");
    WriteBoardCell(RACK_END - 1, Board[SHOWN_RACK + 3]);  // an empty cell ends the row picked with Ctrl
    WriteBoardCell(SHOWN_RACK + 3, EMPTY_RACK);
    // The swaps changed only the shown rack, so the stored one is copied again before the
    // snapshot.
    for (int k = 0; k < RACK_CELLS; k++) WriteBoardCell(RackBase(0) + k, Board[SHOWN_RACK + k]);
    TakeSnapshot();
}
