// reset_test.cpp — ResetGameTables puts what a game leaves behind back at its program-start value.
#include "ids/ids.h"
#include "input/pointer.h"
#include "model/game_state.h"
#include "model/table_groups.h"
#include "model/tile_pool.h"
#include "shell/reset.h"
#include "storage/fatal_stop.h"
#include "storage/game_file.h"
#include "turns/turn_cycle.h"
#include "view/clock.h"
#include "view/displays.h"
#include "view/draw.h"
#include "view/layout.h"
#include "view/menu_marks.h"
#include "view/pictures.h"
#include "view/selection.h"
#include "view/waits.h"

#include <gtest/gtest.h>
#include <string.h>

// One piece of state of each floor: what a game or a test leaves in it, and how to read it back.
struct LeftOver {
    const char *name;
    void (*leave)();
    int (*read)();
};

static const LeftOver LEFT_OVERS[] = {
    {"the pause picture", [] { PictureMode = 3; }, [] { return PictureMode; }},
    {"a demonstration", [] { DemoMode = 1; }, [] { return DemoMode; }},
    {"the table groups' check", [] { CheckTableGroups(1); TableGroupMismatches = 2; },
     [] { return (int)TableGroupMismatches; }},
    {"the cursor kind", [] { CursorKind = CURSOR_TARGET; }, [] { return CursorKind; }},
    {"the loaded layout", [] { LoadLayout(); }, [] { return CellRect[1].right; }},
    {"a picked-up tile", [] { Selection = SHOWN_RACK; }, [] { return Selection; }},
    {"the modifier keys", [] { CtrlHeld = ShiftHeld = RightHeld = 1; }, [] { return CtrlHeld + ShiftHeld + RightHeld; }},
    {"a fatal stop", [] { FatalExit = EXIT_NO_ROOM; }, [] { return FatalExit; }},
    {"the file name", [] { strcpy(CurrentFileName, "game.nub"); }, [] { return (int)CurrentFileName[0]; }},
    {"the menu marks", [] { EnableCommand(0, CMD_SAVE, 1); UnsavedChanges = 1; },
     [] { return CommandState[CMD_SAVE] + UnsavedChanges; }},
    {"the turn clock", [] { ReadTicks(); TickNow = 99; TurnStartTick = 7; ElapsedSeconds = 5; },
     [] { return (int)(TickNow + TurnStartTick + ElapsedSeconds); }},
    {"the hourglass", [] { HourglassPhase = 9; }, [] { return HourglassPhase; }},
    {"the expert's grace", [] { ExpertGraceUsed = 1; }, [] { return ExpertGraceUsed; }},
    {"the random source", [] { SeedRandom(12345); }, [] { return Random(); }},
};

class ResetLeavesNothing : public ::testing::TestWithParam<LeftOver> {};

TEST_P(ResetLeavesNothing, PutsTheProgramStartValueBack)
{
    const LeftOver &c = GetParam();
    ResetGameTables();
    int start = c.read();
    c.leave();
    ASSERT_NE(c.read(), start) << c.name << " was not changed by the test itself";
    ResetGameTables();
    EXPECT_EQ(c.read(), start) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Floors, ResetLeavesNothing, ::testing::ValuesIn(LEFT_OVERS));
