// selection_drop_test.cpp — presses on table cells: picking table tiles, dropping a tile or a row, joins.
#include "board_fixture.h"
#include "input/selection_drop.h"
#include "model/board_writer.h"
#include "model/game_state.h"
#include "mouse_script.h"
#include "platform/headless/headless.h"
#include "storage/fatal_stop.h"
#include "turns/table_tools.h"
#include "view/layout.h"
#include "view/selection.h"

#include <gtest/gtest.h>
#include <string.h>
#include <string>

// Drives the table through scripted presses and checks the board, the play marks, the selection
// and the beeps afterwards. A test lays tiles, picks some with RackClick or TableClick, and drops
// them with a further TableClick. Selection carries the state between the presses: 0 for nothing,
// a cell for one tile, and the negated leftmost cell for a row, while picked table tiles stand
// negated on the board. A refused drop beeps and leaves the selection as it was, and comparing
// AllRows before and after shows that neither table nor rack changed.
static std::string AllRows()
{
    std::string text;
    for (int row = 0; row < TABLE_ROWS; row++) text += TableRow(row) + "\n";
    return text + RackText();
}

class SelectionDropTest : public ::testing::Test {
protected:
    // Tests begin with a player who has already opened. Those about the opening set
    // CurrentHasOpened back to 0 themselves.
    void SetUp() override
    {
        NewFixture();
        LoadLayout();
        GameState = GAME_STARTED;
        CurrentHasOpened = 1;
    }

    // Picks the rack tiles from `cell` on, as many as make a group (with Ctrl), as a press would.
    static void PickRackRow(int cell)
    {
        // CtrlHeld is global, so it is cleared after the pick; otherwise the press that drops the
        // row would count as a Ctrl press too.
        CtrlHeld = 1;
        RackClick(cell);
        CtrlHeld = 0;
    }
};

// ---- Picking up ---------------------------------------------------------------------------------------

TEST_F(SelectionDropTest, PressOnAnEmptyCellWithNothingPickedDoesNothing)
{
    int beeps = Recorded.beeps;
    TableClick(Cell(3, 3));
    EXPECT_EQ(Selection, 0);
    EXPECT_EQ(Recorded.beeps, beeps);
}

TEST_F(SelectionDropTest, BeforeTheOpeningOnlyTilesOfThisTurnCanBePicked)
{
    CurrentHasOpened = 0;
    // The last argument is the play mark: 0 here for tiles of earlier turns, 1 on row 3 for tiles
    // laid this turn.
    LayRow(1, 1, "g2 g3 g4", 0);
    LayRow(3, 1, "r7 r8 r9", 1);
    int beeps = Recorded.beeps;
    TableClick(Cell(1, 2));
    EXPECT_EQ(Recorded.beeps, beeps + 1);
    EXPECT_TRUE(StatusShows(13));
    EXPECT_EQ(Selection, 0);
    TableClick(Cell(3, 2));
    EXPECT_EQ(Selection, Cell(3, 2));
    // A picked tile stays in its cell with its sign turned, until it is dropped or put back.
    EXPECT_EQ(Board[Cell(3, 2)], -Tile("r8"));
}

TEST_F(SelectionDropTest, CtrlPicksTheRowRightwardAndCtrlShiftLeftward)
{
    // Columns count from 1, so the run fills columns 3 to 6 and the presses on column 4 hit b6.
    LayRow(2, 3, "b5 b6 b7 b8");
    CtrlHeld = 1;
    TableClick(Cell(2, 4));
    EXPECT_EQ(Selection, -Cell(2, 4));
    EXPECT_EQ(TableRow(2), ". . b5 -b6 -b7 -b8");
    CancelSelection();
    ShiftHeld = 1;
    TableClick(Cell(2, 4));
    // The press was on column 4, but the selection names the leftmost picked cell, column 3.
    EXPECT_EQ(Selection, -Cell(2, 3));
    EXPECT_EQ(TableRow(2), ". . -b5 -b6 b7 b8");
}

// ---- One tile -------------------------------------------------------------------------------------------

struct SingleCase { const char *row; const char *expected; int beeps; };

// Does not derive from SelectionDropTest, so the test body has to set up the board itself.
class SingleDrop : public ::testing::TestWithParam<SingleCase> {};

