// animation_test.cpp — the flights of one tile and of a row: frames, pace, and what the board holds after.
#include "board_fixture.h"
#include "model/board_writer.h"
#include "model/game_state.h"
#include "platform/headless/headless.h"
#include "view/animation.h"
#include "view/layout.h"

#include <gtest/gtest.h>


// A row shifted through the move list, played as the turn cycle plays it.
static void ShowShift(int first, int count, int fromRack, int dest)
{
    Shown([&] {
        EmitShift(first, count, fromRack, dest);
        return 0;
    });
}

static void Fresh()
{
    NewFixture();
    LargeLayout = 0;
    LoadLayout();
    Settings.Speed = SPEED_NORMAL;  // frames of 2 ticks (3 for a row or a drawn tile)
    StepDelay = 20;
    GroupCursor = 0;
}

// A computer seat on turn, its tiles shown or hidden, with a tile in its rack cell 200.
static void ComputerWithTile(int showTiles)
{
    Fresh();
    TurnCounter = 1;
    CurrentIsComputer = 1;
    Settings.ShowComputerTiles = showTiles;
    WriteBoardCell(200, Tile("r3"));
}

struct Counts { int pictures, saves, restores; };

static Counts Now() { return Counts{Recorded.pictures, Recorded.saves, Recorded.restores}; }

TEST(MoveTile, FromTheRackToTheFirstTableCell)
{
    Fresh();
    LayRack("b5");
    Counts before = Now();
    MoveTile(1, Tile("b5"), SHOWN_RACK, EMPTY_RACK);
    // One draw empties the rack cell, 14 frames fly, one draw puts the tile in place.
    EXPECT_EQ(Recorded.pictures - before.pictures, 1 + 14 + 1);
    EXPECT_EQ(Recorded.restores - before.restores, 14);
    EXPECT_EQ(Recorded.saves - before.saves, 15);
    // dx -9 and dy -349 in 14 frames: steps of 0 and -24 pixels, from the rack cell itself.
    const DrawRecord &first = Recorded.drawLog[1], &second = Recorded.drawLog[2], &last = Recorded.drawLog[14];
    EXPECT_EQ(first.dst.left, 15);
    EXPECT_EQ(first.dst.top, 354);
    EXPECT_EQ(second.dst.left, 15);
    EXPECT_EQ(second.dst.top, 330);
    EXPECT_EQ(last.dst.top, 354 - 13 * 24);
    EXPECT_TRUE(first.clipped);
    EXPECT_EQ(Board[1], Tile("b5"));
    EXPECT_EQ(Board[SHOWN_RACK], EMPTY_RACK);
    EXPECT_EQ(HeadlessNow(), 14u * 33 + 100);  // 2-tick frames, then a third of a step
}

TEST(MoveTile, BetweenNeighbouringTableCellsTakesThreeFrames)
{
    Fresh();
    LayRow(0, 1, "g9", 1);
    Counts before = Now();
    MoveTile(2, Tile("g9"), 1, EMPTY_TABLE);
    EXPECT_EQ(Recorded.pictures - before.pictures, 1 + 3 + 1);
    EXPECT_EQ(Recorded.restores - before.restores, 3);
    // k = 4 steps of 8 pixels; the first is taken at once.
    EXPECT_EQ(Recorded.drawLog[1].dst.left, 14);
    EXPECT_EQ(Recorded.drawLog[2].dst.left, 22);
    EXPECT_EQ(Recorded.drawLog[3].dst.left, 30);
    EXPECT_EQ(TableRow(0), ". g9");
    EXPECT_EQ(PlayMarks[1], 0);
}

TEST(MoveTile, DrawnTileFliesFromTheDrawIcon)
{
    Fresh();
    Counts before = Now();
    MoveTile(212, JOKER, SLOT_DRAW, 0);
    EXPECT_EQ(Recorded.pictures - before.pictures, 4 + 1);  // the minimum of 4 frames, then the tile
    EXPECT_EQ(Recorded.drawLog[0].dst.left, CellRect[SLOT_DRAW].left);
    EXPECT_EQ(Recorded.drawLog[0].dst.top, CellRect[SLOT_DRAW].top);
    EXPECT_EQ(Board[212], JOKER);
    EXPECT_EQ(HeadlessNow(), 4u * 50 + 100);  // a drawn tile flies one tick slower
}

TEST(MoveTile, HiddenComputerDrawSkipsTheFlight)
{
    Fresh();
    TurnCounter = 1;
    CurrentIsComputer = 1;
    Settings.ShowComputerTiles = 0;
    MoveTile(193, JOKER, SLOT_DRAW, 0);
    EXPECT_EQ(Recorded.pictures, 0);
    EXPECT_EQ(Recorded.saves, 0);
    EXPECT_EQ(Board[193], JOKER);
    EXPECT_EQ(HeadlessNow(), 333u);  // the step delay of the hidden write
}

