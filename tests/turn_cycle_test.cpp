// turn_cycle_test.cpp — a person's end of turn with its checks, the computer seats' turns, drawing, the end.
#include "board_fixture.h"
#include "model/board_writer.h"
#include "model/game_state.h"
#include "model/invariants.h"
#include "model/tile_pool.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "storage/fatal_stop.h"
#include "turns/game_phase.h"
#include "turns/turn_cycle.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>

// Lays small positions by hand, lets TurnCycle end the turn, and checks the table, racks, pool,
// counters and game state it leaves. BeginTurnWith comes before the person's moves, because an
// undone turn goes back to the table and rack of that moment; LayRow with mark 1 and LayRack then
// describe the position after the moves. One TurnCycle call also plays the computer seat that
// follows, so with two seats a passed turn usually shows as TurnCounter 2. The state is global,
// which is why SetUp lays a new fixture for each test. The last tests play whole seeded games and
// try the counters at their bound.
class TurnCycleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        NewFixture();
        SeedRandom(3);
        // This is the highest seat index, not a count: 1 means seats 0 and 1 play.
        LastPlayer = 1;
        Settings.Level = LEVEL_NORMAL;
    }
};

TEST_F(TurnCycleTest, EmptyRackAndValidTableWinsTheGame)
{
    BeginTurnWith("b1 b2 b3");
    LayRow(0, 1, "b1 b2 b3", 1);
    LayRack("");
    LayStoredRack(1, "J r5");
    GameState = GAME_STARTED;
    TurnCycle();
    EXPECT_EQ(GameState, GAME_HUMAN_WON);
    EXPECT_EQ(GamesWon[0], 1);
    // Seat 1 is charged for what is left in its rack: 5 for the r5 and 30 for the joker.
    EXPECT_EQ(PenaltyPoints[1], 35);
    EXPECT_EQ(PenaltyPoints[0], 0);
    EXPECT_EQ(CountRackTiles(RackBase(0)), 0);
    // A win ends the cycle at once, so the counter does not move on to seat 1.
    EXPECT_EQ(TurnCounter, 0);
}

TEST_F(TurnCycleTest, NothingLaidDrawsAndPassesToTheComputerAndBack)
{
    // Three tiles, one drawn by each seat, leave the single tile expected in the pool.
    LayPool("g7 o2 r9");
    BeginTurnWith("b5 b9");
    LayStoredRack(1, "r1 r4 o8");
    int before = CountAllTiles();
    TurnCycle();
    // Seat 0 drew, seat 1 could not open and drew, seat 0 is on turn again.
    EXPECT_EQ(TurnCounter, 2);
    EXPECT_EQ(CurrentSeat(), 0);
    EXPECT_EQ(CountRackTiles(SHOWN_RACK), 3);
    EXPECT_EQ(CountRackTiles(RackBase(1)), 4);
    EXPECT_EQ(PoolCount, 1);
    EXPECT_EQ(CountAllTiles(), before);
    EXPECT_EQ(GameState, GAME_STARTED);
}

// The row is worth 1 + 2 + 3 = 6, so the cycle asks. After "no" the three tiles return to the rack
// and g7 is drawn as the penalty. That empties the pool, yet the counter still reaches 2: a
// computer seat that finds nothing to draw just passes, unlike a person.
TEST_F(TurnCycleTest, OpeningBelow30AnsweredNoUndoesTheTurnAndDraws)
{
    LayPool("g7");
    BeginTurnWith("b1 b2 b3 g9");
    LayRow(0, 1, "b1 b2 b3", 1);
    LayRack("g9");
    LayStoredRack(1, "r1 r4 o8");
    // The answer has to be set beforehand, since the box opens and closes inside TurnCycle.
    HeadlessAnswerBox(ANSWER_NO);
    TurnCycle();
    EXPECT_EQ(TableRow(0), "");
    EXPECT_EQ(RackText(), "b1 b2 b3 g9 g7");
    EXPECT_EQ(HasOpened[0], 0);
    EXPECT_EQ(TurnCounter, 2);
}

// After "yes" the same opening of 6 stays on the table, nothing is drawn and seat 0 keeps the
// turn, so the player can add to it.
TEST_F(TurnCycleTest, OpeningBelow30AnsweredYesLetsThePlayerGoOn)
{
    LayPool("g7");
    BeginTurnWith("b1 b2 b3 g9");
    LayRow(0, 1, "b1 b2 b3", 1);
    LayRack("g9");
    HeadlessAnswerBox(ANSWER_YES);
    TurnCycle();
    EXPECT_EQ(TableRow(0), "b1 b2 b3");
    EXPECT_EQ(RackText(), "g9");
    EXPECT_EQ(TurnCounter, 0);
    EXPECT_EQ(PoolCount, 1);
}

