// pointer_test.cpp — presses, drags, drops, double clicks, the right button and the board buttons, played
// at pixel positions through the main window's message procedure.
#include "board_fixture.h"
#include "ids/ids.h"
#include "input/pointer.h"
#include "model/board_writer.h"
#include "model/game_state.h"
#include "model/invariants.h"
#include "model/tile_pool.h"
#include "mouse_script.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "shell/main_window.h"
#include "turns/game_phase.h"
#include "view/draw.h"
#include "view/layout.h"
#include "view/selection.h"

#include <gtest/gtest.h>
#include <string>

// Plays mouse input against the game board and reads the outcome from the shared board cells, play
// marks, selection, status line and the calls recorded by the test platform. NewMouseFixture
// resets that shared state, so it runs before a test lays tiles: through SetUp for the TEST_F
// cases, as the first statement of the parameterized ones. A typical test then lays a rack or a
// table row, plays the mouse, and compares the board as text or cell values. The hit tests and the
// cursor test call their functions directly, without a message. The helper below counts tiles on
// the row-end cells (24, 48 and so on), which automatic placing must leave empty.
static int TilesOnSeparators()
{
    int n = 0;
    for (int cell = TABLE_COLUMNS; cell <= TABLE_CELLS; cell += TABLE_COLUMNS)
        if (Board[cell] != EMPTY_TABLE) n++;
    return n;
}

class PointerTest : public ::testing::Test {
protected:
    // GoogleTest runs this before each TEST_F body. The parameterized classes do not derive from
    // PointerTest, so their bodies have to call NewMouseFixture themselves.
    void SetUp() override { NewMouseFixture(); }
};

// ---- Hit tests --------------------------------------------------------------------------------------

struct HitCase { int x, y, cell; const char *what; };

// In a HitCase, cell 0 means that the point belongs to no cell, which is possible because board
// cells are numbered from 1.
class PressHit : public ::testing::TestWithParam<HitCase> {};

TEST_P(PressHit, FindsTheCellUnderThePress)
{
    NewMouseFixture();
    const HitCase &c = GetParam();
    EXPECT_EQ(PressedCell(Point{c.x, c.y}), c.cell) << c.what;
}

// The cases come in pairs on either side of an edge: x 164 is still cell 5 and x 165 is already
// cell 6, since a table cell owns the gap to its left. Rack cells own no gap, so x 46 misses and x
// 47 hits the second one. Row 2 begins with cell 25 because a row is 24 cells long.
INSTANTIATE_TEST_SUITE_P(SmallLayout, PressHit, ::testing::Values(
    HitCase{3, 2, 1, "above and left of the table belongs to cell 1"},
    HitCase{164, 20, 5, "the right edge of cell 5"},
    HitCase{165, 20, 6, "one pixel right of cell 5"},
    HitCase{37, 20, 2, "the gap left of a table cell belongs to it"},
    HitCase{745, 20, 0, "the gap before the row-end cell"},
    HitCase{760, 20, 0, "the row-end cell itself"},
    HitCase{20, 43, 1, "the bottom edge of row 1"},
    HitCase{20, 44, 25, "the top of row 2"},
    HitCase{20, 354, SHOWN_RACK, "the top edge of the first rack cell"},
    HitCase{20, 353, 0, "just above the rack"},
    HitCase{14, 370, 0, "just left of the first rack cell"},
    HitCase{46, 370, 0, "the gap between two rack cells"},
    HitCase{47, 370, SHOWN_RACK + 1, "the left edge of the second rack cell"},
    HitCase{20, 393, 0, "between two shelves"},
    HitCase{700, 480, 0, "right of the last shelf"}));

class DropHit : public ::testing::TestWithParam<HitCase> {};

// A drop is judged differently from a press at the same point. At (20, 44) a press finds cell 25,
// but a drop still counts for cell 1 in the row above; at (271, 370) the drop stays with cell 200
// although cell 201 starts there.
TEST_P(DropHit, AllowsTheDropTolerances)
{
    NewMouseFixture();
    const HitCase &c = GetParam();
    EXPECT_EQ(DropTarget(Point{c.x, c.y}), c.cell) << c.what;
}

// Rack cell 200 spans x 239..269 and y 354..392; cell 201 starts at x 271.
INSTANTIATE_TEST_SUITE_P(SmallLayout, DropHit, ::testing::Values(
    HitCase{271, 370, 200, "2 pixels right of a rack cell"},
    HitCase{272, 370, 201, "3 pixels right of a rack cell"},
    HitCase{13, 370, SHOWN_RACK, "2 pixels left of a shelf's first cell"},
    HitCase{12, 370, 0, "3 pixels left of a shelf's first cell"},
    HitCase{250, 352, 200, "2 pixels above the shelf"},
    HitCase{250, 351, 0, "3 pixels above the shelf"},
    HitCase{20, 44, 1, "1 pixel below a table row"},
    HitCase{20, 45, 25, "2 pixels below a table row"},
    HitCase{760, 20, 0, "a row-end cell"}));

