// hunt_positions.cpp — the hunt: legal positions built from bytes, one computer turn on each, judged.
//
// The positions are those real play reaches but seeded games seldom do: tables dense with groups one
// cell apart, the next group often starting a code or two after the last one ended (across a colour's
// 13 too), wrapped runs at a row's end and inside it, jokers at the ends of groups, runs at their home
// columns, rows filled to their last cell. The rack on turn holds tiles that fit those groups. Every
// tile of the set is in exactly one place: the table, a rack or the pool.
#include "tools/lab/hunt_positions.h"

#include "computer/planner.h"
#include "model/board_writer.h"
#include "model/game_state.h"
#include "model/group_rules.h"
#include "model/invariants.h"
#include "model/moves.h"
#include "model/tile_pool.h"
#include "storage/fatal_stop.h"
#include "storage/game_file.h"
#include "turns/game_phase.h"
#include "turns/level.h"
#include "turns/turn_cycle.h"
#include "view/selection.h"

#include <string.h>

const int HUNT_LEVELS[] = {LEVEL_BEGINNER, LEVEL_NORMAL, LEVEL_EXPERT, LEVEL_MASTER};
const int HUNT_LEVEL_COUNT = sizeof HUNT_LEVELS / sizeof HUNT_LEVELS[0];

enum {
    CODES = JOKER + 1,
    LAST_TILE_COLUMN = TABLE_COLUMNS - 1,
    LONGEST_GROUP = 13,  // 1..13, or 2..13 and the closing 1
    RACK_RESERVE = 24,   // tiles the table leaves for the racks and the pool
    COLOURS = 4,
};

const char *HuntOutcomeText(int outcome)
{
    static const char *const TEXTS[] = {
        "played", "drew", "won", "pool out", "no room",
        "fatal stop", "game broken", "tile taken from the table", "highlight left", "bad position",
    };
    return outcome >= 0 && outcome < HUNT_OUTCOMES ? TEXTS[outcome] : "unknown";
}

// ---- The bytes -------------------------------------------------------------------------------------

// The input's bytes, and after their end a generator seeded by all of them, so that a short input
// still describes a whole position and a mutated byte still changes it.
static const uint8_t *Bytes;
static size_t ByteCount, ByteAt;
static uint64_t AfterState;

static void StartBytes(const uint8_t *bytes, size_t size)
{
    Bytes = bytes;
    ByteCount = size;
    ByteAt = 0;
    AfterState = 1469598103934665603ull;
    for (size_t i = 0; i < size; i++) AfterState = (AfterState ^ bytes[i]) * 1099511628211ull;
}

static int NextByte()
{
    if (ByteAt < ByteCount) return Bytes[ByteAt++];
    AfterState = AfterState * 6364136223846793005ull + 1442695040888963407ull;
    return (int)(AfterState >> 56);
}

void HuntBytes(unsigned seed, uint8_t *bytes, int count)
{
    uint64_t state = seed;
    for (int i = 0; i < count; i++) {
        if (i % 8 == 0) state += 0x9E3779B97F4A7C15ull;
        uint64_t z = state;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        bytes[i] = (uint8_t)(z >> (8 * (i % 8)));
    }
}

// 0..n-1.
static int Pick(int n)
{
    if (n <= 1) return 0;
    int value = NextByte();
    if (n > 256) value = value << 8 | NextByte();
    return value % n;
}

static int Chance(int percent) { return Pick(100) < percent; }

// ---- The tiles not yet placed ------------------------------------------------------------------------

static int Supply[CODES];
static int SupplyLeft;

static void FillSupply()
{
    SupplyLeft = 0;
    for (int code = 0; code < CODES; code++) {
        Supply[code] = !IsTileCode(code) ? 0 : code == JOKER ? (JokersInPlay() ? 2 : 0) : 2;
        SupplyLeft += Supply[code];
    }
}

static int InSupply(int code) { return code > 0 && code < CODES && Supply[code] > 0; }

