// invariants_test.cpp — the shared whole-game check finds each kind of damage and passes a sound game.
#include "board_fixture.h"
#include "model/board_writer.h"
#include "model/game_state.h"
#include "model/invariants.h"
#include "model/tile_pool.h"
#include "turns/game_phase.h"
#include "turns/level.h"

#include <gtest/gtest.h>
#include <string.h>
#include <functional>

// A freshly dealt four-seat game with jokers: everything holds.
static void DealSoundGame()
{
    // The fixture and the defaults come first, and the seed is set just before the deal, so every
    // call deals the same tiles and each test starts from one known position.
    NewFixture();
    InitDefaults();
    // Holds the number of the last seat, not a count: 3 seats players 0 to 3, and the "five
    // players" case below sets 4.
    Settings.LastPlayerSetting = LastPlayer = 3;
    SeedRandom(7);
    DealNewGame();
}

TEST(Invariants, ADealtGameHolds)
{
    DealSoundGame();
    // The damage cases below mean something only because this undamaged deal passes the same two
    // checks.
    EXPECT_EQ(CheckInvariants(), INVARIANTS_HOLD);
    EXPECT_EQ(CheckGameWhole(), INVARIANTS_HOLD);
    EXPECT_EQ(TileSetIntact(), 1);
}

// A selection shows tiles negated in place and an unfinished person's turn may leave a short group:
// neither breaks the game, but only the in-turn check accepts the short group.
TEST(Invariants, HighlightsCountAsTheirTilesAndShortGroupsOnlyFailBetweenTurns)
{
    DealSoundGame();
    // The negated value still counts as its tile; a check that read the sign literally would
    // report a bad cell or a lost tile here.
    WriteBoardCell(SHOWN_RACK, -Board[SHOWN_RACK]);
    EXPECT_EQ(CheckInvariants(), INVARIANTS_HOLD);
    int tile = Board[SHOWN_RACK + 1];
    // The tile is moved, not copied, so the tile set stays whole and the group of one tile on the
    // table is the only thing left to object to. The mark of 1 belongs to the move.
    WriteBoardCell(SHOWN_RACK + 1, EMPTY_RACK);
    WriteBoardCell(30, tile);
    PlayMarks[30] = 1;
    EXPECT_EQ(CheckGameWhole(), INVARIANTS_HOLD);
    EXPECT_EQ(CheckInvariants(), INVARIANT_TABLE_GROUPS);
}

struct Damage {
    // One way to spoil a game and the code the check must then return. The finished-game test also
    // uses it for changes that are allowed, with INVARIANTS_HOLD as the code.
    const char *what;
    std::function<void()> apply;
    int fault;
};