TEST_P(SingleDrop, LandsOnlyWhereTheRowStaysAGroup)
{
    NewFixture();
    LoadLayout();
    const SingleCase &c = GetParam();
    LayRow(4, 1, c.row, 1);
    LayRack("r6");
    RackClick(SHOWN_RACK);
    int beeps = Recorded.beeps;
    TableClick(Cell(4, 2));
    EXPECT_EQ(TableRow(4), c.expected);
    EXPECT_EQ(Recorded.beeps, beeps + c.beeps);
    // A refused tile stays picked in the rack, ready for another try.
    EXPECT_EQ(Selection, c.beeps ? SHOWN_RACK : 0);
}

// The r6 goes between the two tiles of each row. It completes the run 5-6-7 and the set of three
// colours; with r5 and r8 a number is missing, and beside another r6 the tiles form neither a run
// nor a set.
INSTANTIATE_TEST_SUITE_P(Neighbours, SingleDrop, ::testing::Values(
    SingleCase{"r5 . r7", "r5 r6 r7", 0},
    SingleCase{"r5 . r8", "r5 . r8", 1},
    SingleCase{"g6 . o6", "g6 r6 o6", 0},
    SingleCase{"r6 . r7", "r6 . r7", 1}));

TEST_F(SelectionDropTest, SingleTileFromTheRackGetsTheMarkOfThisTurn)
{
    CurrentHasOpened = 0;
    LayRack("r6");
    RackClick(SHOWN_RACK);
    TableClick(Cell(5, 9));
    // The tile is positive again once dropped, and its mark of 1 tells it from the tiles of
    // earlier turns.
    EXPECT_EQ(Board[Cell(5, 9)], Tile("r6"));
    EXPECT_EQ(PlayMarks[Cell(5, 9)], 1);
    EXPECT_EQ(RackText(), "");
    EXPECT_TRUE(StatusShows(3));
}

TEST_F(SelectionDropTest, SingleTileDroppedOnItsOwnCellIsPutDown)
{
    LayRow(4, 4, "g9", 1);
    TableClick(Cell(4, 4));
    ASSERT_EQ(Selection, Cell(4, 4));
    // The second press finds the tile's own cell, which counts as putting it back and not as a
    // join with itself.
    TableClick(Cell(4, 4));
    EXPECT_EQ(Selection, 0);
    EXPECT_EQ(Board[Cell(4, 4)], Tile("g9"));
}

TEST_F(SelectionDropTest, TableTileMovedOnTheTableKeepsItsMark)
{
    LayRow(4, 4, "g9", -1);
    TableClick(Cell(4, 4));
    TableClick(Cell(6, 10));
    EXPECT_EQ(Board[Cell(6, 10)], Tile("g9"));
    // Only a tile from the rack gets the mark 1. One that was already on the table takes its old
    // mark along, and the cell it left is reset to 0.
    EXPECT_EQ(PlayMarks[Cell(6, 10)], -1);
    EXPECT_EQ(Board[Cell(4, 4)], EMPTY_TABLE);
    EXPECT_EQ(PlayMarks[Cell(4, 4)], 0);
}

TEST_F(SelectionDropTest, BeforeTheOpeningATileCannotJoinAGroupOfEarlierTurns)
{
    CurrentHasOpened = 0;
    // With r6 the row would be a good run, r3 to r6, so what is tested is the bar against touching
    // marks of 0 before opening.
    LayRow(4, 1, "r3 r4 r5", 0);
    LayRack("r6");
    RackClick(SHOWN_RACK);
    int beeps = Recorded.beeps;
    TableClick(Cell(4, 3));
    EXPECT_EQ(Recorded.beeps, beeps + 1);
    EXPECT_EQ(TableRow(4), "r3 r4 r5");
    EXPECT_EQ(Selection, SHOWN_RACK);
}

TEST_F(SelectionDropTest, SingleTileDroppedOnAGroupJoinsIt)
{
    LayRow(4, 5, "r3 r4 r5", 0);
    LayRack("r6");
    RackClick(SHOWN_RACK);
    // Column 6 holds r4, in the middle of the run. The press only points out the group; the tile
    // goes to the end where it fits, column 8.
    TableClick(Cell(4, 6));
    EXPECT_EQ(TableRow(4), ". . . . r3 r4 r5 r6");
    EXPECT_EQ(MarkRow(4), "0 0 0 0 0 0 0 1");
    EXPECT_EQ(Selection, 0);
}

