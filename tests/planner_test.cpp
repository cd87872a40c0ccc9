// planner_test.cpp — the computer's turn as a whole, and keeping a free stretch on the table.
#include "board_fixture.h"
#include "computer/planner.h"
#include "model/game_state.h"
#include "model/tile_pool.h"

#include <gtest/gtest.h>

class Planner : public ::testing::Test {
protected:
    void SetUp() override
    {
        NewFixture();
        SeedRandom(5);
        LastPlayer = 1;
        FatalExit = 0;
    }
    void TearDown() override { FatalExit = 0; }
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
    EXPECT_EQ(MakeRoom(), 1);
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
    EXPECT_EQ(MakeRoom(), 1);
    EXPECT_EQ(TableRow(0), "b1 b2 b3 . b4 b5 b6 . b7 b8 b9 . . . . . . . . . . . r13");
    EXPECT_EQ(TableRow(1), "b10 b11 b12 . g1 g2 g3 . g4 g5 g6 . g7 g8 g9 . g10 g11 g12 . r10 r11 r12");
    EXPECT_EQ(MarkRow(1).substr(0, 6), "1 -1 0");
    EXPECT_EQ(PlayMarks[13], 0);
}

TEST_F(Planner, MakeRoomOnACrowdedTableChangesNothing)
{
    CrowdRowsFrom(0);
    EXPECT_EQ(MakeRoom(), 0);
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
    EXPECT_EQ(ComputerTurn(), -1);
    EXPECT_EQ(GameState, GAME_COMPUTER_WON);
    EXPECT_EQ(GamesWon[1], 1);
}