TEST(MoveTile, HiddenComputerTileComesOutOfItsScreen)
{
    ComputerWithTile(0);
    MoveTile(30, Tile("r3"), 200, EMPTY_RACK);
    ASSERT_GT(Recorded.pictures, 0);
    const DrawRecord &first = Recorded.drawLog[0];  // the hidden rack cell is emptied without drawing
    EXPECT_EQ(first.dst.left, CellRect[SLOT_PLAYER_ICON].left - 15);
    EXPECT_EQ(first.dst.bottom, CellRect[SLOT_PLAYER_ICON].top - 1);
    EXPECT_EQ(Board[200], EMPTY_RACK);
    EXPECT_EQ(Board[30], Tile("r3"));
}

TEST(MoveTile, ShownComputerTileFliesFromItsRackCell)
{
    ComputerWithTile(1);
    MoveTile(30, Tile("r3"), 200, EMPTY_RACK);
    EXPECT_EQ(Recorded.drawLog[1].dst.left, CellRect[200].left);
    EXPECT_EQ(Recorded.drawLog[1].dst.top, CellRect[200].top);
}

TEST(ShiftGroup, RowFromTheRackFillsTheCellsAfterTheGroupCursor)
{
    Fresh();
    LayRack("b1 -b2 b3");
    GroupCursor = 40;
    Counts before = Now();
    ShowShift(SHOWN_RACK, 3, 1, GroupCursor + 1);
    for (int cell = 41; cell <= 43; cell++) EXPECT_EQ(PlayMarks[cell], 1) << "cell " << cell;
    EXPECT_EQ(TableRow(1), ". . . . . . . . . . . . . . . . b1 b2 b3");
    for (int cell = SHOWN_RACK; cell < SHOWN_RACK + 3; cell++) EXPECT_EQ(Board[cell], EMPTY_RACK);
    EXPECT_EQ(GroupCursor, 43);
    // 20 frames (the cap) of three tiles each, between the three emptied and the three written cells.
    EXPECT_EQ(Recorded.pictures - before.pictures, 3 + 20 * 3 + 3);
    EXPECT_EQ(Recorded.restores - before.restores, 20);
    EXPECT_EQ(HeadlessNow(), 20u * 50 + 100);
    // The tiles of a frame stand one cell pitch apart.
    EXPECT_EQ(Recorded.drawLog[4].dst.left - Recorded.drawLog[3].dst.left, 32);
}

TEST(ShiftGroup, RowShiftedOneCellRightKeepsItsMarks)
{
    Fresh();
    LayRow(2, 5, "o4 o5 o6");
    PlayMarks[53] = 1;
    PlayMarks[54] = 0;
    PlayMarks[55] = -1;
    GroupCursor = 53;
    Counts before = Now();
    ShowShift(53, 3, 0, GroupCursor + 1);
    EXPECT_EQ(TableRow(2), ". . . . . o4 o5 o6");
    EXPECT_EQ(MarkRow(2), "0 0 0 0 0 1 0 -1");
    EXPECT_EQ(GroupCursor, 56);
    // One pitch away: 4 steps, the first at once, so 3 frames of three tiles.
    EXPECT_EQ(Recorded.pictures - before.pictures, 3 + 3 * 3 + 3);
}

// A row that lands overlapping its own cells one cell to the right (two tiles closing the gap before
// the group they join): each tile keeps its own mark.
TEST(ShiftGroup, OverlappingMoveKeepsEveryTilesMark)
{
    Fresh();
    LayRow(0, 1, "b1 b2 . b4 b5 b6");
    PlayMarks[1] = 1;
    PlayMarks[2] = -1;
    int tiles = CountAllTiles();
    GroupCursor = 1;
    ShowShift(1, 2, 0, GroupCursor + 1);
    EXPECT_EQ(TableRow(0), ". b1 b2 b4 b5 b6");
    EXPECT_EQ(MarkRow(0), "0 1 -1 0 0 0");
    EXPECT_EQ(GroupCursor, 3);
    EXPECT_EQ(CountAllTiles(), tiles);
}

TEST(ShiftGroup, RowMovedLeftOnTheTableTakesItsMarksAlong)
{
    Fresh();
    LayRow(3, 10, "-r7 r8 r9");
    PlayMarks[82] = 1;
    PlayMarks[83] = -1;
    PlayMarks[84] = 1;
    GroupCursor = 73;  // lands from the row's second cell on
    ShowShift(82, 3, 0, GroupCursor + 1);
    EXPECT_EQ(TableRow(3), ". r7 r8 r9");  // the highlight is dropped
    EXPECT_EQ(MarkRow(3), "0 1 -1 1");
    EXPECT_EQ(GroupCursor, 76);
}