// Every row full but for single free cells between its groups.
static void FillTheTable()
{
    // The groups and gaps fill columns 1 to 23, with single free cells at columns 5, 10, 15 and
    // 20, so no two free cells lie side by side.
    for (int row = 0; row < TABLE_ROWS; row++)
        LayRow(row, 1, "g1 g2 g3 g4 . o1 o2 o3 o4 . r1 r2 r3 r4 . b10 b11 b12 b13 . g10 g11 g12", 0);
}

// With no room for the group and its new tile anywhere, the drop is refused with the number of cells
// that were needed; the game goes on and nothing moves.
TEST_F(SelectionDropTest, SingleTileDropOnACrowdedTableIsRefusedNotTheGameEnded)
{
    FillTheTable();
    // Column 4 is the only free cell after b6, and r9 stands right behind it: b7 there would touch
    // the next group.
    LayRow(2, 1, "b4 b5 b6 . r9 r10 r11 . o1 o2 o3 o4 . r1 r2 r3 r4 . b10 b11 b12 b13 .", 0);
    LayRack("b7");
    RackClick(SHOWN_RACK);
    std::string before = AllRows();
    int boxes = Recorded.boxes, beeps = Recorded.beeps;
    TableClick(Cell(2, 3));
    EXPECT_EQ(FatalExit, 0);
    EXPECT_GT(Recorded.beeps, beeps);
    EXPECT_EQ(Recorded.boxes, boxes + 1);
    // Six cells are the four tiles b4 to b7 and a free cell at each end.
    EXPECT_NE(strstr(Recorded.lastBoxText, "minst 6 tomma"), nullptr) << Recorded.lastBoxText;
    EXPECT_EQ(AllRows(), before);
    EXPECT_EQ(Selection, SHOWN_RACK);
}

// ---- A row ----------------------------------------------------------------------------------------------

TEST_F(SelectionDropTest, RowDroppedOnEmptyCellsLandsWithTheMarkOfThisTurn)
{
    LayRack("o2 o3 o4");
    PickRackRow(SHOWN_RACK);
    // The pressed cell takes the row's first tile, and the rest follow to the right, here in
    // columns 6 to 8.
    TableClick(Cell(3, 6));
    EXPECT_EQ(TableRow(3), ". . . . . o2 o3 o4");
    EXPECT_EQ(MarkRow(3), "0 0 0 0 0 1 1 1");
    EXPECT_EQ(RackText(), "");
    EXPECT_EQ(Selection, 0);
}

TEST_F(SelectionDropTest, RowReachingTheRowEndCellIsRefused)
{
    LayRack("o2 o3 o4");
    PickRackRow(SHOWN_RACK);
    int beeps = Recorded.beeps;
    // Three tiles from column 22 would take columns 22, 23 and 24, and column 24 is the row's end
    // cell, which takes no tile.
    TableClick(Cell(7, 22));  // its last tile would be cell 192
    EXPECT_EQ(Recorded.beeps, beeps + 1);
    TableClick(Cell(2, 22));  // across row 2's end
    EXPECT_EQ(Recorded.beeps, beeps + 2);
    EXPECT_EQ(TableRow(7), "");
    EXPECT_EQ(TableRow(2), "");
    EXPECT_EQ(Selection, -SHOWN_RACK);
}

TEST_F(SelectionDropTest, RowDroppedAfterARunSlidesIntoTheFreeCellsBesideIt)
{
    LayRow(3, 3, "b3 b4 b5", 0);
    LayRack("b6 b7");
    PickRackRow(SHOWN_RACK);
    // The run ends in column 5, so b6 and b7 go to columns 6 and 7. The old tiles keep the mark 0
    // and only the new ones get 1.
    TableClick(Cell(3, 5));  // on the run's last tile
    EXPECT_EQ(TableRow(3), ". . b3 b4 b5 b6 b7");
    EXPECT_EQ(MarkRow(3), "0 0 0 0 0 1 1");
}