// 10 + 11 + 12 = 33 reaches the minimum of 30. As seat 0 draws nothing, the only pool tile is left
// for seat 1.
TEST_F(TurnCycleTest, OpeningOf30OrMorePassesTheTurnWithoutADraw)
{
    LayPool("g7");
    BeginTurnWith("b10 b11 b12 g9");
    LayRow(0, 10, "b10 b11 b12", 1);
    LayRack("g9");
    LayStoredRack(1, "r1 r4 o8");
    TurnCycle();
    EXPECT_EQ(HasOpened[0], 1);
    EXPECT_EQ(TableRow(0), ". . . . . . . . . b10 b11 b12");
    EXPECT_EQ(TurnCounter, 2);
    EXPECT_EQ(CountRackTiles(SHOWN_RACK), 1);  // seat 1 drew the only tile
    EXPECT_EQ(PoolCount, 0);
}

TEST_F(TurnCycleTest, TilesOfOthersTakenBackStillMeanADraw)
{
    LayPool("g7 o3");
    LayRow(0, 1, "b1 b2 b3 b4", -1);
    BeginTurnWith("g9");
    // The player takes the b4 another seat laid back into the rack: as many tiles as at the start + 1.
    WriteBoardCell(4, EMPTY_TABLE);
    // The mark goes with the tile, so that the emptied cell does not still count as laid by
    // another seat.
    PlayMarks[4] = 0;
    LayRack("g9 b4");
    TurnCycle();
    EXPECT_EQ(TurnCounter, 2);
    // The three are g9, the b4 taken back and one drawn tile. Had the turn been undone, the rack
    // would hold only g9 and the drawn tile.
    EXPECT_EQ(CountRackTiles(SHOWN_RACK), 3);
}

// Two tiles are too short for a row. At this level the person keeps the turn with the tiles where
// they lie, and no tile is drawn.
TEST_F(TurnCycleTest, IllegalTableBelowExpertKeepsTheTurnAndClearsTheHighlights)
{
    LayPool("g7");
    BeginTurnWith("b1 b2 g9");
    LayRow(0, 1, "b1 b2", 1);
    LayRack("g9");
    TurnCycle();
    EXPECT_EQ(TurnCounter, 0);
    EXPECT_EQ(TableRow(0), "b1 b2");
    EXPECT_EQ(PoolCount, 1);
}

TEST_F(TurnCycleTest, ExpertGetsOneGraceThenTheTurnIsUndone)
{
    Settings.Level = LEVEL_EXPERT;
    // Having opened already keeps the opening minimum of 30 out of this test.
    HasOpened[0] = 1;
    LayPool("g7 o4");
    BeginTurnWith("b1 b2 g9");
    LayRow(0, 1, "b1 b2", 1);
    LayRack("g9");
    LayStoredRack(1, "r1 r4 o8");
    TurnCycle();
    EXPECT_EQ(ExpertGraceUsed, 1);
    EXPECT_EQ(TurnCounter, 0);
    EXPECT_EQ(TableRow(0), "b1 b2");
    // The table is still illegal at the second attempt, so the turn is undone, a tile is drawn and
    // the grace is reset to 0 for a later turn.
    TurnCycle();
    EXPECT_EQ(ExpertGraceUsed, 0);
    EXPECT_EQ(TableRow(0), "");
    EXPECT_EQ(TurnCounter, 2);
    EXPECT_EQ(CountRackTiles(SHOWN_RACK), 4);  // b1 b2 g9 back and one drawn tile
}

TEST_F(TurnCycleTest, EmptyPoolOnAPersonsDrawEndsTheGameDrawn)
{
    LayPool("");
    BeginTurnWith("b5");
    TurnCycle();
    EXPECT_EQ(GameState, GAME_DRAWN);
    EXPECT_EQ(TurnCounter, 0);
}

// With two people the cycle stops at seat 1 instead of playing it. Seat 1's stored rack becomes
// the shown rack, and the new snapshot already holds seat 0's row, so undoing seat 1's turn cannot
// remove it.
TEST_F(TurnCycleTest, MarksOfAPersonsTilesShowAsOthersForTheNextPerson)
{
    ComputerOpponents = 0;
    IsComputer[1] = 0;
    HasOpened[0] = 1;
    LayStoredRack(1, "r1 r4 o8");
    BeginTurnWith("b1 b2 b3 g9");
    LayRow(0, 1, "b1 b2 b3", 1);
    LayRack("g9");
    TurnCycle();
    EXPECT_EQ(CurrentSeat(), 1);
    EXPECT_EQ(MarkRow(0), "-1 -1 -1");
    EXPECT_EQ(RackText(), "r1 r4 o8");
    EXPECT_EQ(TableSnapshot[1], Tile("b1"));
}