// Both points are misses in the PressHit cases: the gap before the row-end cell and the row-end
// cell itself. Each click must beep once, hence the count of two over the starting value.
TEST_F(PointerTest, PressOffEveryCellAndButtonBeeps)
{
    LayRack("b5");
    int beeps = Recorded.beeps;
    Click(745, 20);
    Click(760, 20);
    EXPECT_EQ(Recorded.beeps, beeps + 2);
    EXPECT_EQ(Selection, 0);
    EXPECT_EQ(RackText(), "b5");
}

// ---- Picking, dragging, dropping --------------------------------------------------------------------

struct ShortDragCase { int dx, dy; int drawn; int stillPicked; };

class ShortDrag : public ::testing::TestWithParam<ShortDragCase> {};

// Up to 6 pixels the press stays a click (the tile stays picked); from 7 on the image is drawn and the
// release drops the tile back on its own cell, which puts it down.
TEST_P(ShortDrag, MovesTheImageOnlyPastSixPixels)
{
    NewMouseFixture();
    const ShortDragCase &c = GetParam();
    LayRack("b5 g7");
    Point p = CellCentre(SHOWN_RACK);
    Drag(p.x, p.y, p.x + c.dx, p.y + c.dy);
    // A recorded save is the sign that the dragged image was drawn, because the board under it has
    // to be kept first.
    EXPECT_EQ(Recorded.saves > 0, c.drawn != 0);
    EXPECT_EQ(Selection, c.stillPicked ? SHOWN_RACK : 0);
    // A picked tile stays in its cell with its value negated. Putting it down makes the value
    // positive again, so the sign of the cell and Selection have to agree.
    EXPECT_EQ(Board[SHOWN_RACK], c.stillPicked ? -Tile("b5") : Tile("b5"));
}

// The distance is the sum of both offsets, not the longer one: 3 + 3 = 6 is still a click, while 4
// + 3 = 7 is a drag although neither offset passes 6. Negative offsets count by their size.
INSTANTIATE_TEST_SUITE_P(Offsets, ShortDrag, ::testing::Values(
    ShortDragCase{3, 3, 0, 1}, ShortDragCase{6, 0, 0, 1}, ShortDragCase{0, -6, 0, 1},
    ShortDragCase{4, 3, 1, 0}, ShortDragCase{-7, 0, 1, 0}));

// A press that picks nothing still drags: past 6 pixels the (empty) image is drawn and the release is a
// press on the cell under it, which picks the tile there. Under 7 pixels nothing is drawn or dropped.
struct EmptyDragCase { const char *what; int from, to; int dx; int drawn; int picked; };

class DragWithNothingPicked : public ::testing::TestWithParam<EmptyDragCase> {};

TEST_P(DragWithNothingPicked, DropsLikeASecondPress)
{
    NewMouseFixture();
    const EmptyDragCase &c = GetParam();
    // Set here as in the other tests that pick up tiles already lying on the table; the second
    // case picks g4 from there.
    CurrentHasOpened = 1;
    LayRack("b5");
    LayRow(2, 5, "g4 g5 g6");
    Point from = CellCentre(c.from), to = CellCentre(c.to);
    // A dx other than 0 replaces the target: the release is then dx pixels to the right at the
    // same height, and c.to plays no part. With dx 0 the release is at the centre of c.to.
    Drag(from.x, from.y, c.dx ? from.x + c.dx : to.x, c.dx ? from.y : to.y);
    EXPECT_EQ(Recorded.saves > 0, c.drawn != 0) << c.what;
    EXPECT_EQ(Selection, c.picked) << c.what;
    if (c.picked) {
        EXPECT_LT(Board[c.picked], 0) << c.what;
    }
    // The count includes a picked tile, so it stays 1 even in the case where b5 is negated.
    EXPECT_EQ(CountRackTiles(SHOWN_RACK), 1) << c.what;
    // The row text puts a minus before a picked tile and a dot for each empty cell up to the last
    // tile. Here g4 in column 5 follows four dots.
    EXPECT_EQ(TableRow(2), c.picked == Cell(2, 5) ? ". . . . -g4 g5 g6" : ". . . . g4 g5 g6") << c.what;
}

INSTANTIATE_TEST_SUITE_P(Drags, DragWithNothingPicked, ::testing::Values(
    EmptyDragCase{"from an empty rack cell onto a rack tile", SHOWN_RACK + 3, SHOWN_RACK, 0, 1, SHOWN_RACK},
    EmptyDragCase{"from an empty table cell onto a table tile", Cell(5, 2), Cell(2, 5), 0, 1, Cell(2, 5)},
    EmptyDragCase{"from an empty cell onto an empty cell", Cell(5, 2), SHOWN_RACK + 9, 0, 1, 0},
    EmptyDragCase{"six pixels from an empty cell", SHOWN_RACK + 1, SHOWN_RACK + 1, 6, 0, 0}));