TEST(Invariants, EachKindOfDamageIsNamed)
{
    // Each entry expects exactly one code, so where a change breaks several rules the entry also
    // fixes which fault is reported first. Keep that order in mind when moving checks about.
    const Damage cases[] = {
        {"a table cell holds a rack's empty value", [] { WriteBoardCell(5, EMPTY_RACK); }, INVARIANT_BAD_CELL},
        {"a rack cell holds 71", [] { WriteBoardCell(SHOWN_RACK + 40, 71); }, INVARIANT_BAD_CELL},
        {"a stored rack holds 0", [] { WriteBoardCell(RackBase(2) + 70, 0); }, INVARIANT_BAD_CELL},
        {"the guard cell holds a tile", [] { WriteBoardCell(0, 5); }, INVARIANT_BAD_CELL},
        {"a separator holds 0", [] { WriteBoardCell(48, 0); }, INVARIANT_BAD_CELL},
        {"a tile moved onto a separator",
         [] {
             // Cell 24 closes the first table row, as 48 and 72 close later ones. Emptying the
             // rack cell keeps the tile set whole, so only the separator rule is broken.
             WriteBoardCell(24, Board[SHOWN_RACK]);
             WriteBoardCell(SHOWN_RACK, EMPTY_RACK);
         },
         INVARIANT_SEPARATOR},
        {"PoolCount above the pool", [] { PoolCount++; }, INVARIANT_BAD_POOL},
        {"a slot above PoolCount not cleared", [] { TilePool[PoolCount + 1] = 3; }, INVARIANT_BAD_POOL},
        {"a tile lost from a rack", [] { WriteBoardCell(SHOWN_RACK, EMPTY_RACK); }, INVARIANT_TILE_SET},
        {"a tile copied onto the table", [] { WriteBoardCell(10, Board[SHOWN_RACK]); }, INVARIANT_TILE_SET},
        {"a drawn tile left in the pool too", [] { WriteBoardCell(SHOWN_RACK + 30, TilePool[PoolCount]); }, INVARIANT_TILE_SET},
        {"a mark of 2 on a tile",
         [] {
             // The tile set stays whole here too. The lone tile is also a short group, yet
             // CheckInvariants must name the mark, so marks are reported ahead of groups.
             WriteBoardCell(2, Board[SHOWN_RACK]);
             WriteBoardCell(SHOWN_RACK, EMPTY_RACK);
             PlayMarks[2] = 2;
         },
         INVARIANT_BAD_MARK},
        {"a mark on an empty cell", [] { PlayMarks[100] = -1; }, INVARIANT_BAD_MARK},
        {"a snapshot separator holds a tile", [] { TableSnapshot[72] = 5; }, INVARIANT_BAD_SNAPSHOT},
        {"a snapshot rack cell holds 72", [] { TableSnapshot[SHOWN_RACK + 3] = EMPTY_TABLE; }, INVARIANT_BAD_SNAPSHOT},
        {"seat 0 marked as a computer seat", [] { IsComputer[0] = 1; }, INVARIANT_BAD_SEATS},
        {"an opening flag of 2", [] { HasOpened[2] = 2; }, INVARIANT_BAD_SEATS},
        {"the preference state held in play", [] { GameState = GAME_PREFERENCES; }, INVARIANT_BAD_SEATS},
        {"five players", [] { LastPlayer = 4; }, INVARIANT_BAD_SEATS},
        {"a level of 13", [] { Settings.Level = 13; }, INVARIANT_BAD_SETTINGS},
        {"rules 5", [] { Settings.Rules = 5; }, INVARIANT_BAD_SETTINGS},
        {"a sound switch of 2", [] { Settings.SoundWin = 2; }, INVARIANT_BAD_SETTINGS},
        {"the wrap flag not following the rules", [] { WrapAllowed = 1; }, INVARIANT_BAD_SETTINGS},
        {"a turn counter past its bound", [] { TurnCounter = COUNTER_LIMIT + 1; }, INVARIANT_BAD_COUNTERS},
        {"games won past their bound", [] { GamesWon[3] = COUNTER_LIMIT + 1; }, INVARIANT_BAD_COUNTERS},
        {"negative penalty points", [] { PenaltyPoints[1] = -1; }, INVARIANT_BAD_COUNTERS},
        {"a computer's turn with seat 0 on turn", [] { CurrentIsComputer = 2; }, INVARIANT_SEAT_ON_TURN},
        {"a person's turn with the computer's seat 1 on turn", [] { TurnCounter = 1; }, INVARIANT_SEAT_ON_TURN},
        {"a newline in a name", [] { PlayerNames[2] = '\n'; }, INVARIANT_BAD_NAME},
        {"a name cut inside a character", [] { memcpy(PlayerNames + 20, "Bj\xc3", 3); }, INVARIANT_BAD_NAME},
        {"a seat past the last player holding its dealt tiles", [] { LastPlayer = 2; }, INVARIANT_IDLE_SEAT_TILES},
        {"a third joker in the snapshot", [] { TableSnapshot[100] = JOKER; }, INVARIANT_SNAPSHOT_TILES},
        {"a tile of the shown rack missing from the snapshot", [] { TableSnapshot[SHOWN_RACK] = EMPTY_RACK; },
         INVARIANT_SNAPSHOT_TILES},
    };
    for (const Damage &c : cases) {
        // The damages write to globals such as Settings, LastPlayer and PoolCount, so each case
        // needs a fresh deal or it would inherit the one before.
        DealSoundGame();
        c.apply();
        EXPECT_EQ(CheckGameWhole(), c.fault) << c.what;
        // Both checks must agree on every case; only the short group of the test above separates
        // them.
        EXPECT_EQ(CheckInvariants(), c.fault) << c.what;
    }
}