// The same moves as in the test before, but seat 1 is a computer. By the time the cycle returns,
// seat 0 is on turn again and its own row carries no marks.
TEST_F(TurnCycleTest, MarksAreClearedWhenOnlyTheComputerFollows)
{
    HasOpened[0] = 1;
    LayPool("g7");
    LayStoredRack(1, "r1 r4 o8");
    BeginTurnWith("b1 b2 b3 g9");
    LayRow(0, 1, "b1 b2 b3", 1);
    LayRack("g9");
    TurnCycle();
    EXPECT_EQ(MarkRow(0), "0 0 0");
}

struct DrawCase {
    const char *rack;  // shown rack, cell by cell from 193 ("." an empty cell)
    const char *tile;
    // The Board index the tile must land in, which is also what DrawTileForTurn returns.
    int cell;
};

// Skips `shelf` whole shelves with empty cells, then fills `filled` cells. With (1, RACK_SHELF)
// the first shelf stays empty and the second is full.
static std::string RackWithShelf(int shelf, int filled)
{
    std::string text;
    for (int k = 0; k < RACK_SHELF * shelf; k++) text += ". ";
    for (int k = 0; k < filled; k++) text += "b1 ";
    return text;
}

TEST_F(TurnCycleTest, DrawnTileGoesToTheEndOfItsColoursShelf)
{
    // These strings must outlive the cases below, which keep only their c_str() pointers.
    std::string fullGreen = RackWithShelf(1, RACK_SHELF);
    std::string fullBlack = RackWithShelf(0, RACK_SHELF);
    std::string greenEndTaken;
    // The b1 lands at offset 2 * RACK_SHELF - 1, the last cell of the second shelf, so a green
    // tile has to take the cell before it.
    for (int k = 0; k < 2 * RACK_SHELF - 1; k++) greenEndTaken += ". ";
    greenEndTaken += "b1";
    const DrawCase cases[] = {
        {"", "g7", SHOWN_RACK + 2 * RACK_SHELF - 1},
        {greenEndTaken.c_str(), "g7", SHOWN_RACK + 2 * RACK_SHELF - 2},
        {"", "J", RACK_END - 1},
        {"", "r3", RACK_END - 1},
        {fullGreen.c_str(), "g7", SHOWN_RACK + RACK_SHELF - 1},  // the shelves before it
        {fullBlack.c_str(), "b7", RACK_END - 1},                  // then from the end of the rack
    };
    for (const DrawCase &c : cases) {
        // Each draw changes the board and the pool, so every case starts afresh.
        NewFixture();
        LayRack(c.rack);
        LayPool(c.tile);
        EXPECT_EQ(DrawTileForTurn(DRAW_FOR_PERSON), c.cell) << c.rack << " " << c.tile;
        EXPECT_EQ(Board[c.cell], Tile(c.tile));
        EXPECT_EQ(PoolCount, 0);
    }
}

// A direct call reports the full rack and changes neither rack nor pool. The full cycle must then
// pass the turn all the same, or the game would stick at this person.
TEST_F(TurnCycleTest, FullRackLeavesTheDrawnTileInThePoolAndTheTurnPasses)
{
    std::string full;
    for (int k = 0; k < RACK_CELLS; k++) full += "o5 ";
    LayPool("g7 g8");
    LayStoredRack(1, "r1 r4 o8");
    BeginTurnWith(full.c_str());
    EXPECT_EQ(DrawTileForTurn(DRAW_FOR_PERSON), DRAW_RACK_FULL);
    EXPECT_EQ(PoolCount, 2);
    EXPECT_EQ(CountRackTiles(SHOWN_RACK), RACK_CELLS);
    TurnCycle();
    EXPECT_EQ(TurnCounter, 2);  // seat 1 drew one of them
    EXPECT_EQ(PoolCount, 1);
}

TEST_F(TurnCycleTest, RestoreTurnPutsBackTableAndRackAndClearsMarks)
{
    LayRow(1, 5, "o5 o6 o7");
    BeginTurnWith("b1 b2 b3 g9");
    LayRow(0, 1, "b1 b2 b3", 1);
    LayRow(1, 8, "o8", 1);
    // Marks of both kinds, 1 for this turn's tiles and -1 for another seat's, have to read 0 after
    // the restore.
    PlayMarks[29] = -1;
    LayRack("g9");
    RestoreTurn();
    EXPECT_EQ(TableRow(0), "");
    EXPECT_EQ(TableRow(1), ". . . . o5 o6 o7");
    EXPECT_EQ(MarkRow(1), "0 0 0 0 0 0 0");
    EXPECT_EQ(RackText(), "b1 b2 b3 g9");
}