static void TakeFromSupply(int code)
{
    Supply[code]--;
    SupplyLeft--;
}

static void GiveBack(const int *codes, int count)
{
    for (int i = 0; i < count; i++) {
        Supply[codes[i]]++;
        SupplyLeft++;
    }
}

// Any tile still in the supply, each copy as likely as another; 0 when none is left.
static int AnySupplyTile()
{
    if (SupplyLeft == 0) return 0;
    int k = Pick(SupplyLeft);
    for (int code = 1; code < CODES; code++) {
        k -= Supply[code];
        if (k < 0) return code;
    }
    return 0;
}

// ---- Groups for the table ----------------------------------------------------------------------------

static int Code(int colour, int number) { return 14 * colour + number; }

static int RunFrom(int colour, int first, int length, int *codes)
{
    if (first < 1 || first + length - 1 > 13) return 0;
    for (int i = 0; i < length; i++) codes[i] = Code(colour, first + i);
    return length;
}

// A run that ends 13-1: numbers 15 - length .. 13, then the 1.
static int WrappedRun(int colour, int length, int *codes)
{
    if (!WrapAllowed || length < 3) return 0;
    RunFrom(colour, 15 - length, length - 1, codes);
    codes[length - 1] = Code(colour, 1);
    return length;
}

static int SetOf(int number, int length, int *codes)
{
    int colours[COLOURS] = {0, 1, 2, 3};
    for (int i = COLOURS - 1; i > 0; i--) {
        int j = Pick(i + 1), t = colours[i];
        colours[i] = colours[j];
        colours[j] = t;
    }
    for (int i = 0; i < length; i++) codes[i] = Code(colours[i], number);
    return length;
}

// Three tiles or, where there is room, sometimes four.
static int SetLength(int most) { return most >= 4 && Chance(40) ? 4 : 3; }

static int ShortLength(int most) { return most <= 3 ? most : 3 + Pick(most - 2 < 5 ? most - 2 : 5); }

// A group starting a little after the code `previous` ended on: a run or set from previous + 1, + 2 or
// + 3, worked out on codes, so that a colour's 13 is followed by the next colour's 1 or 2.
static int GroupAfter(int previous, int most, int *codes)
{
    int first = previous + 1 + Pick(3);
    if (!IsTileCode(first) || first == JOKER) return 0;
    if (Chance(70)) return RunFrom(TileColour(first), TileNumber(first), ShortLength(most), codes);
    return SetOf(TileNumber(first), SetLength(most), codes);
}

// One group of at most `most` tiles for a row whose next free column is `column`; its length, or 0.
static int ChooseGroup(int column, int most, int homeRuns, int previous, int *codes)
{
    if (most > LONGEST_GROUP) most = LONGEST_GROUP;
    int fill = Chance(25);  // the group takes the rest of the row
    int length = fill ? most : ShortLength(most);
    int colour = Pick(COLOURS);
    if (homeRuns && column + 2 <= 13 && Chance(70)) {
        int longest = 14 - column < most ? 14 - column : most;
        return RunFrom(colour, column, fill ? longest : ShortLength(longest), codes);
    }
    switch (Pick(8)) {
    case 0: case 1: case 2: return RunFrom(colour, 1 + Pick(14 - length), length, codes);
    case 3: return WrappedRun(colour, length, codes);
    case 4: case 5: {
        // One byte read per statement: the order must not be left to the compiler.
        int length = SetLength(most);
        return SetOf(1 + Pick(13), length, codes);
    }
    default: return previous ? GroupAfter(previous, most, codes) : RunFrom(colour, 1 + Pick(14 - length), length, codes);
    }
}

// Jokers take the place of a group's end tiles or of one inside it, now and then.
static void PutJokers(int *codes, int length)
{
    if (!JokersInPlay() || !Chance(30)) return;
    switch (Pick(4)) {
    case 0: codes[0] = JOKER; break;
    case 1: codes[length - 1] = JOKER; break;
    case 2: codes[1 + Pick(length - 2)] = JOKER; break;
    default:
        codes[0] = JOKER;
        codes[length - 1] = JOKER;
        break;
    }
}

