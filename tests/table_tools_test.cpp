// table_tools_test.cpp — sorting the rack, tidying the table, cancelling a pick, presses on rack cells.
#include "board_fixture.h"
#include "model/game_state.h"
#include "model/group_rules.h"
#include "mouse_script.h"
#include "platform/headless/headless.h"
#include "turns/table_tools.h"
#include "view/cell_drawing.h"
#include "view/layout.h"
#include "view/selection.h"

#include <gtest/gtest.h>
#include <string>

// Checks sorting the rack, tidying the table, cancelling a pick and pressing rack cells. Each test
// lays tiles from short text, calls the tool and reads back the shared Board, in some cases with
// the marks, the status line and the beep count. A picked tile stands in Board as its negated
// code. Selection has to agree with that: 0 for no pick, the cell for one tile, the negated first
// cell for a row. SetUp gives each test a new fixture, a loaded layout and a current player who
// has opened.
class TableToolsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        NewFixture();
        LoadLayout();
        CurrentHasOpened = 1;
    }
};

// Joins the rows into one string, so that a single comparison shows whether anything moved and a
// failure prints the table row by row. It holds the tiles only, not their marks.
static std::string AllRows()
{
    std::string text;
    for (int row = 0; row < TABLE_ROWS; row++) text += std::to_string(row) + ": " + TableRow(row) + "\n";
    return text;
}

// ---- SortRack ---------------------------------------------------------------------------------------

TEST_F(TableToolsTest, SortByColourGivesEachColourItsShelfAndEachNumberItsColumn)
{
    LayRack("J b3 g7 b3");
    // Shelves are 20 cells wide from cell 193, and a number is its column: b3 goes to 193 + 2 =
    // 195, g7 on the second shelf to 213 + 6 = 219. The joker takes the very last cell, 272.
    SortRack(0);
    EXPECT_EQ(Board[195], Tile("b3"));
    EXPECT_EQ(Board[206], Tile("b3"));  // the second copy, column 14 of the shelf
    EXPECT_EQ(Board[219], Tile("g7"));
    EXPECT_EQ(Board[272], JOKER);
    EXPECT_EQ(CountRackTiles(SHOWN_RACK), 4);
}

TEST_F(TableToolsTest, SortByNumberLeavesAGapForEveryNumber)
{
    LayRack("b3 b1 b1");
    // One empty cell follows each number, present or not: the two b1 fill 193 and 194, 195 is the
    // gap after 1, 196 the gap of the missing 2, and b3 lands on 197.
    SortRack(1);
    EXPECT_EQ(Board[193], Tile("b1"));
    EXPECT_EQ(Board[194], Tile("b1"));
    EXPECT_EQ(Board[195], EMPTY_RACK);
    EXPECT_EQ(Board[196], EMPTY_RACK);
    EXPECT_EQ(Board[197], Tile("b3"));
}

TEST_F(TableToolsTest, SortByNumberPutsSecondCopiesAfterTheFirstCopies)
{
    LayRack("r4 b4 g4 b4 J");
    SortRack(1);
    // RackText skips empty cells, so this line checks the order alone; the cells are checked
    // below.
    EXPECT_EQ(RackText(), "b4 g4 r4 b4 J");
    EXPECT_EQ(Board[196], Tile("b4"));  // 193..195 are the gaps of 1, 2 and 3
    EXPECT_EQ(Board[272], JOKER);
}

TEST_F(TableToolsTest, SortingAFullRackKeepsEveryTile)
{
    std::string rack;
    const char *colours[] = {"b", "g", "o", "r"};
    // Two copies of 1 to 10 in four colours make 80 tiles, one for each rack cell. Sorting by
    // number then has no room for its gaps, and by colour the ten second copies do not fit in
    // columns 14 to 20, so tiles must go to other cells without overwriting one another.
    for (int copy = 0; copy < 2; copy++)
        for (int c = 0; c < 4; c++)
            for (int n = 1; n <= 10; n++) rack += std::string(colours[c]) + std::to_string(n) + " ";
    LayRack(rack.c_str());
    ASSERT_EQ(CountRackTiles(SHOWN_RACK), 80);
    SortRack(1);
    EXPECT_EQ(CountRackTiles(SHOWN_RACK), 80);
    SortRack(0);
    EXPECT_EQ(CountRackTiles(SHOWN_RACK), 80);
    // The count of 80 would not notice one tile lost and another doubled, so the two b10 are
    // counted by their code.
    int blacks = 0;
    for (int cell = SHOWN_RACK; cell < RACK_END; cell++)
        if (Board[cell] == Tile("b10")) blacks++;
    EXPECT_EQ(blacks, 2);
}

TEST_F(TableToolsTest, SortTakesTheHighlightOff)
{
    LayRack("b3 -g7");
    SortRack(0);
    EXPECT_EQ(Board[219], Tile("g7"));
}

// ---- TidyTable --------------------------------------------------------------------------------------

TEST_F(TableToolsTest, TidyLeavesATableOfOneGroupAlone)
{
    // Columns 9 to 11 are not the run's own columns 4 to 6, so a move would show.
    LayRow(5, 9, "g4 g5 g6");
    TidyTable();
    EXPECT_EQ(TableRow(5), ". . . . . . . . g4 g5 g6");
}