// Whole games in which seat 0 always passes and the computer plays seat 1 (or seats 1..3): every tile
// stays accounted for and the table stays valid after every cycle, until the game ends.
TEST_F(TurnCycleTest, SeededGamesKeepEveryTileAccountedFor)
{
    for (int players = 2; players <= NUM_SEATS; players++) {
        for (unsigned seed = 1; seed <= 3; seed++) {
            NewFixture();
            LastPlayer = players - 1;
            SeedRandom(seed);
            DealNewGame();
            ASSERT_EQ(CheckInvariants(), INVARIANTS_HOLD);
            int cycles = 0;
            // A negative state means the game has ended. The cap of 200 cycles stops a game that
            // never ends, which the check after the loop then reports.
            while (GameState >= 0 && !FatalExit && cycles++ < 200) {
                TurnCycle();
                ASSERT_EQ(CheckInvariants(), INVARIANTS_HOLD) << players << " players, seed " << seed;
                ASSERT_FALSE(HeadlessStuck);
            }
            EXPECT_LT(GameState, 0) << players << " players, seed " << seed;
            EXPECT_EQ(FatalExit, 0);
        }
    }
}

// Near and past the counter's bound the turn still goes round the seats in order and never passes it.
TEST(TurnNumber, TheSeatOnTurnFollowsInOrderUpToTheBoundAndBeyond)
{
    for (int players = 2; players <= NUM_SEATS; players++)
        for (int turn : {0, 1, 7, COUNTER_LIMIT - 5, COUNTER_LIMIT - 1, (int)COUNTER_LIMIT}) {
            LastPlayer = players - 1;
            // Past the bound a smaller number has to come back with the same remainder, because
            // the remainder by the number of players names the seat. With 3 players, turn 7 must
            // lead to seat 8 % 3 = 2.
            int next = NextTurnNumber(turn);
            EXPECT_LE(next, COUNTER_LIMIT) << turn;
            EXPECT_GE(next, 1) << turn;
            EXPECT_EQ(next % players, (turn + 1) % players) << players << " players, turn " << turn;
        }
}

TEST(TurnNumber, ResultsStopAtTheBound)
{
    // The sums past the bound are cut to it: COUNTER_LIMIT - 10 plus 35 would be 25 too many.
    const int cases[][3] = {{0, 1, 1}, {12, 35, 47}, {COUNTER_LIMIT - 1, 1, COUNTER_LIMIT},
                            {COUNTER_LIMIT - 10, 35, COUNTER_LIMIT}, {COUNTER_LIMIT, 1, COUNTER_LIMIT}};
    for (const auto &c : cases) EXPECT_EQ(AddBounded(c[0], c[1]), c[2]) << c[0] << " + " << c[1];
}

// A turn counter at its bound: the person draws, the computer plays, the person is on turn again.
TEST_F(TurnCycleTest, ATurnCounterAtItsBoundIsPlayedOn)
{
    LayPool("g7 o2 r9");
    BeginTurnWith("b5 b9");
    LayStoredRack(1, "r1 r4 o8");
    TurnCounter = COUNTER_LIMIT - 1;  // seat 0 on turn: the bound falls on the computer's turn
    GameState = GAME_STARTED;
    int before = CountAllTiles();
    TurnCycle();
    EXPECT_EQ(CurrentSeat(), 0);
    // The step after the bound falls back to a lower number, so the seat and the bound are
    // checked, not an exact value.
    EXPECT_LE(TurnCounter, COUNTER_LIMIT);
    EXPECT_EQ(CountRackTiles(SHOWN_RACK), 3);
    EXPECT_EQ(CountRackTiles(RackBase(1)), 4);
    EXPECT_EQ(CountAllTiles(), before);
    EXPECT_EQ(GameState, GAME_STARTED);
}

// Results at their bound stay there when a game is won: a counter never wraps to a negative number.
TEST_F(TurnCycleTest, ResultsAtTheirBoundStayThereWhenAGameEnds)
{
    BeginTurnWith("b1 b2 b3");
    LayRow(0, 1, "b1 b2 b3", 1);
    LayRack("");
    LayStoredRack(1, "J r5");
    GamesWon[0] = COUNTER_LIMIT;
    // The J and r5 add 35 here, which would pass the bound by 25.
    PenaltyPoints[1] = COUNTER_LIMIT - 10;
    GameState = GAME_STARTED;
    TurnCycle();
    EXPECT_EQ(GameState, GAME_HUMAN_WON);
    EXPECT_EQ(GamesWon[0], COUNTER_LIMIT);
    EXPECT_EQ(PenaltyPoints[1], COUNTER_LIMIT);
    // Only the counter fault is ruled out; a position laid by hand is no complete deal, so other
    // results are left open.
    EXPECT_NE(CheckGameWhole(), INVARIANT_BAD_COUNTERS);
}
