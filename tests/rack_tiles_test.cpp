// rack_tiles_test.cpp — the computer's single-tile moves keep every tile and its mark.
#include "board_fixture.h"
#include "model/game_state.h"
#include "table/rack_tiles.h"

#include <gtest/gtest.h>

// Pins the computer's two single-tile moves on a small board: from rack to table with mark 1, and
// from cell to cell with the old mark kept.
TEST(LayFromRack, TakesTheFirstMatchingRackTileAndMarksIt)
{
    NewFixture();
    LayRack("b3 g5 g5 J");
    EXPECT_EQ(LayFromRack(30, Tile("g5")), 1);
    EXPECT_EQ(Board[30], Tile("g5"));
    EXPECT_EQ(PlayMarks[30], 1);
    // The second rack cell, where the first g5 stood, is the one emptied.
    EXPECT_EQ(Board[194], EMPTY_RACK);
    EXPECT_EQ(RackText(), "b3 g5 J");
    EXPECT_EQ(LayFromRack(31, Tile("r9")), 0);
    EXPECT_EQ(Board[31], EMPTY_TABLE);
}

TEST(MoveKeepingMark, TheMarkTravelsWithTheTile)
{
    NewFixture();
    LayRow(0, 1, "b3", -1);
    MoveKeepingMark(10, 1);
    EXPECT_EQ(TableRow(0), ". . . . . . . . . b3");
    EXPECT_EQ(MarkRow(0), "0 0 0 0 0 0 0 0 0 -1");
}