TEST_F(SelectionDropTest, RowDroppedBeforeARunGoesInFrontOfIt)
{
    LayRow(3, 5, "b3 b4 b5", 0);
    LayRack("b1 b2");
    PickRackRow(SHOWN_RACK);
    // Pressing the run's first tile still works, as b1 and b2 fit only in front: columns 3 and 4
    // are free for them.
    TableClick(Cell(3, 5));
    EXPECT_EQ(TableRow(3), ". . b1 b2 b3 b4 b5");
}

TEST_F(SelectionDropTest, JoinedRunWithoutRoomBesideItMovesToFreeCells)
{
    // Between b5 and g9 only column 6 is free, one cell for two tiles, so the joined run cannot
    // stay where it is.
    LayRow(3, 3, "b3 b4 b5 . g9 g10 g11", 0);
    LayRack("b6 b7");
    PickRackRow(SHOWN_RACK);
    TableClick(Cell(3, 5));
    // FindRoomForSelection(b3, 7): the black home row from column 3.
    EXPECT_EQ(TableRow(0), ". . b3 b4 b5 b6 b7");
    // The whole run moved, yet each tile kept its own mark: 0 for the three old ones, 1 for the
    // two from the rack.
    EXPECT_EQ(MarkRow(0), "0 0 0 0 0 1 1");
    EXPECT_EQ(TableRow(3), ". . . . . . g9 g10 g11");
    EXPECT_EQ(RackText(), "");
    EXPECT_EQ(Selection, 0);
}

TEST_F(SelectionDropTest, JoinedSetWithoutRoomBesideItGoesToASetsPlace)
{
    LayRow(0, 4, "b4 b5 b6", 0);  // a run's place for the black 7 would join this run
    // Column 5 is free but r3 stands in column 6, so the two new sevens do not fit beside b7 and
    // g7.
    LayRow(3, 3, "b7 g7 . r3 r4 r5", 0);
    LayRack("o7 r7");
    PickRackRow(SHOWN_RACK);
    TableClick(Cell(3, 5));
    EXPECT_EQ(TableRow(0), ". . . b4 b5 b6");
    // Searches the groups by content, so the test does not fix which cells the set moves to.
    EXPECT_NE(TableGroups().find("b7 g7 o7 r7"), std::string::npos) << TableGroups();
    EXPECT_EQ(RackText(), "");
}

TEST_F(SelectionDropTest, RowThatMakesNoGroupWithItsNeighbourIsRefused)
{
    LayRow(3, 3, "b3 b4 b5", 0);
    LayRack("g6 g7");
    PickRackRow(SHOWN_RACK);
    // Taken after the pick, so a difference could come only from the drop.
    std::string before = AllRows();
    int beeps = Recorded.beeps;
    TableClick(Cell(3, 5));
    EXPECT_EQ(Recorded.beeps, beeps + 1);
    EXPECT_EQ(AllRows(), before);
    EXPECT_EQ(Selection, -SHOWN_RACK);
}

// Every row of the table crowded with groups of four and single free cells between them.
static void CrowdTheTable()
{
    // Columns 1 to 5 are left alone and the groups fill the rest up to column 23, so no row gets
    // more than five free cells in a line.
    for (int row = 0; row < TABLE_ROWS; row++)
        LayRow(row, 6, "g1 g2 g3 g4 . o1 o2 o3 o4 . r1 r2 r3 r4 . b10 b11 b12", 0);
}

TEST_F(SelectionDropTest, JoinedGroupWithNoRoomAnywhereNamesTheCellsNeeded)
{
    CrowdTheTable();
    // Leaves columns 4 and 5 free. They could hold b6 and b7, but b7 would then touch g1 in column
    // 6.
    LayRow(2, 1, "b3 b4 b5", 0);
    LayRack("b6 b7");
    PickRackRow(SHOWN_RACK);
    std::string before = AllRows();
    int boxes = Recorded.boxes, beeps = Recorded.beeps;
    TableClick(Cell(2, 3));
    EXPECT_GT(Recorded.beeps, beeps);
    EXPECT_EQ(Recorded.boxes, boxes + 1);
    // Seven cells are the five tiles b3 to b7 and a free cell at each end.
    EXPECT_NE(strstr(Recorded.lastBoxText, "minst 7 tomma"), nullptr) << Recorded.lastBoxText;
    EXPECT_EQ(AllRows(), before);
    EXPECT_EQ(Selection, -SHOWN_RACK);
}