struct BesideCase { int dx; int cell; };

class DropBesideRackCell : public ::testing::TestWithParam<BesideCase> {};

TEST_P(DropBesideRackCell, LandsOnTheCellWithinTwoPixels)
{
    NewMouseFixture();
    LayRack("b5");
    Point from = CellCentre(SHOWN_RACK);
    // The right edge of cell 200 is x 269, so the two cases release at 271 and 272. The first
    // still goes to cell 200, the second to 201, the same limit that DropHit checks without a
    // drag.
    Drag(from.x, from.y, CellRect[200].right + GetParam().dx, CellCentre(200).y);
    EXPECT_EQ(Board[GetParam().cell], Tile("b5"));
    EXPECT_EQ(Board[SHOWN_RACK], EMPTY_RACK);
    EXPECT_EQ(Selection, 0);
    EXPECT_EQ(Recorded.restores > 0, true);  // the board under the image was put back
}

INSTANTIATE_TEST_SUITE_P(Pixels, DropBesideRackCell, ::testing::Values(BesideCase{2, 200}, BesideCase{3, 201}));

// The marks of r5 and r6 come from the last argument of LayRow. The third mark is the one the drop
// itself has to set.
TEST_F(PointerTest, DragFromRackToTableLaysTheTileWithItsMark)
{
    LayRow(0, 1, "r5 r6", 1);
    LayRack("g1 r7");
    DragCell(SHOWN_RACK + 1, Cell(0, 3));
    EXPECT_EQ(TableRow(0), "r5 r6 r7");
    EXPECT_EQ(MarkRow(0), "1 1 1");
    EXPECT_EQ(RackText(), "g1");
    EXPECT_EQ(Selection, 0);
}

// r9 fits neither a run nor a set with b1 b2 b3. The refusal must leave the tile negated in the
// rack and Selection on it, so that the player can try another cell.
TEST_F(PointerTest, RefusedDropBeepsAndKeepsThePick)
{
    LayRow(0, 1, "b1 b2 b3", 1);
    LayRack("r9");
    int beeps = Recorded.beeps;
    DragCell(SHOWN_RACK, Cell(0, 4));
    EXPECT_EQ(Recorded.beeps, beeps + 1);
    EXPECT_EQ(TableRow(0), "b1 b2 b3");
    EXPECT_EQ(Selection, SHOWN_RACK);
    EXPECT_EQ(Board[SHOWN_RACK], -Tile("r9"));
    EXPECT_TRUE(StatusShows(50));  // the reason stays on the status line while the pick waits
}

// The release is in the gap before a row-end cell, where DropTarget finds nothing. The board under
// the image is restored all the same, while the pick survives.
TEST_F(PointerTest, DropOffEveryCellBeepsAndKeepsThePick)
{
    LayRack("r9");
    int beeps = Recorded.beeps;
    Point from = CellCentre(SHOWN_RACK);
    Drag(from.x, from.y, 745, 20);
    EXPECT_EQ(Recorded.beeps, beeps + 1);
    EXPECT_EQ(Selection, SHOWN_RACK);
    EXPECT_EQ(Recorded.restores > 0, true);
}

TEST_F(PointerTest, SecondPressPutsThePickDown)
{
    LayRack("b5");
    ClickCell(SHOWN_RACK);
    EXPECT_EQ(Selection, SHOWN_RACK);
    EXPECT_EQ(Recorded.cursor, CURSOR_SQUARE);
    // Moves the clock on, so that the next press is not taken together with the first click as a
    // double click.
    HeadlessAdvance(1000);
    ClickCell(Cell(3, 10));
    EXPECT_EQ(Board[Cell(3, 10)], Tile("b5"));
    EXPECT_EQ(PlayMarks[Cell(3, 10)], 1);
    EXPECT_EQ(Selection, 0);
    EXPECT_EQ(GroupCursor, Cell(3, 10));  // the group just touched is the one to extend next
}

// ---- Ctrl rows --------------------------------------------------------------------------------------

struct RowCase { const char *rack; int pressed; int flags; int selection; const char *picked; };

class CtrlRow : public ::testing::TestWithParam<RowCase> {};

// Lists the numbers of the negated cells in rising order, table cells first and rack cells after
// them, with single spaces between. It reads the board itself, so a highlight left outside the
// selection shows up as well.
static std::string PickedTiles()
{
    std::string text;
    for (int cell = 1; cell < RACK_END; cell++)
        if (Board[cell] < 0) text += (text.empty() ? "" : " ") + std::to_string(cell);
    return text;
}

