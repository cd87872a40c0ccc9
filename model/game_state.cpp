// game_state.cpp — the game's tables, their program-start values, and the rules of the data model.
#include "model/game_state.h"

#include "model/name_text.h"

#include <string.h>

GameTables Game;
int Scratch[SCRATCH_SLOTS];

// Seats 1..3 start at 273, 353 and 433; seat 0 comes last, at 513..592.
int RackBase(int seat) { return SHOWN_RACK + RACK_CELLS * (seat == 0 ? NUM_SEATS : seat); }

// Needs a counter of 0 or more: -1 % 2 is -1, which is no seat.
int CurrentSeat() { return TurnCounter % (LastPlayer + 1); }

int AddBounded(int value, int amount) { return value > COUNTER_LIMIT - amount ? COUNTER_LIMIT : value + amount; }

int NextTurnNumber(int turn)
{
    if (turn < COUNTER_LIMIT) return turn + 1;
    int seats = LastPlayer + 1;
    return seats + (turn + 1) % seats;
}

int CountRackTiles(int first)
{
    int count = 0;
    for (int cell = first; cell < first + RACK_CELLS; cell++)
        if (Board[cell] != EMPTY_RACK) count++;
    return count;
}

int RulesHaveJokers(int rules) { return rules == RULES_STANDARD || rules == RULES_WRAP; }

int RulesAllowWrap(int rules) { return rules % 2 == 0; }

int JokersInPlay() { return RulesHaveJokers(Settings.Rules); }

int TileSetSize() { return JokersInPlay() ? TILE_SET_WITH_JOKERS : TILE_SET_WITHOUT_JOKERS; }

// Meaningful for table cells only, as rack cell 216 would also pass.
int IsSeparator(int cell) { return cell % TABLE_COLUMNS == 0; }

// The joker's number is 70 % 14 = 0, so it needs its own value.
int TileValue(int code) { return code == JOKER ? JOKER_PENALTY : TileNumber(code); }

// By insertion: each tile moves back past the larger ones before it, no swap of every pair.
void SortTiles(int *tiles, int count)
{
    for (int i = 1; i < count; i++) {
        int tile = tiles[i], j = i;
        for (; j > 0 && tiles[j - 1] > tile; j--) tiles[j] = tiles[j - 1];
        tiles[j] = tile;
    }
}

// A name is kept to 19 bytes, cut before a character that would not fit whole.
// Only what a name may hold is kept, whole characters up to NAME_LENGTH bytes: a control character
// or a broken sequence typed or pasted is left out.
void NameSeat(char *names, int seat, const char *name)
{
    memset(names + NAME_FIELD * seat, ' ', NAME_FIELD);
    CleanNameText(name, names + NAME_FIELD * seat, NAME_LENGTH);
}

const char *ComputerSeatName(int seat)
{
    static const char *const NAMES[NUM_SEATS] = {COMPUTER_NAME, "Nubo\u00A0" "2", "Nubo\u00A0" "3", "Nubo\u00A0" "4"};
    return seat > 0 && seat < NUM_SEATS ? NAMES[seat] : COMPUTER_NAME;
}

void NameComputerSeats(char *names)
{
    memset(names, ' ', NAME_BYTES);
    for (int seat = 1; seat < NUM_SEATS; seat++) NameSeat(names, seat, ComputerSeatName(seat));
}

int IsComputerName(const char *field) { return memcmp(field, COMPUTER_NAME, COMPUTER_NAME_LENGTH) == 0; }

void ResetGameState()
{
    Game = GameTables{};
    NameComputerSeats(PlayerNames);
    memset(Scratch, 0, sizeof Scratch);
}

void TakeSnapshot()
{
    for (int cell = 1; cell < SNAPSHOT_CELLS; cell++) TableSnapshot[cell] = Board[cell];
}

void ClearOthersMarks()
{
    for (int cell = 1; cell <= TABLE_CELLS; cell++)
        if (PlayMarks[cell] == -1) PlayMarks[cell] = 0;
}

void ClearMarks()
{
    for (int cell = 1; cell <= TABLE_CELLS; cell++) PlayMarks[cell] = 0;
}
