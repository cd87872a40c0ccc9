// table_space_test.cpp — where new groups go: home places of runs and sets, free stretches, a full table.
#include "board_fixture.h"
#include "model/board_writer.h"
#include "model/game_state.h"
#include "model/tile_pool.h"
#include "storage/fatal_stop.h"
#include "table/table_space.h"

#include <gtest/gtest.h>
#include <string>

static int CellOf(int row, int column) { return TABLE_COLUMNS * row + column; }

class TableSpace : public ::testing::Test {
protected:
    void SetUp() override
    {
        NewFixture();
        WrapAllowed = 0;
    }
};

struct HomeCase {
    const char *tile;
    int size, isSet;
    int row, column;
};

TEST_F(TableSpace, EmptyTableGivesEveryGroupItsHome)
{
    const HomeCase cases[] = {
        {"g3", 5, 0, 2, 3},    // a green run sits in row 2 with each tile in its number's column
        {"r12", 5, 0, 6, 12},  // 12-13-1 in red: row 6, the 1 in column 14
        {"b9", 5, 1, 1, 15},   // sets of 8..13 start in column 15 of row n - 8
        {"o13", 6, 1, 5, 15},
        {"b5", 5, 1, 4, 21},   // sets of 1..7 end in column 23 of row n - 1
        {"g1", 5, 1, 0, 21},
        {"r7", 6, 1, 6, 20},
        {"J", 5, 1, 0, 21},    // a set led by the joker counts as a set of 1s
    };
    for (const HomeCase &c : cases) {
        EXPECT_EQ(FindFreeCells(Tile(c.tile), c.size, c.isSet, 0), CellOf(c.row, c.column)) << c.tile;
    }
}

TEST_F(TableSpace, RunExtendsARunEndingJustLeftOfItsHome)
{
    LayRow(2, 3, "g3 g4 g5");
    EXPECT_EQ(FindFreeCells(Tile("g6"), 5, 0, 3), CellOf(2, 6));
    EXPECT_EQ(FindFreeCells(Tile("g6"), 5, 0, 0), CellOf(2, 6));
    LayRow(2, 9, "b9 b10 b11");  // column 9 is no longer free for the right separator
    EXPECT_EQ(FindFreeCells(Tile("g6"), 5, 0, 0), CellOf(3, 6));
}

TEST_F(TableSpace, RunFailsARowWhoseLeftNeighbourDoesNotContinueIt)
{
    LayRow(2, 3, "b3 b4 b5");
    EXPECT_EQ(FindFreeCells(Tile("g6"), 5, 0, 0), CellOf(3, 6));
    LayRow(3, 4, "o4 g5");  // only one tile of the colour to its left: not a run it extends
    EXPECT_EQ(FindFreeCells(Tile("g6"), 5, 0, 0), CellOf(4, 6));
}

TEST_F(TableSpace, RunWithJoinCountJoinsTheRunThatContinuesIt)
{
    LayRow(2, 9, "g9 g10 g11");
    EXPECT_EQ(FindFreeCells(Tile("g6"), 5, 0, 3), CellOf(2, 6));
    // Without joining, column 9 must be the empty right separator.
    EXPECT_EQ(FindFreeCells(Tile("g6"), 5, 0, 0), CellOf(3, 6));
    // A tile of another colour in the fourth cell blocks the join.
    LayRow(2, 9, "b9 b10 b11");
    EXPECT_EQ(FindFreeCells(Tile("g6"), 5, 0, 3), CellOf(3, 6));
}

TEST_F(TableSpace, WrapRuleKeepsARunFromJoiningUpToThe13)
{
    LayRow(2, 1, "g1 g2 g3 g4 g5 g6 g7 g8 g9");
    WrapAllowed = 1;
    EXPECT_EQ(FindFreeCells(Tile("g10"), 6, 0, 0), CellOf(3, 10));
    WrapAllowed = 0;
    EXPECT_EQ(FindFreeCells(Tile("g10"), 6, 0, 0), CellOf(2, 10));
    // With the rule, a shorter extension that stops before column 14 still joins.
    WrapAllowed = 1;
    EXPECT_EQ(FindFreeCells(Tile("g10"), 4, 0, 0), CellOf(2, 10));
}

