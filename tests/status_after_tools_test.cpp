// status_after_tools_test.cpp — after a tool has run, the status line says what is true of the table
// now, never a refusal or a fault of the table that was.
#include "board_fixture.h"
#include "ids/ids.h"
#include "input/board_buttons.h"
#include "model/board_writer.h"
#include "model/game_state.h"
#include "mouse_script.h"
#include "turns/commands.h"
#include "turns/turn_cycle.h"
#include "view/cells.h"
#include "view/draw.h"
#include "view/layout.h"
#include "view/menu_marks.h"

#include <gtest/gtest.h>
#include <string.h>

// Seat 0 on turn laid b1 b2 (no group) from its rack, was refused, and the refusal stands on the
// status line.
static void RefusedRowOnTheTable()
{
    NewMouseFixture();
    for (int id = 1; id < COMMAND_IDS; id++) CommandState[id] = COMMAND_ENABLED;
    TurnCounter = 0;
    BeginTurnWith("b1 b2 g5 r9 o12");
    LayFromRack(2, 3, 5);
    ShowStatus(TEXT_GROUPS_INVALID, 0);
}

// A valid table under a stale refusal: the refused row was mended into a run.
static void MendedTableUnderAStaleRefusal()
{
    RefusedRowOnTheTable();
    WriteBoardCell(Cell(3, 7), Tile("b3"));
    PlayMarks[Cell(3, 7)] = 1;
}

static void PressSlot(int slot)
{
    const Rect &r = CellRect[slot];
    PressBoardButton(Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
}

struct ToolCase {
    const char *what;
    void (*before)();
    void (*use)();
};

TEST(StatusAfterTools, RestoreTheBroomTidyAndSortingLeaveTheTurnsOwnText)
{
    const ToolCase cases[] = {
        {"Återställ bordet (Ctrl+A)", RefusedRowOnTheTable, [] { DoCommand(CMD_RESTORE); }},
        {"Rensa bordet (Ctrl+R)", MendedTableUnderAStaleRefusal, [] { DoCommand(CMD_TIDY); }},
        {"the broom", MendedTableUnderAStaleRefusal, [] { PressSlot(SLOT_BROOM); }},
        {"sort by colour", RefusedRowOnTheTable, [] { DoCommand(CMD_SORT_COLOUR); }},
        {"sort by number, the button", RefusedRowOnTheTable, [] { PressSlot(SLOT_SORT_NUMBER_BUTTON); }},
    };
    for (const ToolCase &c : cases) {
        SCOPED_TRACE(c.what);
        c.before();
        ASSERT_TRUE(StatusShows(TEXT_GROUPS_INVALID));
        c.use();
        EXPECT_FALSE(StatusShows(TEXT_GROUPS_INVALID));
        EXPECT_TRUE(StatusShows(TEXT_YOUR_TURN)) << StatusText;
    }
}

// Ctrl+A puts the table back as the turn began: the refused row goes back to the rack, and the status
// line no longer speaks of groups that are not there.
TEST(StatusAfterTools, AfterRestoreTheTableIsEmptyAndTheStatusSaysSo)
{
    RefusedRowOnTheTable();
    DoCommand(CMD_RESTORE);
    EXPECT_EQ(Board[Cell(3, 5)], EMPTY_TABLE);
    EXPECT_EQ(Board[SHOWN_RACK], Tile("b1"));
    EXPECT_TRUE(StatusShows(TEXT_YOUR_TURN));
}