TEST_F(TableToolsTest, TidyPutsRunsAtTheirColumnsAndLowSetsAtTheRightEdge)
{
    LayRow(7, 1, "b2 b3 b4");
    LayRow(7, 6, "g5 o5 r5");
    LayRow(6, 1, "b2 b3 b4 b5", 1);
    LayRow(5, 10, "r1 g1 b1 o1");
    LayRow(4, 1, "o11 o12 o13");
    TidyTable();
    // Column 1 stays free because the run begins with 2. Sets end at column 23, so the set of four
    // starts at column 20 and the set of three in row 4 at column 21.
    EXPECT_EQ(TableRow(0), ". b2 b3 b4 b5 . . . . . . . . . . . . . . r1 g1 b1 o1");
    // Two characters for each column: the four marked tiles came from row 6, and their marks came
    // along to columns 2 to 5.
    EXPECT_EQ(MarkRow(0).substr(0, 12), "0 1 1 1 1 0 ");  // each tile keeps its mark
    EXPECT_EQ(TableRow(1), ". b2 b3 b4");
    EXPECT_EQ(TableRow(4), ". . . . . . . . . . o11 o12 o13 . . . . . . . g5 o5 r5");
    EXPECT_EQ(TableRow(7), "");
    EXPECT_TRUE(TableAllValid());
}

TEST_F(TableToolsTest, TidyJoinsARunToTheRunItContinues)
{
    LayRow(3, 2, "g4 g5 g6");
    LayRow(6, 2, "g1 g2 g3");
    TidyTable();
    // Each run goes to its own columns, 1 to 3 and 4 to 6 of the same row, where they touch and
    // read as one run.
    EXPECT_EQ(TableRow(2), "g1 g2 g3 g4 g5 g6");
}

TEST_F(TableToolsTest, TidyPutsHighSetsInTheMiddle)
{
    LayRow(7, 1, "o9 g9 r9");
    LayRow(6, 1, "b12 g12 o12 r12");
    TidyTable();
    // High sets start at column 15, whether they have three tiles or four.
    EXPECT_EQ(TableRow(1), ". . . . . . . . . . . . . . o9 g9 r9");
    EXPECT_EQ(TableRow(4), ". . . . . . . . . . . . . . b12 g12 o12 r12");
}

// A set placed right after the last tile of a run that walked into its column would join it into one
// invalid group: the table stays exactly as it was.
TEST_F(TableToolsTest, TidyThatWouldMergeASetIntoARunLeavesTheTable)
{
    // The black runs fill rows 0 and 1 up to columns 12 and 11, so J b12 b13 finds its own columns
    // 11 to 13 taken in both. The set of 9s belongs in row 1 from column 15, as in the test above.
    LayRow(0, 1, "b1 b2 b3 b4 b5 b6 b7 b8 b9 b10 b11 b12");
    LayRow(2, 1, "b1 b2 b3 b4 b5 b6 b7 b8 b9 b10 b11");
    LayRow(4, 5, "J b12 b13");
    LayRow(6, 5, "g9 o9 r9");
    std::string before = AllRows();
    int beeps = Recorded.beeps;
    TidyTable();
    EXPECT_EQ(AllRows(), before);
    EXPECT_EQ(Recorded.beeps, beeps + 1);
}

TEST_F(TableToolsTest, TidyThatWouldOverlapLeavesTheTable)
{
    // Both black rows fill up to column 10; b2-b4 goes after the first free column, and b3-b12, whose
    // search ends at that same free column, would land on top of it: nothing moves.
    LayRow(3, 1, "b1 b2 b3 b4 b5 b6 b7 b8 b9 b10");
    LayRow(5, 1, "b1 b2 b3 b4 b5 b6 b7 b8 b9 b10");
    LayRow(6, 1, "b3 b4 b5 b6 b7 b8 b9 b10 b11 b12");
    LayRow(7, 2, "b2 b3 b4");
    std::string before = AllRows();
    TidyTable();
    EXPECT_EQ(AllRows(), before);
}

// ---- CancelSelection --------------------------------------------------------------------------------

TEST_F(TableToolsTest, CancelSelectionPutsAPickedRowDown)
{
    LayRack("-b3 -b4 -b5 g9");
    // The minus sign says that a whole row is picked, starting at this cell; the tiles themselves
    // were laid as picked above.
    Selection = -SHOWN_RACK;
    CancelSelection();
    EXPECT_EQ(RackText(), "b3 b4 b5 g9");
    EXPECT_EQ(Selection, 0);
    EXPECT_TRUE(StatusShows(3));
}

// ---- RackClick --------------------------------------------------------------------------------------

TEST_F(TableToolsTest, PressingThePickedTileAgainPutsItDown)
{
    LayRack("b5");
    RackClick(SHOWN_RACK);
    EXPECT_EQ(Selection, SHOWN_RACK);
    EXPECT_EQ(Board[SHOWN_RACK], -Tile("b5"));
    RackClick(SHOWN_RACK);
    EXPECT_EQ(Selection, 0);
    EXPECT_EQ(Board[SHOWN_RACK], Tile("b5"));
}

