// planner_test.cpp — the computer's turn as a whole, and keeping a free stretch on the table.
#include "board_fixture.h"
#include "computer/computer_turn.h"
#include "computer/planner.h"
#include "model/board_writer.h"
#include "model/game_state.h"
#include "model/group_rules.h"
#include "model/tile_pool.h"
#include "storage/fatal_stop.h"
#include "turns/turn_cycle.h"

#include <gtest/gtest.h>
#include <string>

class Planner : public ::testing::Test {
protected:
    void SetUp() override
    {
        NewFixture();
        SeedRandom(5);
        LastPlayer = 1;
    }
};

// Rows 2..7 full of groups of three with single gaps: nothing there can move or receive a group.
static void CrowdRowsFrom(int firstRow)
{
    for (int row = firstRow; row < TABLE_ROWS; row++)
        LayRow(row, 1, "o1 o2 o3 . o4 o5 o6 . o7 o8 o9 . r1 r2 r3 . r4 r5 r6 . r7 r8 r9");
}

TEST_F(Planner, MakeRoomLeavesAStretchOfEightAlone)
{
    // Columns 16..23 and the row-end cell: nine empty cells, counted as eight.
    LayRow(0, 1, "b1 b2 b3 . b4 b5 b6 . b7 b8 b9 . b10 b11 b12");
    LayRow(1, 1, ". . . . g1 g2 g3 . g4 g5 g6 . g7 g8 g9 . g10 g11 g12 . r10 r11 r12");
    CrowdRowsFrom(2);
    EXPECT_EQ(Shown(MakeRoom), 1);
    EXPECT_EQ(TableRow(0), "b1 b2 b3 . b4 b5 b6 . b7 b8 b9 . b10 b11 b12");
}

TEST_F(Planner, MakeRoomMovesTheOneGroupThatFreesNineCellsWithItsMarks)
{
    // Longest stretch 7 (columns 16..22); only b10 b11 b12 stands in a stretch of ten or more.
    LayRow(0, 1, "b1 b2 b3 . b4 b5 b6 . b7 b8 b9 . b10 b11 b12 . . . . . . . r13");
    PlayMarks[13] = 1;
    PlayMarks[14] = -1;
    LayRow(1, 1, ". . . . g1 g2 g3 . g4 g5 g6 . g7 g8 g9 . g10 g11 g12 . r10 r11 r12");
    CrowdRowsFrom(2);
    EXPECT_EQ(Shown(MakeRoom), 1);
    EXPECT_EQ(TableRow(0), "b1 b2 b3 . b4 b5 b6 . b7 b8 b9 . . . . . . . . . . . r13");
    EXPECT_EQ(TableRow(1), "b10 b11 b12 . g1 g2 g3 . g4 g5 g6 . g7 g8 g9 . g10 g11 g12 . r10 r11 r12");
    EXPECT_EQ(MarkRow(1).substr(0, 6), "1 -1 0");
    EXPECT_EQ(PlayMarks[13], 0);
}

TEST_F(Planner, MakeRoomOnACrowdedTableChangesNothing)
{
    CrowdRowsFrom(0);
    EXPECT_EQ(Shown(MakeRoom), 0);
    EXPECT_EQ(TableRow(0), "o1 o2 o3 . o4 o5 o6 . o7 o8 o9 . r1 r2 r3 . r4 r5 r6 . r7 r8 r9");
    EXPECT_EQ(FatalExit, 0);  // not being able to make room is no reason to end the game
}

TEST_F(Planner, EmptyRackAtTheStartOfASweepWinsForTheSeat)
{
    TurnCounter = 1;
    CurrentIsComputer = IsComputer[1];
    CurrentHasOpened = HasOpened[1] = 1;
    LayRow(0, 1, "b1 b2 b3");
    LayRack("");
    EXPECT_EQ(PlayComputerTurn(), -1);
    EXPECT_EQ(GameState, GAME_COMPUTER_WON);
    EXPECT_EQ(GamesWon[1], 1);
}

// The seat on turn is computer seat 1, opened unless a test says otherwise.
static void ComputerSeatOnTurn(int opened)
{
    TurnCounter = 1;
    CurrentIsComputer = IsComputer[1];
    CurrentHasOpened = HasOpened[1] = opened;
}

// The table rows as one text, row by row, for finding a group wherever it was put.
static std::string WholeTable()
{
    std::string text;
    for (int row = 0; row < TABLE_ROWS; row++) text += TableRow(row) + " |";
    return text;
}

struct RackCase {
    const char *rack;
    int wrap;
    const char *laid;  // the group that must stand on the table afterwards
};

TEST_F(Planner, RackPairsAndRunsAreCompletedAsTheSweepOrders)
{
    const RackCase cases[] = {
        {"b12 b13 b1", 1, "b12 b13 b1"},  // 12-13-1 with the rule
        {"b12 b13 J", 0, "J b12 b13"},    // without it the joker goes in front
        {"g1 g2 J", 0, "g1 g2 J"},        // a pair starting with 1 takes the joker after it
        {"o5 o6 J", 0, "J o5 o6"},        // every other pair takes it in front
        {"r4 r6 J", 0, "r4 J r6"},        // a gap pair takes it in the middle
    };
    for (const RackCase &c : cases) {
        NewFixture();
        ComputerSeatOnTurn(1);
        WrapAllowed = c.wrap;
        LayRack(c.rack);
        EXPECT_EQ(PlayComputerTurn(), -1) << c.rack;  // the rack is laid out: the seat has won
        EXPECT_NE(WholeTable().find(c.laid), std::string::npos) << c.rack << ": " << WholeTable();
        EXPECT_EQ(GamesWon[1], 1) << c.rack;
    }
}