TEST_P(CtrlRow, PicksTheValidPartOfTheRow)
{
    NewMouseFixture();
    const RowCase &c = GetParam();
    LayRack(c.rack);
    ClickCell(c.pressed, c.flags);
    // The sign of Selection tells a row from a single tile: -193 is a picked row whose first cell
    // is 193, while 193 is one tile.
    EXPECT_EQ(Selection, c.selection);
    EXPECT_EQ(PickedTiles(), c.picked);
}

// Ctrl takes the row from the pressed cell to the right, so a press on 194 leaves b3 out. Ctrl
// with Shift takes it to the left: pressing b5 at 196 picks 194 to 196 and Selection becomes -194,
// the leftmost cell, not the pressed one.
INSTANTIATE_TEST_SUITE_P(Rack, CtrlRow, ::testing::Values(
    RowCase{"b3 b4 b5 g9", 193, MOUSE_CTRL, -193, "193 194 195"},
    RowCase{"b3 b4 b5 g9", 194, MOUSE_CTRL, -194, "194 195"},
    RowCase{"b3 g9 b5", 193, MOUSE_CTRL, 193, "193"},          // one tile alone is a single pick
    RowCase{"g9 b3 b4 b5", 196, MOUSE_CTRL | MOUSE_SHIFT, -194, "194 195 196"},
    RowCase{"b7 g7 o7 r7", 196, MOUSE_CTRL | MOUSE_SHIFT, -193, "193 194 195 196"},
    RowCase{"b3 b4 b5", 194, MOUSE_SHIFT, 194, "194"}));     // Shift without Ctrl picks one tile

// A plain Ctrl drop puts the first tile of the row on the target and the others to its right, so a
// drop on column 4 fills columns 4 to 6. Each of the three cells gets its mark.
TEST_F(PointerTest, CtrlDragPutsARowOnTheTable)
{
    LayRack("b2 b3 b4");
    DragCell(SHOWN_RACK, Cell(5, 4), MOUSE_CTRL);
    EXPECT_EQ(TableRow(5), ". . . b2 b3 b4");
    EXPECT_EQ(MarkRow(5), "0 0 0 1 1 1");
    EXPECT_EQ(RackText(), "");
}

// With Shift the target is the place of the last tile. Three tiles ending in column 6 start in
// column 6 - 2 = 4, which gives the same board as the plain Ctrl drag.
TEST_F(PointerTest, ShiftDragDropsTheRowEndingAtTheTarget)
{
    LayRack("b2 b3 b4");
    DragCell(SHOWN_RACK + 2, Cell(5, 6), MOUSE_CTRL | MOUSE_SHIFT);
    EXPECT_EQ(TableRow(5), ". . . b2 b3 b4");
}

// Three tiles ending in column 2 would start at cell 122 - 2 = 120, the row-end cell of the row
// above. The drop is refused, and Selection names the first cell of the row although the press was
// on its third.
TEST_F(PointerTest, ShiftDragAcrossTheRowEndBeeps)
{
    LayRack("b2 b3 b4");
    int beeps = Recorded.beeps;
    DragCell(SHOWN_RACK + 2, Cell(5, 2), MOUSE_CTRL | MOUSE_SHIFT);
    EXPECT_EQ(Recorded.beeps, beeps + 1);
    EXPECT_EQ(RackText(), "-b2 -b3 -b4");
    EXPECT_EQ(Selection, -SHOWN_RACK);
}

// A Shift drop after a press that did not hit the picked row is an ordinary drop of that row: nothing
// stays highlighted outside the selection and no tile is overwritten.
TEST_F(PointerTest, ShiftDropAfterAPressBesideTheRowDropsTheRowPlainly)
{
    LayRack("b2 b3 b4 . . . . g4");
    ClickCell(SHOWN_RACK, MOUSE_CTRL);
    // The rest of the test means nothing unless the whole row is picked, so a failure here ends
    // it.
    ASSERT_EQ(Selection, -SHOWN_RACK);
    HeadlessAdvance(1000);
    // Counted before the drag, so that a tile overwritten by the drop shows as a lower total at
    // the end.
    int tiles = CountAllTiles();
    // The press on g4 is refused (the row cannot go there) and keeps the row; the drag then drops it.
    DragCell(SHOWN_RACK + 7, Cell(4, 9), MOUSE_SHIFT);
    EXPECT_EQ(TableRow(4), ". . . . . . . . b2 b3 b4");
    EXPECT_EQ(RackText(), "g4");
    EXPECT_EQ(PickedTiles(), "");
    EXPECT_EQ(Selection, 0);
    EXPECT_EQ(CountAllTiles(), tiles);
}

// ---- Double click and the right button --------------------------------------------------------------