TEST_F(TableToolsTest, PressOnAnEmptyRackCellWithNothingPickedBeeps)
{
    LayRack("b5");
    int beeps = Recorded.beeps;
    // The only tile lies in the first cell, so this one is empty and there is nothing to pick up.
    RackClick(SHOWN_RACK + 4);
    EXPECT_EQ(Recorded.beeps, beeps + 1);
    EXPECT_EQ(Selection, 0);
}

TEST_F(TableToolsTest, PickedTileMovesToAnEmptyRackCell)
{
    LayRack("b5 g6");
    RackClick(SHOWN_RACK);
    RackClick(SHOWN_RACK + 10);
    EXPECT_EQ(Board[SHOWN_RACK], EMPTY_RACK);
    EXPECT_EQ(Board[SHOWN_RACK + 10], Tile("b5"));
    EXPECT_EQ(Selection, 0);
}

TEST_F(TableToolsTest, PressOnAnOccupiedRackCellKeepsThePick)
{
    LayRack("b5 g6");
    RackClick(SHOWN_RACK);
    // Read after the first press, so that only the refused press is counted.
    int beeps = Recorded.beeps;
    RackClick(SHOWN_RACK + 1);
    EXPECT_EQ(Recorded.beeps, beeps + 1);
    EXPECT_EQ(Selection, SHOWN_RACK);
    EXPECT_EQ(RackText(), "-b5 g6");
}

TEST_F(TableToolsTest, ATileLaidThisTurnGoesBackToTheRack)
{
    // The last argument is the mark: 1 for a tile laid this turn, which may still return to the
    // rack.
    LayRow(2, 4, "r8", 1);
    LayRack("");
    Selection = Cell(2, 4);
    ToggleSelect(Selection);
    RackClick(SHOWN_RACK + 3);
    EXPECT_EQ(Board[SHOWN_RACK + 3], Tile("r8"));
    EXPECT_EQ(Board[Cell(2, 4)], EMPTY_TABLE);
    // The mark has to go with the tile, or the emptied cell would still count as played this turn.
    EXPECT_EQ(PlayMarks[Cell(2, 4)], 0);
}

TEST_F(TableToolsTest, ATableTileOfEarlierTurnsNeverGoesToTheRack)
{
    // Mark 0 makes this a tile of an earlier turn. Unlike a press on an occupied rack cell, this
    // refusal also ends the pick.
    LayRow(2, 4, "r8", 0);
    LayRack("");
    Selection = Cell(2, 4);
    ToggleSelect(Selection);
    int beeps = Recorded.beeps;
    RackClick(SHOWN_RACK + 3);
    EXPECT_EQ(Recorded.beeps, beeps + 1);
    EXPECT_TRUE(StatusShows(5));
    EXPECT_EQ(Board[Cell(2, 4)], Tile("r8"));  // put down where it was
    EXPECT_EQ(RackText(), "");
    EXPECT_EQ(Selection, 0);
}

TEST_F(TableToolsTest, ARowHoldingATableTileIsRefusedForTheRack)
{
    LayRow(3, 1, "-g3 -g4 -g5", 1);
    // Only the middle tile loses its mark; one tile of an earlier turn is enough to refuse the
    // whole row.
    PlayMarks[Cell(3, 2)] = 0;
    LayRack("");
    Selection = -Cell(3, 1);
    int beeps = Recorded.beeps;
    RackClick(SHOWN_RACK);
    EXPECT_EQ(Recorded.beeps, beeps + 1);
    EXPECT_TRUE(StatusShows(4));
    EXPECT_EQ(TableRow(3), "g3 g4 g5");
    EXPECT_EQ(Selection, 0);
}

TEST_F(TableToolsTest, APickedRowMovesAlongTheRack)
{
    // Moved by one, the row needs offsets 1 to 3. The first two are its own cells and only offset
    // 3 must be empty, so the row must not be blocked by itself.
    LayRack("-b3 -b4 -b5 . g9");
    Selection = -SHOWN_RACK;
    RackClick(SHOWN_RACK + 1);  // one cell to the right, over its own cells
    EXPECT_EQ(RackText(), "b3 b4 b5 g9");
    EXPECT_EQ(Board[SHOWN_RACK], EMPTY_RACK);
    EXPECT_EQ(Board[SHOWN_RACK + 1], Tile("b3"));
    EXPECT_EQ(Selection, 0);
}

TEST_F(TableToolsTest, APickedRowThatWouldCoverATileKeepsThePick)
{
    LayRack("-b3 -b4 -b5 . . g9");
    Selection = -SHOWN_RACK;
    int beeps = Recorded.beeps;
    // Three tiles from offset 4 would need offsets 4 to 6, and g9 lies at 5.
    RackClick(SHOWN_RACK + 4);
    EXPECT_EQ(Recorded.beeps, beeps + 1);
    EXPECT_EQ(Selection, -SHOWN_RACK);
    EXPECT_EQ(RackText(), "-b3 -b4 -b5 g9");
}
