// run_bridge_test.cpp — a rack tile two beyond a run's end, bridged with a borrowed tile.
#include "board_fixture.h"
#include "computer/run_bridge.h"
#include "model/game_state.h"

#include <gtest/gtest.h>

// Checks that a run such as b5 b6 b7 gains b3 when a b4 can be taken from a set of four elsewhere.
// Position lays the run, a rack and two such sets in rows 6 and 7, and leaves the run's first and
// last cell here for the BridgeRunEnd calls.
static int RunStart, RunEnd;

static void Position(int level, const char *rack, int runColumn, const char *run)
{
    NewFixture();
    Settings.Level = level;
    CurrentIsComputer = 1;
    LayRack(rack);
    LayRow(0, runColumn, run);
    RunStart = runColumn;
    RunEnd = runColumn + 2;
    LayRow(6, 1, "b4 g4 o4 r4", 1);  // its black 4 can be lifted out
    LayRow(7, 1, "b8 g8 o8 r8");
}

TEST(BridgeRunEnd, NeverPlaysAtNormalLevel)
{
    // The b4 in row 6 could be lifted, so the level alone decides the refusal.
    Position(LEVEL_NORMAL, "b3", 10, "b5 b6 b7");
    EXPECT_EQ(BridgeRunEnd(SHOWN_RACK, RunStart, RunEnd), 0);
    EXPECT_EQ(TableRow(0), ". . . . . . . . . b5 b6 b7");
}

TEST(BridgeRunEnd, LaysTheBorrowedTileAndTheRackTileBeforeTheRun)
{
    Position(LEVEL_EXPERT, "b3", 10, "b5 b6 b7");
    EXPECT_EQ(BridgeRunEnd(SHOWN_RACK, RunStart, RunEnd), 1);
    EXPECT_EQ(TableRow(0), ". . . . . . . b3 b4 b5 b6 b7");
    EXPECT_EQ(MarkRow(0), "0 0 0 0 0 0 0 1 1 0 0 0");  // the 4 was laid this turn: it keeps its mark
    EXPECT_EQ(TableRow(6), ". g4 o4 r4");
    EXPECT_EQ(RackText(), "");
}

TEST(BridgeRunEnd, ARunEndingFarRightMovesWithTheNewTiles)
{
    Position(LEVEL_EXPERT, "b10", 12, "b6 b7 b8");
    // b10 needs a black 9, so the nines go over the eights that Position laid in row 7.
    LayRow(7, 1, "b9 g9 o9 r9");
    EXPECT_EQ(BridgeRunEnd(SHOWN_RACK, 12, 14), 1);
    EXPECT_EQ(TableRow(0), ". . . . . b6 b7 b8 b9 b10");
    EXPECT_EQ(TableRow(7), ". g9 o9 r9");
}

TEST(BridgeRunEnd, HelpAtBeginnerLevelBridgesAComputerSeatDoesNot)
{
    Position(LEVEL_BEGINNER, "b3", 10, "b5 b6 b7");
    // A refusal moves nothing, so the second call meets the same position with only the seat flag
    // changed.
    EXPECT_EQ(BridgeRunEnd(SHOWN_RACK, RunStart, RunEnd), 0);
    CurrentIsComputer = 0;
    EXPECT_EQ(BridgeRunEnd(SHOWN_RACK, RunStart, RunEnd), 1);
}

TEST(BridgeRunEnd, ABridgeToTheClosingOneNeverJoinsTheNextColoursRun)
{
    NewFixture();
    Settings.Level = LEVEL_EXPERT;
    WrapAllowed = 1;
    CurrentIsComputer = 1;
    LayRack("b1");
    // The two free cells, 13 and 14, could hold b13 and b1, but then b1 would touch g1 in cell 15.
    LayRow(0, 10, "b10 b11 b12 . . g1 g2 g3");  // g1 is the code after b13 + 1
    LayRow(6, 1, "b13 g13 o13 r13");
    EXPECT_EQ(BridgeRunEnd(SHOWN_RACK, 10, 12), 1);
    std::string groups = TableGroups();
    EXPECT_EQ(groups.find("b1 g1"), std::string::npos) << groups;
    EXPECT_NE(groups.find("b10 b11 b12 b13 b1"), std::string::npos) << groups;
    EXPECT_NE(groups.find("g1 g2 g3"), std::string::npos) << groups;
    WrapAllowed = 0;
}