TEST_F(PointerTest, DoubleClickPlacesARackTileAtItsHomeOnAnEmptyTable)
{
    LayRack("g1 b5");
    DoubleClickCell(SHOWN_RACK + 1);
    // The home of b5 is column 5 of the top row, the column being the tile's number.
    EXPECT_EQ(TableRow(0), ". . . . b5");
    EXPECT_EQ(MarkRow(0), "0 0 0 0 1");
    EXPECT_EQ(RackText(), "g1");
    EXPECT_EQ(Selection, 0);
}

TEST_F(PointerTest, SecondPressAfterThreeQuartersOfTheDoubleClickTimeIsAPressOfItsOwn)
{
    HeadlessSetDoubleClickTime(400);  // a second press must come within 300 ms
    LayRack("b5");
    Point p = CellCentre(SHOWN_RACK);
    // The release carries no button flag, because the left button is no longer down when it is
    // sent.
    Message down = MouseMessage(MSG_LBUTTON_DOWN, p.x, p.y, MOUSE_LEFT), up = MouseMessage(MSG_LBUTTON_UP, p.x, p.y, 0);
    HeadlessAt(10, down);
    HeadlessAt(20, up);
    HeadlessAt(340, down);  // 320 ms after the release
    HeadlessAt(350, up);
    RunMessages();
    // Cell 5 is where a double click would have placed b5, as the test above shows. An empty cell
    // here proves that the two presses were not joined.
    EXPECT_EQ(Board[5], EMPTY_TABLE);
    EXPECT_EQ(Board[SHOWN_RACK], Tile("b5"));  // the second press put the tile down again
    EXPECT_EQ(Selection, 0);
}

// A pick, then soon after a quick click on another cell, then a command, all as fast hands queue them
// while the program is still waiting for a double click: the second click drops the tile on its cell,
// its own release ends that press, and the command after it is carried out at once.
struct FastClickCase { unsigned gap; int toTable; };

class FastSecondClick : public ::testing::TestWithParam<FastClickCase> {};

TEST_P(FastSecondClick, DropsTheTileAndLeavesTheProgramAnswering)
{
    NewMouseFixture();
    InitApplication();  // the menu, so that a command can come
    const FastClickCase &c = GetParam();
    enum { HOLD_MS = 30, COMMAND_AFTER_MS = 60 };
    LayRack("b5 g7");
    // Both targets are empty cells, one on the table and one five places along the rack, so the
    // drop itself has no reason to be refused.
    int target = c.toTable ? Cell(3, 10) : SHOWN_RACK + 5;
    Point pick = CellCentre(SHOWN_RACK), drop = CellCentre(target);
    // The times given to HeadlessAt are clock readings, not delays, so the script is built from
    // the present time.
    unsigned at = HeadlessNow() + 10;
    HeadlessAt(at, MouseMessage(MSG_LBUTTON_DOWN, pick.x, pick.y, MOUSE_LEFT));
    HeadlessAt(at + HOLD_MS, MouseMessage(MSG_LBUTTON_UP, pick.x, pick.y, 0));
    // The gap runs from the first release to the second press. With a gap of 40 the events come 0,
    // 30, 70, 100 and 160 ms after the first press: press, release, press, release, command.
    at += HOLD_MS + c.gap;
    HeadlessAt(at, MouseMessage(MSG_LBUTTON_DOWN, drop.x, drop.y, MOUSE_LEFT));
    HeadlessAt(at + HOLD_MS, MouseMessage(MSG_LBUTTON_UP, drop.x, drop.y, 0));
    HeadlessAt(at + HOLD_MS + COMMAND_AFTER_MS, CommandMessage(CMD_SOUND, 0));
    // The command flips the sound setting, so the old value has to be read before the messages
    // run. The flip at the end proves that the command got through.
    int soundBefore = Settings.SoundOn;
    RunMessages();
    EXPECT_FALSE(HeadlessStuck) << "a press waited for a release that never came";
    EXPECT_EQ(Board[target], Tile("b5"));
    EXPECT_EQ(Board[SHOWN_RACK], EMPTY_RACK);
    EXPECT_EQ(Selection, 0);
    EXPECT_EQ(Settings.SoundOn, !soundBefore);
}

INSTANTIATE_TEST_SUITE_P(Gaps, FastSecondClick, ::testing::Values(
    FastClickCase{40, 1}, FastClickCase{90, 1}, FastClickCase{150, 1}, FastClickCase{250, 1},
    FastClickCase{40, 0}, FastClickCase{90, 0}, FastClickCase{150, 0}, FastClickCase{250, 0}));

// One right press does the work of a pick and a drop. g3 goes to column 3 of row 2, and nothing
// stays selected.
TEST_F(PointerTest, RightPressOnARackTilePicksAndPlacesIt)
{
    LayRack("g3");
    RightClickCell(SHOWN_RACK);
    EXPECT_EQ(TableRow(2), ". . g3");
    EXPECT_EQ(RackText(), "");
    EXPECT_EQ(Selection, 0);
}