// Takes the group's tiles from the supply; a tile no longer there is played by a joker when one is.
// 0 with nothing taken when the group cannot be made or is no valid group.
static int TakeGroup(int *codes, int length)
{
    for (int i = 0; i < length; i++) {
        if (!InSupply(codes[i])) codes[i] = JOKER;
        if (!InSupply(codes[i])) {
            GiveBack(codes, i);
            return 0;
        }
        TakeFromSupply(codes[i]);
    }
    if (ValidateGroup(codes, length) == length) return 1;
    GiveBack(codes, length);
    return 0;
}

static int CellAt(int row, int column) { return TABLE_COLUMNS * row + column; }

// One row: empty, sparse, dense with groups one cell apart, or with runs at their home columns.
static void BuildRow(int row)
{
    int style = Pick(8);
    if (style < 2) return;
    int dense = style >= 5, homeRuns = style == 4 || style == 7;
    int column = 1 + (Chance(30) ? Pick(4) : 0), previous = 0, failures = 0;
    while (column + 2 <= LAST_TILE_COLUMN && failures < 4 && SupplyLeft > RACK_RESERVE) {
        int codes[LONGEST_GROUP];
        int length = ChooseGroup(column, LAST_TILE_COLUMN - column + 1, homeRuns, previous, codes);
        if (length == 0 || column + length - 1 > LAST_TILE_COLUMN) {
            failures++;
            continue;
        }
        PutJokers(codes, length);
        if (!TakeGroup(codes, length)) {
            failures++;
            continue;
        }
        for (int i = 0; i < length; i++) WriteBoardCell(CellAt(row, column + i), codes[i]);
        previous = codes[length - 1];
        column += length + 1 + (dense ? 0 : Pick(4));
        if (!dense && Chance(25)) break;
    }
}

// ---- The racks ----------------------------------------------------------------------------------------

// The group holding table cell `cell`: its first and last cell.
static void GroupAround(int cell, int *s, int *e)
{
    *s = *e = cell;
    while (*s - 1 >= 1 && HoldsTile(*s - 1)) (*s)--;
    while (*e + 1 <= TABLE_CELLS && HoldsTile(*e + 1)) (*e)++;
}

// The 1 of a code's colour.
static int OneOf(int code) { return code - TileNumber(code) + 1; }

// A tile that fits a table group somehow: beside an end, two beyond it (the 1 two beyond a 12 too),
// the 1 after a 13, another colour of a number the group holds, a second copy of one of its tiles, a
// joker.
static int TileFittingTable()
{
    int occupied[TABLE_CELLS], n = 0;
    for (int cell = 1; cell <= TABLE_CELLS; cell++)
        if (HoldsTile(cell)) occupied[n++] = cell;
    if (n == 0) return 0;
    int s, e;
    GroupAround(occupied[Pick(n)], &s, &e);
    int first = CellCode(s), last = CellCode(e), inner = CellCode(s + Pick(e - s + 1));
    switch (Pick(10)) {
    case 0: return first - 1;
    case 1: return first - 2;
    case 2: return last + 1;
    case 3: return TileNumber(last) == 12 ? OneOf(last) : last + 2;
    case 4: return OneOf(last);
    case 5: return Code(Pick(COLOURS), TileNumber(inner));
    case 6: return inner;
    case 7: return JOKER;
    case 8: return TileNumber(first) == 1 ? Code(TileColour(first), 12 + Pick(2)) : first - 1;
    default: return Code(TileColour(last), 12 + Pick(2));
    }
}

// A tile near the rack tile before it: the next codes, or its number in another colour.
static int TileNearRackTile(int previous)
{
    if (previous == 0 || previous == JOKER) return 0;
    switch (Pick(3)) {
    case 0: return previous + 1;
    case 1: return previous + 2;
    default: return Code(Pick(COLOURS), TileNumber(previous));
    }
}

