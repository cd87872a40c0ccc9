// add_to_group_test.cpp — a tile added to a table group: at its ends, by a split, by shifting or moving.
#include "board_fixture.h"
#include "model/game_state.h"
#include "model/group_rules.h"
#include "storage/fatal_stop.h"
#include "table/add_to_group.h"
#include "view/selection.h"

#include <gtest/gtest.h>
#include <string>

// Rows count from 0 and columns from 1, so cells start at 1 and 0 stays free to mean no cell.
// Cell(1, 9) is 24 + 9 = 33.
static int Cell(int row, int column) { return 24 * row + column; }

// The rack holds the one tile to add; Selection names it.
static void RackTile(const char *name)
{
    LayRack(name);
    Selection = SHOWN_RACK;
}

// The tile in Selection added to the group at `cell`, its moves shown.
static int AddShown(int cell, int refuseNoRoom = 0)
{
    return Shown([&] { return AddTileToGroup(Selection, cell, refuseNoRoom); });
}

// The tile count is compared on refusals as well as on successes, so a tile lost or doubled on the
// way fails every case that goes through here.
static int AddFromRack(const char *name, int cell)
{
    RackTile(name);
    int before = CountAllTiles();
    int r = AddShown(cell);
    EXPECT_EQ(CountAllTiles(), before);
    return r;
}

// One row of the end-of-group table. Columns count from 1, and `after` stops at the last tile,
// without the empty cells behind it.
struct EndCase {
    const char *name;
    int column;          // where the row is laid
    const char *row;
    const char *tile;
    int dropColumn;      // the group cell passed
    const char *after;   // row 0 afterwards
    int markColumn;      // the added tile's cell
    int cursorColumn;    // GroupCursor afterwards; 0 when it keeps its old value
};

TEST(AddTileToGroup, AddsAtEitherEndShiftingTheGroupWhenTheEndIsBlocked)
{
    // A group shifts when the added tile would touch a neighbour or reach the row-end cell. With
    // r1 in column 1 and b5 in column 3, b4 in column 2 would touch r1, so the run moves to 4..7
    // and b4 takes 3. A run in 20..23 moves to 19..22 so that b9 lands in 23 and column 24 stays
    // empty.
    const EndCase cases[] = {
        {"after a run", 10, "b5 b6 b7 b8", "b9", 10, ". . . . . . . . . b5 b6 b7 b8 b9", 14, 14},
        {"before a run", 10, "b5 b6 b7 b8", "b4", 13, ". . . . . . . . b4 b5 b6 b7 b8", 9, 13},
        {"no room in front: the run shifts right", 1, "r1 . b5 b6 b7 b8", "b4", 3, "r1 . b4 b5 b6 b7 b8", 3, 7},
        {"no room behind: the run shifts left", 20, "b5 b6 b7 b8", "b9", 20,
         ". . . . . . . . . . . . . . . . . . b5 b6 b7 b8 b9", 23, 23},
        {"the tile joins the run before it", 7, "b2 b3 . b5 b6 b7", "b4", 10, ". . . . . . b2 b3 b4 b5 b6 b7", 9, 12},
        {"a joker at the back of a set", 2, "b5 g5 o5", "J", 4, ". b5 g5 o5 J", 5, 5},
        {"a joker in front of a set", 2, "b5 g5 o5", "J", 2, "J b5 g5 o5", 1, 4},
        {"the fourth colour after a set", 2, "b5 g5 o5", "r5", 4, ". b5 g5 o5 r5", 5, 0},
        {"the fourth colour before a set", 2, "b5 g5 o5", "r5", 2, "r5 b5 g5 o5", 1, 0},
        {"a set at the row end takes its fourth colour before it", 21, "b5 g5 o5", "r5", 23,
         ". . . . . . . . . . . . . . . . . . . r5 b5 g5 o5", 20, 0},
    };
    for (const EndCase &c : cases) {
        NewFixture();
        LayRow(0, c.column, c.row);
        // 77 lies outside row 0, whose cells are 1..24, so a cursor left alone can't be mistaken
        // for one that was set. Where the cursor is set, it is the last cell of the finished
        // group, whichever end the tile joined.
        GroupCursor = 77;
        EXPECT_EQ(AddFromRack(c.tile, Cell(0, c.dropColumn)), 1) << c.name;
        EXPECT_EQ(TableRow(0), c.after) << c.name;
        // Mark 1 means that the current seat laid the tile this turn; TakeCell negates the code of
        // such a tile.
        EXPECT_EQ(PlayMarks[Cell(0, c.markColumn)], 1) << c.name;
        EXPECT_EQ(GroupCursor, c.cursorColumn ? Cell(0, c.cursorColumn) : 77) << c.name;
        EXPECT_EQ(RackText(), "") << c.name;
        EXPECT_EQ(Board[SHOWN_RACK], EMPTY_RACK) << c.name;
    }
}