TEST_F(PointerTest, AutoPlaceExtendsTheGroupTouchedLast)
{
    LayRow(6, 5, "o4 o5 o6", 1);
    LayRack("o7");
    // Points at o6, the last tile of the laid group, as if the player had just touched it. The o7
    // must then join that group in column 8.
    GroupCursor = Cell(6, 7);
    RightClickCell(SHOWN_RACK);
    EXPECT_EQ(TableRow(6), ". . . . o4 o5 o6 o7");
}

// The set of fives starts in column 20 of row 4, one less than its number; further down the lone
// g7 goes to row 6 in the same way.
TEST_F(PointerTest, AutoPlacedSetGoesToTheSetPlaceOfItsNumber)
{
    LayRack("b5 g5 o5");
    RightClickCell(SHOWN_RACK, MOUSE_CTRL);
    EXPECT_EQ(TableRow(4), ". . . . . . . . . . . . . . . . . . . b5 g5 o5");
}

// The row starts in column 1, not with b6 in its own column 6, so a leading joker does not take
// part in the rule that the column is the tile's number.
TEST_F(PointerTest, AutoPlacedRowLedByAJokerGoesWhereThereIsRoom)
{
    LayRack("J b6 b7");
    RightClickCell(SHOWN_RACK, MOUSE_CTRL);
    EXPECT_EQ(TableRow(0), "J b6 b7");
    EXPECT_EQ(TilesOnSeparators(), 0);
}

// A row of five led by two jokers is a run, not a set: it never reaches a row-end cell.
TEST_F(PointerTest, LongRowLedByTwoJokersIsPlacedAsARun)
{
    LayRack("J J b5 b6 b7");
    RightClickCell(SHOWN_RACK, MOUSE_CTRL);
    // Set places start in column 20, which leaves room for four tiles before the row end. Five
    // tiles treated as a set would reach column 24, which this count would find.
    EXPECT_EQ(TilesOnSeparators(), 0);
    // Compares the groups without their position, since the test fixes what is laid and not where.
    EXPECT_EQ(TableGroups(), "J J b5 b6 b7");
    EXPECT_EQ(RackText(), "");
}

// A long row picked from the table is never written across the row-end cell of its home row.
TEST_F(PointerTest, LongRowIsNeverWrittenAcrossTheRowEnd)
{
    CurrentHasOpened = 1;
    // Twelve tiles led by b13 are the critical length: started in column 13 they would end at 13 +
    // 11 = 24, the row-end cell.
    LayRow(6, 1, "b13 g1 g2 g3 g4 g5 g6 g7 g8 g9 g10 g11", 1);
    int tiles = CountAllTiles();
    RightClickCell(Cell(6, 1), MOUSE_CTRL);
    EXPECT_EQ(TilesOnSeparators(), 0);
    EXPECT_EQ(CountAllTiles(), tiles);
    EXPECT_EQ(TableRow(0), "");
}

// Taking g7 out of column 4 leaves a gap, which b7 closes by moving there from column 3. Its mark
// has to move with it, or the turn would lose track of a tile laid in it.
TEST_F(PointerTest, ClosingASetGapKeepsTheMovedTilesMark)
{
    CurrentHasOpened = 1;
    LayRow(2, 3, "b7 g7 o7 r7", 0);
    PlayMarks[Cell(2, 3)] = 1;  // b7 was laid this turn
    RightClickCell(Cell(2, 4));  // g7 goes to the set place of the 7s
    EXPECT_EQ(TableRow(2), ". . . b7 o7 r7");
    EXPECT_EQ(MarkRow(2), "0 0 0 1 0 0");
    EXPECT_EQ(TableRow(6), ". . . . . . . . . . . . . . . . . . . g7");
}

// ---- Ending the turn, winning, the game's end ---------------------------------------------------------