TEST_F(SelectionDropTest, RowMovedOnTheTableKeepsEachTilesMark)
{
    LayRow(1, 2, "g4 g5 g6", 0);
    // Gives the three tiles the different marks 0, 1 and -1, so that a drop writing one mark for
    // the whole row would be noticed.
    PlayMarks[Cell(1, 3)] = 1;
    PlayMarks[Cell(1, 4)] = -1;
    CtrlHeld = 1;
    TableClick(Cell(1, 2));
    CtrlHeld = 0;
    TableClick(Cell(5, 12));
    EXPECT_EQ(TableRow(5), ". . . . . . . . . . . g4 g5 g6");
    EXPECT_EQ(MarkRow(5), "0 0 0 0 0 0 0 0 0 0 0 0 1 -1");
    EXPECT_EQ(TableRow(1), "");
}

// Tiles the other seats laid, picked and put down elsewhere by a player who has not opened, stay theirs:
// they count nothing towards the player's opening.
TEST_F(SelectionDropTest, OtherSeatsTilesMovedBeforeTheOpeningDoNotOpen)
{
    CurrentHasOpened = 0;
    HasOpened[0] = 0;
    // These tiles are worth 10 + 11 + 12 = 33, more than the thirty an opening needs, so only
    // their mark of -1 keeps them from opening.
    LayRow(3, 1, "b10 b11 b12", -1);
    CtrlHeld = 1;
    TableClick(Cell(3, 1));
    CtrlHeld = 0;
    ASSERT_EQ(Selection, -Cell(3, 1));
    TableClick(Cell(5, 10));
    EXPECT_EQ(TableRow(5), ". . . . . . . . . b10 b11 b12");
    EXPECT_EQ(MarkRow(5), "0 0 0 0 0 0 0 0 0 -1 -1 -1");
    EXPECT_EQ(CurrentHasOpened, 0);
    EXPECT_EQ(HasOpened[0], 0);
}

TEST_F(SelectionDropTest, RackRowWorthThirtyOpens)
{
    CurrentHasOpened = 0;
    HasOpened[0] = 0;
    // Worth 9 + 10 + 11 = 30, exactly enough: the limit itself counts as an opening.
    LayRack("b9 b10 b11");
    PickRackRow(SHOWN_RACK);
    TableClick(Cell(0, 9));
    EXPECT_EQ(CurrentHasOpened, 1);
    EXPECT_EQ(HasOpened[0], 1);
    EXPECT_EQ(MarkRow(0), "0 0 0 0 0 0 0 0 0 0 0");  // the opening makes the tiles the table's
}

// ---- Shared operations ----------------------------------------------------------------------------------

TEST_F(SelectionDropTest, DropFitsJudgesTheRowAroundTheCell)
{
    LayRow(0, 1, "b1 b2 . b4 b5");
    // The result is the length of the group that would arise: b3 closes the gap and makes b1 to
    // b5, five tiles. A result below 1 means that the tile does not fit.
    EXPECT_EQ(DropFits(Cell(0, 3), Tile("b3")), 5);
    EXPECT_LT(DropFits(Cell(0, 3), Tile("g3")), 1);
    WriteBoardCell(Cell(0, 5), -Board[Cell(0, 5)]);  // a picked cell ends the row
    // With b5 picked, the row ends at b4, and b1 to b4 gives 4.
    EXPECT_EQ(DropFits(Cell(0, 3), Tile("b3")), 4);
}

TEST_F(SelectionDropTest, FindRoomForSelectionFallsBackToAnyStretchAndGivesUpOnAFullTable)
{
    // The 8 counts cells, not tiles: a group of six with a free cell at each end. The home place
    // of green 3 is row 2, column 3.
    EXPECT_EQ(FindRoomForSelection(Tile("g3"), 8, 0), Cell(2, 3));
    for (int row = 0; row < TABLE_ROWS; row++) LayRow(row, 5, "r1");  // every home place is blocked
    // The r1 in column 5 leaves the cells from column 6 on free. The first of them stays empty as
    // a gap, so the group starts in column 7.
    EXPECT_EQ(FindRoomForSelection(Tile("g3"), 8, 0), Cell(0, 7));
    CrowdTheTable();
    // At most five free cells lie together now, fewer than the eight asked for, and 0 stands for
    // no room.
    EXPECT_EQ(FindRoomForSelection(Tile("g3"), 8, 0), 0);
}