static int RackTile(int previous)
{
    int kind = Pick(10);
    int code = kind < 5 ? TileFittingTable() : kind < 7 ? TileNearRackTile(previous) : kind < 8 ? JOKER : 0;
    return InSupply(code) ? code : AnySupplyTile();
}

// Lays `count` tiles into free cells of the 80 from `first`, wherever they fall.
static void FillRack(int first, int count, int fitting)
{
    int previous = 0;
    for (int i = 0; i < count && SupplyLeft > 0; i++) {
        int code = fitting ? RackTile(previous) : AnySupplyTile();
        TakeFromSupply(code);
        int cell = first + Pick(RACK_CELLS);
        while (Board[cell] != EMPTY_RACK) cell = cell + 1 < first + RACK_CELLS ? cell + 1 : first;
        WriteBoardCell(cell, code);
        previous = code;
    }
}

static int RackSize()
{
    switch (Pick(3)) {
    case 0: return 1 + Pick(6);  // a rack nearly out: the joker endings
    case 1: return 3 + Pick(12);
    default: return 10 + Pick(25);
    }
}

// ---- The position ---------------------------------------------------------------------------------------

// Settings, seats and the names that make seats 1.. the computer's, as a saved game keeps them: the
// seat on turn stays on turn when the position is saved and opened again.
static int SetUpSeats(int level)
{
    Settings.LastPlayerSetting = LastPlayer = 1 + Pick(NUM_SEATS - 1);
    Settings.Rules = RULES_STANDARD + Pick(4);
    WrapAllowed = RulesAllowWrap(Settings.Rules);
    ApplyLevel(level);
    SeedRandom(1);
    DealNewGame();
    NameComputerSeats(PlayerNames);
    PlayerNames[NAME_FLAG_BYTE] = '0';
    ComputerOpponents = 0;
    for (int seat = 0; seat < NUM_SEATS; seat++) IsComputer[seat] = seat <= LastPlayer ? seat : 0;
    int onTurn = Pick(LastPlayer + 1);
    TurnCounter = onTurn + (LastPlayer + 1) * (1 + Pick(40));
    for (int seat = 0; seat < NUM_SEATS; seat++) HasOpened[seat] = seat <= LastPlayer && Chance(seat == onTurn ? 85 : 70);
    GameState = GAME_STARTED;
    return onTurn;
}

// Marks of the table's tiles: mostly the table's own, some laid by the seat before in its turn.
static void MarkTable(int onTurn)
{
    ClearMarks();
    for (int cell = 1; cell <= TABLE_CELLS; cell++) {
        if (!HoldsTile(cell)) continue;
        int kind = Pick(10);
        PlayMarks[cell] = kind < 7 ? 0 : kind < 9 || onTurn != 0 ? 1 : -1;
    }
}

static void FillPool()
{
    PoolCount = 0;
    memset(TilePool, 0, sizeof TilePool);
    for (int code = 1; code < CODES; code++)
        for (int k = 0; k < Supply[code]; k++) TilePool[++PoolCount] = code;
    for (int slot = PoolCount; slot > 1; slot--) {
        int other = 1 + Pick(slot), t = TilePool[slot];
        TilePool[slot] = TilePool[other];
        TilePool[other] = t;
    }
}

void MakeHuntPosition(const uint8_t *bytes, size_t size, int level)
{
    StartBytes(bytes, size);
    int onTurn = SetUpSeats(level);
    ClearBoard();
    FillSupply();
    for (int row = 0; row < TABLE_ROWS; row++) BuildRow(row);
    int others = LastPlayer;  // every other seat keeps at least one tile
    int count = RackSize();
    if (count > SupplyLeft - others) count = SupplyLeft - others;
    FillRack(SHOWN_RACK, count, 1);
    for (int k = 0; k < RACK_CELLS; k++) WriteBoardCell(RackBase(onTurn) + k, Board[SHOWN_RACK + k]);
    for (int seat = 0; seat <= LastPlayer; seat++) {
        if (seat == onTurn) continue;
        others--;
        int most = SupplyLeft - others;
        FillRack(RackBase(seat), 1 + Pick(most < TILES_DEALT ? most : TILES_DEALT), 0);
    }
    FillPool();
    MarkTable(onTurn);
    TakeSnapshot();
    SetUpSeatOnTurn();
}