TEST(AddTileToGroup, APickedTableTileTakesItsOwnMarkAndLeavesAnEmptyCell)
{
    NewFixture();
    LayRow(0, 10, "b5 b6 b7 b8", -1);
    LayRow(2, 1, "-b9", -1);
    Selection = Cell(2, 1);
    // Column 12 only names the group: b9 goes to the end where it fits, column 14. It keeps its
    // mark -1 instead of getting the 1 of a rack tile, and its negative picked code turns positive
    // again.
    EXPECT_EQ(AddShown(Cell(0, 12)), 1);
    EXPECT_EQ(TableRow(0), ". . . . . . . . . b5 b6 b7 b8 b9");  // no longer shown picked
    EXPECT_EQ(MarkRow(0), "0 0 0 0 0 0 0 0 0 -1 -1 -1 -1 -1");
    EXPECT_EQ(TableRow(2), "");
    EXPECT_EQ(PlayMarks[Cell(2, 1)], 0);
}

TEST(AddTileToGroup, KeepsTheTableAsItIsWhenTheTileDoesNotFit)
{
    // A split needs three tiles in each part. A second b4 in b3..b8 would give b3 b4 and b4..b8,
    // and a second b6 in b5..b8 would give b5 b6 and b6 b7 b8, so both are refused. In the last
    // case b8 would extend the run, but column 6 is outside its cells 2..4.
    const struct { const char *name; const char *row; const char *tile; int dropColumn; } cases[] = {
        {"a run of four the tile does not extend", "b5 b6 b7 b8", "b10", 3},
        {"a second copy inside a run of four", "b5 b6 b7 b8", "b6", 3},
        {"a set that already holds the colour", "b5 g5 o5", "g5", 3},
        {"a split that would leave a part of two tiles", "b3 b4 b5 b6 b7 b8", "b4", 3},
        {"an empty cell", "b5 b6 b7", "b8", 6},
    };
    for (const auto &c : cases) {
        NewFixture();
        LayRow(0, 2, c.row);
        EXPECT_EQ(AddFromRack(c.tile, Cell(0, c.dropColumn)), 0) << c.name;
        EXPECT_EQ(TableRow(0), std::string(". ") + c.row) << c.name;
        EXPECT_EQ(RackText(), c.tile) << c.name;
    }
}

// The picked b8 is the end of the very run it is dropped on. The refusal must also leave it
// picked, so its code stays negative.
TEST(AddTileToGroup, ATileFromTheGroupItselfIsRefused)
{
    NewFixture();
    LayRow(0, 2, "b5 b6 b7 -b8");
    Selection = Cell(0, 5);
    EXPECT_EQ(AddShown(Cell(0, 2)), 0);
    EXPECT_EQ(TableRow(0), ". b5 b6 b7 -b8");
}

TEST(AddTileToGroup, ASecondCopyOrATileForAJokerSplitsALongRun)
{
    // The first part stays where it stands and the rest goes to row 1, each tile in the column of
    // its number. With the second b6, b3..b6 keep columns 10..13 and b6..b9 take 6..9. With b5,
    // the joker stays behind as the end of b3 b4 J, and b5..b9 take 5..9.
    const struct { const char *name; const char *row; const char *tile; int dropColumn; const char *row0, *row1; } cases[] = {
        {"a second 6 splits 3 .. 9", "b3 b4 b5 b6 b7 b8 b9", "b6", 13, ". . . . . . . . . b3 b4 b5 b6",
         ". . . . . b6 b7 b8 b9"},
        {"the 5 a joker stands for", "b3 b4 J b6 b7 b8 b9", "b5", 12, ". . . . . . . . . b3 b4 J",
         ". . . . b5 b6 b7 b8 b9"},
    };
    for (const auto &c : cases) {
        NewFixture();
        LayRow(0, 10, c.row);
        EXPECT_EQ(AddFromRack(c.tile, Cell(0, c.dropColumn)), 1) << c.name;
        EXPECT_EQ(TableRow(0), c.row0) << c.name;
        EXPECT_EQ(TableRow(1), c.row1) << c.name;
        EXPECT_EQ(GroupCursor, Cell(1, 9)) << c.name;
        EXPECT_EQ(TableAllValid(), 1) << TableGroups();
    }
}

TEST(AddTileToGroup, WithBothEndsBlockedTheGroupMovesWithTheTileToFreeCells)
{
    NewFixture();
    // The run in 5..7 has one empty cell on each side. Taking column 8 would touch o1, and
    // shifting left into column 4 would touch g3.
    LayRow(0, 1, "g1 g2 g3 . b5 b6 b7 . o1 o2 o3");
    EXPECT_EQ(AddFromRack("b8", Cell(0, 5)), 1);
    EXPECT_EQ(TableRow(0), "g1 g2 g3 . . . . . o1 o2 o3");
    EXPECT_EQ(TableRow(1), ". . . . b5 b6 b7 b8");
    // Only b8 carries mark 1; the three tiles that moved along keep their 0.
    EXPECT_EQ(MarkRow(1), "0 0 0 0 0 0 0 1");
    EXPECT_EQ(GroupCursor, Cell(1, 8));
    EXPECT_EQ(TableAllValid(), 1) << TableGroups();
}