TEST_F(TableSpace, SetGoesToTheNextRowWhenItsHomeIsTaken)
{
    LayRow(2, 21, "b1 b2 b3");
    EXPECT_EQ(FindFreeCells(Tile("o3"), 5, 1, 0), CellOf(3, 21));
    LayRow(1, 15, "b4 b5 b6");
    EXPECT_EQ(FindFreeCells(Tile("o9"), 5, 1, 0), CellOf(2, 15));
}

TEST_F(TableSpace, EmptyStretchCountsTheSeparatorsOnBothSides)
{
    LayRow(0, 1, "b1 b2 b3 b4 b5 b6 b7 b8 b9 b10 b11 b12 b13 g1 g2 g3 g4 g5 g6");
    EXPECT_EQ(FindEmptyStretch(5, 0), CellOf(0, 21));
    NewFixture();
    LayRow(0, 17, "g4 g5 g6");
    EXPECT_EQ(FindEmptyStretch(5, 0), CellOf(0, 1));
    // A start cell begins the scan in the row after it.
    EXPECT_EQ(FindEmptyStretch(5, CellOf(0, 5)), CellOf(1, 1));
}

static void FillTable()
{
    for (int cell = 1; cell <= TABLE_CELLS; cell++)
        if (!IsSeparator(cell)) WriteBoardCell(cell, Tile("b1"));
}

TEST_F(TableSpace, FullTableGivesUpOrEndsTheGame)
{
    FillTable();
    EXPECT_EQ(Shown([] { return FindFreeCells(Tile("g3"), 5, 0, -1); }), 0);
    EXPECT_EQ(Shown([] { return FindFreeCells(Tile("g3"), 5, 1, -1); }), 0);
    EXPECT_EQ(Shown([] { return FindEmptyStretch(5, 1); }), 0);
    EXPECT_EQ(FatalExit, 0);
    EXPECT_EQ(Shown([] { return FindFreeCells(Tile("g3"), 5, 0, 0); }), 0);
    EXPECT_EQ(FatalExit, EXIT_NO_ROOM);
}

TEST_F(TableSpace, LongRunThatMayGiveUpSkipsTheFallbackScan)
{
    for (int row = 0; row < TABLE_ROWS; row++) LayRow(row, 1, "o9");
    EXPECT_EQ(FindFreeCells(Tile("b1"), 8, 0, -1), 0);
    EXPECT_EQ(FindFreeCells(Tile("b1"), 7, 0, -1), CellOf(0, 3));
    EXPECT_EQ(FindFreeCells(Tile("b1"), 8, 0, 0), CellOf(0, 3));
}

// Whatever the table, a place found never puts a tile on a row-end cell or an occupied cell, and the
// cells on both sides of the group are empty.
TEST_F(TableSpace, PlacesFoundAreFreeAndSeparatedOnRandomTables)
{
    SeedRandom(7);
    for (int trial = 0; trial < 300; trial++) {
        NewFixture();
        for (int cell = 1; cell <= TABLE_CELLS; cell++)
            if (!IsSeparator(cell) && Random() % 3 == 0) WriteBoardCell(cell, 1 + Random() % 13);
        int tiles = 3 + Random() % 6;
        int isSet = Random() % 2;
        if (isSet && tiles > 4) tiles = 4;
        int first = 14 * (Random() % 4) + 1 + Random() % (14 - tiles);
        int place = FindFreeCells(first, tiles + 2, isSet, -1);
        if (place == 0) continue;
        ASSERT_TRUE(Board[place - 1] == EMPTY_TABLE || place - 1 == 0) << trial;
        for (int k = 0; k < tiles; k++) {
            ASSERT_EQ(Board[place + k], EMPTY_TABLE) << trial;
            ASSERT_FALSE(IsSeparator(place + k)) << trial;
        }
        ASSERT_EQ(Board[place + tiles], EMPTY_TABLE) << trial;
    }
}