// ---- The turn --------------------------------------------------------------------------------------------

void SetUpSeatOnTurn()
{
    CurrentIsComputer = IsComputer[CurrentSeat()];
    CurrentHasOpened = HasOpened[CurrentSeat()];
    Selection = 0;
    GroupCursor = 0;
}

struct Holdings { int table[CODES], rack[CODES], others[CODES]; int pool; };

static void NoteHoldings(Holdings *h)
{
    memset(h, 0, sizeof *h);
    CountCells(1, TABLE_CELLS, h->table);
    CountCells(SHOWN_RACK, RACK_CELLS, h->rack);
    for (int seat = 0; seat <= LastPlayer; seat++)
        if (seat != CurrentSeat()) CountCells(RackBase(seat), RACK_CELLS, h->others);
    h->pool = PoolCount;
}

// A turn lays tiles from the rack on turn and draws one from the pool; no tile leaves the table, and
// no other seat's rack changes.
static int HoldingsFollowTheRules(const Holdings &before)
{
    Holdings after;
    NoteHoldings(&after);
    int gained = 0;
    for (int code = 1; code < CODES; code++) {
        if (after.table[code] < before.table[code] || after.others[code] != before.others[code]) return 0;
        if (after.rack[code] > before.rack[code]) gained += after.rack[code] - before.rack[code];
    }
    int drew = before.pool - after.pool;
    return (drew == 0 || drew == 1) && gained <= drew;
}

static int AnyHighlight()
{
    for (int cell = 1; cell < RACK_END; cell++)
        if (Board[cell] < 0) return 1;
    return 0;
}

int PlayHuntTurn(int *detail)
{
    *detail = CheckInvariants();
    if (*detail != INVARIANTS_HOLD) return HUNT_BAD_POSITION;
    // A game is saved only while a person is on turn: such a position must be one a file may hold.
    char report[200];
    if (CurrentIsComputer == 0 && CheckGameAsSaved(report, sizeof report) != FILE_ACCEPTED) return HUNT_BAD_POSITION;
    Holdings before;
    NoteHoldings(&before);

    SeedRandom(1);
    SetUpSeatOnTurn();
    int result = PlayComputerTurn();
    int drawn = 1;
    if (result == 0 && FatalExit == 0) drawn = DrawTileForTurn(DRAW_FOR_COMPUTER);
    *detail = FatalExit;
    if (FatalExit == EXIT_NO_ROOM) return HUNT_NO_ROOM;
    if (FatalExit != 0) return HUNT_FATAL_STOP;
    if (AnyHighlight()) return HUNT_HIGHLIGHT_LEFT;
    if (result < 0) {
        // The seat went out: the game is over and the winner's racks are empty.
        *detail = TileSetIntact() ? INVARIANTS_HOLD : INVARIANT_TILE_SET;
        if (*detail == INVARIANTS_HOLD && !TableAllValid()) *detail = INVARIANT_TABLE_GROUPS;
        return *detail != INVARIANTS_HOLD ? HUNT_BROKEN : HoldingsFollowTheRules(before) ? HUNT_WON : HUNT_TILE_TAKEN;
    }
    TakeSnapshot();  // as the next turn begins: the turn's snapshot is the board the turn left
    *detail = CheckInvariants();
    if (*detail != INVARIANTS_HOLD) return HUNT_BROKEN;
    if (!HoldingsFollowTheRules(before)) return HUNT_TILE_TAKEN;
    *detail = 0;
    if (result > 0) return HUNT_PLAYED;
    return drawn == 0 ? HUNT_POOL_OUT : HUNT_DREW;
}