TEST_F(Planner, TwoCopiesOfATileGoIntoASetOfThreeOnce)
{
    ComputerSeatOnTurn(1);
    LayRack("b7 b7 g7 o7");
    EXPECT_EQ(PlayComputerTurn(), 1);
    EXPECT_NE(WholeTable().find("b7 g7 o7"), std::string::npos) << WholeTable();
    EXPECT_EQ(RackText(), "b7");
}

TEST_F(Planner, SeatThatCannotOpenPlaysNothingEvenWhereATileFits)
{
    ComputerSeatOnTurn(0);
    LayRow(3, 2, "r2 r3 r4");
    LayRack("r5 b1");
    EXPECT_EQ(PlayComputerTurn(), 0);
    EXPECT_EQ(TableRow(3), ". r2 r3 r4");
    EXPECT_EQ(RackText(), "r5 b1");
}

TEST_F(Planner, OpenedSeatAddsItsTileToATableRun)
{
    ComputerSeatOnTurn(1);
    LayRow(3, 2, "r2 r3 r4");
    LayRack("r5 b1");
    EXPECT_EQ(PlayComputerTurn(), 1);
    EXPECT_EQ(TableRow(3), ". r2 r3 r4 r5");
    EXPECT_EQ(RackText(), "b1");
}

// No room for a group the computer must place: the game ends there, nothing of the group is moved and
// the turn cycle does not go on to the next seat.
TEST_F(Planner, NoRoomForAGroupEndsTheGameWithoutMovingIt)
{
    CrowdRowsFrom(0);
    for (int k = 0; k < RACK_CELLS; k++) WriteBoardCell(RackBase(1) + k, EMPTY_RACK);
    WriteBoardCell(RackBase(1), Tile("b1"));
    WriteBoardCell(RackBase(1) + 1, Tile("b2"));
    WriteBoardCell(RackBase(1) + 2, Tile("b3"));
    HasOpened[1] = 1;
    TurnCounter = 0;
    LayRack("g5");
    for (int k = 0; k < RACK_CELLS; k++) WriteBoardCell(RackBase(0) + k, Board[SHOWN_RACK + k]);
    TakeSnapshot();
    TilePool[1] = Tile("g9");
    PoolCount = 1;
    TurnCycle();
    EXPECT_EQ(FatalExit, EXIT_NO_ROOM);
    EXPECT_EQ(CurrentSeat(), 1);
    EXPECT_EQ(RackText(), "b1 b2 b3");
    EXPECT_EQ(TableRow(0), "o1 o2 o3 . o4 o5 o6 . o7 o8 o9 . r1 r2 r3 . r4 r5 r6 . r7 r8 r9");
}

struct JoinCase {
    const char *what;
    const char *rows[TABLE_ROWS];
    const char *rack;
    const char *laid;  // the group that must stand on the table afterwards
};

// The computer never lays a tile that joins two groups into one invalid group, whichever of its plays
// puts a run beside another: a pair finished with a table tile, a run of its own rack, stranded tiles
// re-homed onto a run that then moves, a pair joined to the run after it.
TEST_F(Planner, NoPlayJoinsTwoGroupsIntoAnInvalidOne)
{
    static const char *CROWDED = "o1 o2 o3 . o4 o5 o6 . o7 o8 o9 . g8 g9 g10 . o10 o11 o12";
    const JoinCase cases[] = {
        {"12-13 with the 1 from a set of four, not against the next colour's 1-2-3",
         {". . . . . . . . . . . . . . g1 g2 g3", "", "", "b1 o1 r1 g1"}, "b12 b13 r9", "b12 b13 b1"},
        {"the rack's 12-13-1, not against the next colour's 1-2-3", {". . . . . . . . . . . . . . g1 g2 g3"},
         "b12 b13 b1 r9", "b12 b13 b1"},
        {"a run that took a stranded 1, not moved onto a run whose joker stands for the 1",
         {"J b2 b3", "", "b4 b5 b6 b7 b8 b9 b10 b11 b12 b13 . g5 g6 g7", "", "", ". . . . . . . . . . . . . . o1 b1 r1",
          "r11 r12 r13"},
         "o12 o13 g9", "o12 o13 o1"},
        {"a pair joined to the run after it, never across a row's end",
         {"b1 b2 b3 . b4 b5 b6 . b7 b8 b9 . g1 g2 g3 . g4 g5 g6 g7", "r7 r8 r9", CROWDED, CROWDED, CROWDED, CROWDED,
          CROWDED, "o1 o2 o3 . b6 g6 o6 r6"},
         "r4 r5 r12", "r4 r5 r6"},
    };
    for (const JoinCase &c : cases) {
        NewFixture();
        Settings.Level = LEVEL_EXPERT;
        WrapAllowed = 1;
        ComputerSeatOnTurn(1);
        for (int row = 0; row < TABLE_ROWS; row++)
            if (c.rows[row]) LayRow(row, 1, c.rows[row]);
        LayRack(c.rack);
        EXPECT_EQ(ComputerTurn(), 1) << c.what << ": " << WholeTable();
        EXPECT_EQ(FatalExit, 0) << c.what;
        EXPECT_EQ(TableAllValid(), 1) << c.what << ": " << WholeTable();
        EXPECT_NE(WholeTable().find(c.laid), std::string::npos) << c.what << ": " << WholeTable();
    }
}