static void PressSlot(int slot)
{
    // Buttons and icons have their rectangles in the same table as the board cells, so a slot
    // number is used like a cell number. The click goes to the middle, away from the edges.
    const Rect &r = CellRect[slot];
    Click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

TEST_F(PointerTest, HourglassWithNothingLaidAsksToDrawOrPlay)
{
    LayRack("b5 g7");
    // Makes the stored rack of seat 0 equal to the shown one, empty cells included, which is how a
    // turn looks before a tile is laid.
    for (int k = 0; k < RACK_CELLS; k++) WriteBoardCell(RackBase(0) + k, Board[SHOWN_RACK + k]);
    int beeps = Recorded.beeps;
    PressSlot(SLOT_HOURGLASS);
    EXPECT_EQ(Recorded.beeps, beeps + 1);
    EXPECT_TRUE(StatusShows(18));
    EXPECT_EQ(TurnCounter, 0);
}

TEST_F(PointerTest, DrawIconAfterLayingATileDoesNothing)
{
    LayRack("b5 g7");
    for (int k = 0; k < RACK_CELLS; k++) WriteBoardCell(RackBase(0) + k, Board[SHOWN_RACK + k]);
    // The stored rack was copied before this, so it still holds b5 while the shown rack does not.
    // That difference is what sets this test apart from the one above.
    DoubleClickCell(SHOWN_RACK);
    ASSERT_EQ(Board[5], Tile("b5"));
    int beeps = Recorded.beeps;
    PressSlot(SLOT_DRAW);
    EXPECT_EQ(Recorded.beeps, beeps);
    EXPECT_EQ(TurnCounter, 0);
    EXPECT_EQ(RackText(), "g7");
}

TEST_F(PointerTest, AWholeTurnOpensWithThirtyAndPassesToTheComputer)
{
    DealWithARedRunFirst();
    ASSERT_EQ(CheckInvariants(), INVARIANTS_HOLD);

    // The three red tiles add up to 9 + 10 + 11 = 30, just enough to open.
    DragCell(SHOWN_RACK, Cell(6, 9), MOUSE_CTRL);
    EXPECT_EQ(HasOpened[0], 1);
    EXPECT_EQ(CurrentHasOpened, 1);
    EXPECT_EQ(TableGroups(), "r9 r10 r11");

    HeadlessAdvance(1000);
    PressSlot(SLOT_HOURGLASS);
    // Two turns have been counted, the player's and the computer's, so it is seat 0 again after
    // one press.
    EXPECT_EQ(TurnCounter, 2);
    EXPECT_EQ(CurrentSeat(), 0);
    EXPECT_EQ(GameState, GAME_STARTED);
    EXPECT_EQ(CountRackTiles(SHOWN_RACK), 11);
    // Searches for the run and does not compare the whole text, because the computer may have laid
    // groups of its own.
    EXPECT_NE(TableGroups().find("r9 r10 r11"), std::string::npos);
    EXPECT_EQ(CheckInvariants(), INVARIANTS_HOLD);
    // Both remembered places are cleared with the turn, so a later automatic placing does not
    // start from the last turn's group.
    EXPECT_EQ(GroupCursor, 0);
    EXPECT_EQ(LastGroupCell, 0);
}

TEST_F(PointerTest, LayingTheLastTilesWinsTheGame)
{
    // The set of sevens is worth only 21, less than the thirty needed to open, so the player has
    // to count as opened already. Both the seat's flag and the current one are set.
    CurrentHasOpened = HasOpened[0] = 1;
    LayRow(0, 1, "b1 b2 b3", 0);
    LayRack("g7 o7 r7");
    for (int k = 0; k < RACK_CELLS; k++) WriteBoardCell(RackBase(0) + k, Board[SHOWN_RACK + k]);
    DragCell(SHOWN_RACK, Cell(4, 15), MOUSE_CTRL);
    EXPECT_EQ(GameState, GAME_HUMAN_WON);
    EXPECT_EQ(GamesWon[0], 1);
}

TEST_F(PointerTest, AfterTheGameTheHourglassShowsEachSeatsTilesInTurn)
{
    // Makes three seats, 0 to 2. The presses start with seat 1 and come back to seat 0 last, and
    // the status text is checked after that final step.
    LastPlayer = 2;
    GameState = GAME_COMPUTER_WON;
    LayRack("");
    WriteBoardCell(RackBase(1), Tile("g4"));
    WriteBoardCell(RackBase(2), Tile("J"));
    WriteBoardCell(RackBase(0), Tile("r13"));
    PressSlot(SLOT_HOURGLASS);
    EXPECT_EQ(RackText(), "g4");
    PressSlot(SLOT_HOURGLASS);
    EXPECT_EQ(RackText(), "J");
    PressSlot(SLOT_HOURGLASS);
    EXPECT_EQ(RackText(), "r13");
    EXPECT_TRUE(StatusShows(19));
    int beeps = Recorded.beeps;
    PressSlot(SLOT_DRAW);
    EXPECT_EQ(Recorded.beeps, beeps + 1);
}

// ---- The board buttons --------------------------------------------------------------------------------

TEST_F(PointerTest, SortButtonsSortTheRack)
{
    LayRack("b3 J g7 b3");
    PressSlot(SLOT_SORT_COLOUR_BUTTON);
    // Sorting by colour gives a tile the place of its number: b3 goes to 193 + 2 and its double
    // thirteen cells further on. Green starts on the second shelf, so g7 is at 193 + 20 + 6 = 219.
    // The joker takes 272, the end of the fourth shelf.
    EXPECT_EQ(Board[195], Tile("b3"));
    EXPECT_EQ(Board[206], Tile("b3"));
    EXPECT_EQ(Board[219], Tile("g7"));
    EXPECT_EQ(Board[272], JOKER);
    PressSlot(SLOT_SORT_NUMBER_BUTTON);  // one empty cell for each of the numbers 1, 2, 4, 5, 6
    EXPECT_EQ(Board[195], Tile("b3"));
    EXPECT_EQ(Board[196], Tile("b3"));
    EXPECT_EQ(Board[201], Tile("g7"));
    EXPECT_EQ(Board[272], JOKER);
    EXPECT_EQ(CountRackTiles(SHOWN_RACK), 4);
}

TEST_F(PointerTest, CheckButtonNamesAValidTableAndFlashesAFault)
{
    LayRow(0, 1, "b1 b2 b3");
    PressSlot(SLOT_CHECK_BUTTON);
    EXPECT_TRUE(StatusShows(26));
    LayRow(3, 1, "g5 g9");
    int beeps = Recorded.beeps;
    PressSlot(SLOT_CHECK_BUTTON);
    EXPECT_EQ(Recorded.beeps, beeps + 1);
    EXPECT_TRUE(StatusShows(6));
    // The row text would show a minus before a tile still negated, so the plain text proves that
    // the flash has been undone.
    EXPECT_EQ(TableRow(3), "g5 g9");  // the highlights are gone again
}

TEST_F(PointerTest, BroomTidiesOnlyAValidTable)
{
    LayRow(5, 7, "b4 b5 b6");
    LayRow(7, 1, "o9 g9 r9");
    PressSlot(SLOT_BROOM);
    // Runs go to the column of their first number, so b4 moves from column 7 to column 4 of the
    // top row.
    EXPECT_EQ(TableRow(0), ". . . b4 b5 b6");
    EXPECT_EQ(TableRow(1), ". . . . . . . . . . . . . . o9 g9 r9");
    // The first press emptied this row. A single tile is no valid group, so the second press must
    // be refused with a beep.
    LayRow(7, 1, "g1");
    int beeps = Recorded.beeps;
    PressSlot(SLOT_BROOM);
    EXPECT_EQ(Recorded.beeps, beeps + 1);
    EXPECT_TRUE(StatusShows(1));
}

TEST_F(PointerTest, PlayedButtonShowsTheMarkedTilesAndPutsThemBack)
{
    // The last argument marks this row as laid in the present turn, while the row below is left
    // unmarked. Both must read as before once the button has done its work.
    LayRow(0, 1, "b1 b2 b3", 1);
    LayRow(2, 1, "g4 g5 g6", 0);
    PressSlot(SLOT_PLAYED_BUTTON);
    EXPECT_TRUE(StatusShows(3));
    EXPECT_EQ(TableRow(0), "b1 b2 b3");
    EXPECT_EQ(TableRow(2), "g4 g5 g6");
}

TEST_F(PointerTest, DemonstrationRefusesPresses)
{
    DemoMode = 1;
    LayRack("b5");
    int beeps = Recorded.beeps;
    ClickCell(SHOWN_RACK);
    // DemoMode is shared by the whole program, so it is cleared by hand here and does not outlast
    // the test.
    DemoMode = 0;
    EXPECT_EQ(Recorded.beeps, beeps + 1);
    EXPECT_EQ(Selection, 0);
}

// ---- The cursor ---------------------------------------------------------------------------------------

struct CursorCase { int x, y, kind, cursor; const char *what; };

class CursorShape : public ::testing::TestWithParam<CursorCase> {};

TEST_P(CursorShape, FollowsThePointer)
{
    NewMouseFixture();
    const CursorCase &c = GetParam();
    LayRack("b5");
    for (int k = 0; k < RACK_CELLS; k++) WriteBoardCell(RackBase(0) + k, Board[SHOWN_RACK + k]);
    CursorKind = c.kind;
    // No expected shape has the value -1, so a call that sets no cursor at all fails the
    // comparison.
    Recorded.cursor = -1;
    UpdateCursor(Point{c.x, c.y});
    EXPECT_EQ(Recorded.cursor, c.cursor) << c.what;
}

// The same point over the draw icon appears twice with different kinds, which shows that the shape
// depends on the state of the pick as well as on the position.
INSTANTIATE_TEST_SUITE_P(SmallLayout, CursorShape, ::testing::Values(
    CursorCase{100, 100, CURSOR_READY, CURSOR_OPEN_HAND, "over the table"},
    CursorCase{100, 400, CURSOR_TARGET, CURSOR_SQUARE, "over the rack"},
    CursorCase{700, 400, CURSOR_READY, CURSOR_ARROW, "right of the rack"},
    CursorCase{720, 420, CURSOR_READY, CURSOR_OPEN_HAND, "over the draw icon, nothing laid"},
    CursorCase{720, 420, CURSOR_TARGET, CURSOR_ARROW, "over the draw icon while a pick waits"},
    CursorCase{800, 100, CURSOR_READY, CURSOR_ARROW, "outside the board"}));