TEST(SetTriple, TwoEqualNumbersMakeASet)
{
    EXPECT_EQ(IsSetTriple(Tile("b5"), Tile("g5"), JOKER), 1);
    EXPECT_EQ(IsSetTriple(Tile("b5"), Tile("b6"), JOKER), 0);
    EXPECT_EQ(IsSetTriple(JOKER, JOKER, Tile("b5")), 1);
    EXPECT_EQ(IsSetTriple(Tile("b5"), Tile("b6"), Tile("b7")), 0);
    EXPECT_EQ(IsSetTriple(Tile("-o5"), Tile("b6"), Tile("r5")), 1);  // a highlighted tile keeps its number
}

// With the 12-13-1 rule a run 4..13-1 must not be joined by a 1-2-3 placed in front of it: that makes a
// run holding the 1 twice. Without the closing 1 the join stands.
TEST_F(TableSpace, RunNeverJoinsOnTheRightIntoAnInvalidRun)
{
    WrapAllowed = 1;
    LayRow(2, 4, "g4 g5 g6 g7 g8 g9 g10 g11 g12 g13 g1");
    EXPECT_EQ(FindFreeCells(Tile("g1"), 5, 0, 3), CellOf(3, 1));
    NewFixture();
    WrapAllowed = 1;
    LayRow(2, 4, "g4 g5 g6 g7 g8 g9 g10 g11 g12 g13");
    EXPECT_EQ(FindFreeCells(Tile("g1"), 5, 0, 3), CellOf(2, 1));
    // Joining on both sides at once: 1-6 and 10-13-1 around 7-8-9.
    NewFixture();
    WrapAllowed = 1;
    LayRow(6, 1, "r1 r2 r3 r4 r5 r6 . . . r10 r11 r12 r13 r1");
    EXPECT_EQ(FindFreeCells(Tile("r7"), 5, 0, 3), CellOf(7, 7));
}

struct JoinCase {
    const char *what;
    std::string row0;  // black's first home row
    const char *tile;
    int size, joinCount;
    int row, column;  // where the run goes
};

// A run placed at its home joins the runs it touches only when the joined row is one valid run of its
// own tiles: a 12-13-1 is not a run of 12, 13 and 14 that the next colour's 1 and 2 would continue,
// and a run ending in its 1 does not grow onto a run whose joker stands for the 1.
TEST_F(TableSpace, AWrappedRunJoinsNoRunItWouldMakeInvalid)
{
    const JoinCase cases[] = {
        {"12-13-1 before the next colour's 1-2-3", BlankCells(14) + "g1 g2 g3", "b12", 5, 3, 1, 12},
        {"12-13-1 before the next colour's 1-2-3, with 10-11 before it",
         BlankCells(8) + "b9 b10 b11 . . . g1 g2 g3", "b12", 5, 3, 1, 12},
        {"4..13-1 after a joker-led 1-2-3", "J b2 b3", "b4", 13, -1, 1, 4},
        {"12-13-1 after a joker-led run up to 11", "J b2 b3 b4 b5 b6 b7 b8 b9 b10 b11", "b12", 5, 3, 1, 12},
        {"12-13 joins the same colour's 10-11 all the same", BlankCells(8) + "b9 b10 b11", "b12", 4,
         2, 0, 12},
    };
    for (const JoinCase &c : cases) {
        NewFixture();
        WrapAllowed = 1;
        LayRow(0, 1, c.row0.c_str());
        EXPECT_EQ(FindFreeCells(Tile(c.tile), c.size, 0, c.joinCount), CellOf(c.row, c.column)) << c.what;
    }
}