// A game without jokers must hold none; the same two jokers in a game with jokers are the set.
TEST(Invariants, JokersFollowTheRules)
{
    DealSoundGame();
    // 0 means none found, a positive value is a rack cell and a negative one a pool slot, so slot
    // 12 is kept as -12. Pool slots count from 1, which leaves 0 free.
    int jokerCell = 0;
    for (int cell = SHOWN_RACK; cell < BOARD_CELLS && !jokerCell; cell++)
        if (Board[cell] == JOKER) jokerCell = cell;
    for (int slot = 1; slot <= PoolCount && !jokerCell; slot++)
        if (TilePool[slot] == JOKER) jokerCell = -slot;
    // Jokers dealt to the other seats are not searched for, so a new seed must still leave one in
    // the shown rack or the pool.
    ASSERT_NE(jokerCell, 0);
    // Only the rule changes and the tiles stay, so the jokers just found no longer belong to the
    // set.
    Settings.Rules = RULES_NO_JOKERS;
    EXPECT_EQ(CheckGameWhole(), INVARIANT_TILE_SET);
}

// A finished game is held to its tile set as the hourglass leaves it: the table, the pool and every
// seat's rack hold each tile once, and the shown rack is one of those racks shown again.
TEST(Invariants, AFinishedGameIsHeldToItsTileSet)
{
    const Damage cases[] = {
        {"the rack of the seat on turn shown", [] {}, INVARIANTS_HOLD},
        {"another seat's rack shown", [] { WriteBoardCells(SHOWN_RACK, Board + RackBase(2), RACK_CELLS); },
         INVARIANTS_HOLD},
        {"a shown tile laid on the table after the game",
         [] {
             // Only the shown copy moves. Seat 0's stored rack still holds the tile, so it now
             // exists there and on the table.
             WriteBoardCell(30, Board[SHOWN_RACK]);
             WriteBoardCell(SHOWN_RACK, EMPTY_RACK);
         },
         INVARIANT_TILE_SET},
        {"another seat's rack shown, and a tile of it laid on the table",
         [] {
             // The same double tile, but the stored original is in seat 2's rack, so comparing the
             // shown rack with seat 0's alone would miss it.
             WriteBoardCells(SHOWN_RACK, Board + RackBase(2), RACK_CELLS);
             WriteBoardCell(30, Board[SHOWN_RACK]);
             WriteBoardCell(SHOWN_RACK, EMPTY_RACK);
         },
         INVARIANT_TILE_SET},
        {"a pool tile shown in the rack as well", [] { WriteBoardCell(RACK_END - 1, TilePool[PoolCount]); },
         INVARIANT_TILE_SET},
    };
    for (const Damage &c : cases) {
        DealSoundGame();
        // A finished game counts the stored racks, so seat 0's tiles must be stored before the
        // damage is applied: two cases overwrite the shown rack with seat 2's, and seat 0's tiles
        // would otherwise be lost.
        WriteBoardCells(RackBase(0), Board + SHOWN_RACK, RACK_CELLS);
        GameState = GAME_DRAWN;
        c.apply();
        // This check also accepts games that are over, and picks out the rules that fit the game's
        // state.
        EXPECT_EQ(CheckGameWholeOrOver(), c.fault) << c.what;
    }
}