TEST(AddTileToGroup, ALongRunWithoutAnyPlaceSendsOnlyTwoOfItsTilesWithTheTile)
{
    NewFixture();
    // The whole run b5..b10 would need columns 5..10 in a home row, and the sets in columns 8..10
    // block that in rows 1..7. b8 b9 b10 fit behind o3 instead, in 15..17 with 14 and 18 as
    // separators, and b5 b6 b7 remain a valid run.
    LayRow(0, 1, "g1 g2 g3 . b5 b6 b7 b8 b9 . o1 o2 o3");
    const char *sets[] = {"g6 o6 r6", "g7 o7 r7", "g8 o8 r8", "g9 o9 r9", "g10 o10 r10", "g11 o11 r11", "g12 o12 r12"};
    for (int row = 1; row < 8; row++) LayRow(row, 8, sets[row - 1]);  // no home row for a run from 5 or 8
    EXPECT_EQ(AddFromRack("b10", Cell(0, 5)), 1);
    EXPECT_EQ(TableRow(0), "g1 g2 g3 . b5 b6 b7 . . . o1 o2 o3 . b8 b9 b10");
    EXPECT_EQ(GroupCursor, Cell(0, 17));
    EXPECT_EQ(TableAllValid(), 1) << TableGroups();
}

// Every row: groups of three with three empty cells between them, so no stretch of four tiles fits.
static void CrowdedTable()
{
    NewFixture();
    // Row 0 pins b5 b6 b7 between single empty cells, so b8 fits neither in place nor after a
    // shift. A new place for four tiles takes six cells with the separators, and no gap has more
    // than three.
    LayRow(0, 1, "g1 o1 r1 . b5 b6 b7 . g9 o9 r9 . . . g2 o2 r2 . . . g3 o3 r3");
    for (int row = 1; row < 8; row++) LayRow(row, 1, "g4 o4 r4 . . . g6 o6 r6 . . . g7 o7 r7 . . . g8 o8 r8");
}

TEST(AddTileToGroup, APlayersDropOnACrowdedTableIsRefusedWithTheSizeNeeded)
{
    CrowdedTable();
    std::string before = TableGroups();
    RackTile("b8");
    // The result is minus the cells needed: four tiles and two separators make 6. FatalExit stays
    // 0, so the game goes on.
    EXPECT_EQ(AddShown(Cell(0, 5), 1), -6);
    EXPECT_EQ(FatalExit, 0);
    EXPECT_EQ(TableGroups(), before);
    EXPECT_EQ(RackText(), "b8");
}

TEST(AddTileToGroup, TheComputerOnACrowdedTableEndsTheGameForLackOfRoom)
{
    CrowdedTable();
    std::string before = TableGroups();
    RackTile("b8");
    // Without refuseNoRoom the same position stops the game, yet table and rack must still be as
    // they were before the attempt.
    EXPECT_EQ(AddShown(Cell(0, 5)), 0);
    EXPECT_EQ(FatalExit, EXIT_NO_ROOM);
    EXPECT_EQ(TableGroups(), before);
    EXPECT_EQ(RackText(), "b8");
}

// With 12-13-1 allowed a run ending 13 takes a joker or the 1, but nothing follows that: the run never
// slides up against the next colour's 1 2 3 into one invalid group.
TEST(AddTileToGroup, NeverJoinsARunPastItsThirteen)
{
    for (const char *tile : {"J", "b1"}) {
        NewFixture();
        WrapAllowed = 1;
        // The cell after b13 is column 14, right beside g1. The run therefore shifts to 10..12,
        // the tile takes 13, and 14 stays empty as the separator.
        LayRow(0, 11, "b11 b12 b13 . g1 g2 g3");
        EXPECT_EQ(AddFromRack(tile, Cell(0, 13)), 1) << tile;
        EXPECT_EQ(TableRow(0), std::string(". . . . . . . . . b11 b12 b13 ") + tile + " . g1 g2 g3") << tile;
        EXPECT_EQ(TableAllValid(), 1) << TableGroups();
    }
    // WrapAllowed is global and would carry over into later tests. A failed EXPECT doesn't leave
    // the function, so this line still runs.
    WrapAllowed = 0;
}

TEST(AddTileToGroup, WithWrapAllowedATileBeforeARunEndingInOneDoesNotJoinTheRunBefore)
{
    NewFixture();
    WrapAllowed = 1;
    // b4 in column 5 would link b1 b2 b3 with b5..b13 b1 into one run with two 1s, which is no
    // valid group. The long run moves one cell right instead, b4 takes column 6, and column 5
    // stays empty.
    LayRow(0, 2, "b1 b2 b3 . b5 b6 b7 b8 b9 b10 b11 b12 b13 b1");
    EXPECT_EQ(AddFromRack("b4", Cell(0, 6)), 1);
    EXPECT_EQ(TableRow(0), ". b1 b2 b3 . b4 b5 b6 b7 b8 b9 b10 b11 b12 b13 b1");
    EXPECT_EQ(TableAllValid(), 1) << TableGroups();
    WrapAllowed = 0;
}
