// opening_play_test.cpp — the computer's opening: which groups of its rack it lays, and where.
#include "board_fixture.h"
#include "computer/opening_play.h"
#include "model/game_state.h"
#include "storage/fatal_stop.h"

#include <gtest/gtest.h>
#include <string>

class OpeningPlay : public ::testing::Test {
protected:
    void SetUp() override { NewFixture(); }
};

struct OpeningCase {
    const char *rack;
    int level, wrap;
    int opened;
    std::string table, rackAfter;
};

TEST_F(OpeningPlay, LaysTheGroupsItFindsOnlyWhenTheyReachThirty)
{
    const OpeningCase cases[] = {
        // A run worth 33 opens alone; the set of 7s stays in the rack.
        {"b10 b11 b12 g7 o7 r7", LEVEL_NORMAL, 0, 1, "0: " + BlankCells(9) + "b10 b11 b12", "g7 o7 r7"},
        // Runs worth 20 (one run of five, not shorter pieces), then sets until the sets alone reach
        // 30: the 8s and the 11s; the 9s are not needed.
        {"b2 b3 b4 b5 b6 b8 g8 o8 g9 o9 r9 b11 g11 o11", LEVEL_NORMAL, 0, 1,
         "0: . b2 b3 b4 b5 b6 " + BlankCells(8) + "b8 g8 o8 / 3: " + BlankCells(14) + "b11 g11 o11", "g9 o9 r9"},
        // Two copies of the 9: the run takes one, the set the other.
        {"g7 g8 g9 g9 b9 o9", LEVEL_NORMAL, 0, 1, "1: " + BlankCells(14) + "b9 g9 o9 / 2: " + BlankCells(6) + "g7 g8 g9", ""},
        // The run 8-9-10 (27) spoils both sets; taking the sets first opens at normal and expert
        // level, never at beginner level.
        {"b8 b9 b10 g8 o8 g10 o10", LEVEL_NORMAL, 0, 1, "0: " + BlankCells(14) + "b8 g8 o8 / 2: " + BlankCells(14) + "b10 g10 o10", "b9"},
        {"b8 b9 b10 g8 o8 g10 o10", LEVEL_EXPERT, 0, 1, "0: " + BlankCells(14) + "b8 g8 o8 / 2: " + BlankCells(14) + "b10 g10 o10", "b9"},
        {"b8 b9 b10 g8 o8 g10 o10", LEVEL_BEGINNER, 0, 0, "", "b8 b9 b10 g8 o8 g10 o10"},
        // With 12-13-1, the only 1 is wanted by 12-13: the run 1-2-3 is given up for 12-13-1 (26)
        // and the 2 it freed makes the set of 2s (32 in all).
        {"b1 b2 b3 b12 b13 g2 o2", LEVEL_NORMAL, 1, 1, "0: " + BlankCells(11) + "b12 b13 b1 / 1: " + BlankCells(20) + "b2 g2 o2", "b3"},
        // Without the rule 12-13 never counts.
        {"b1 b2 b3 b12 b13 g2 o2", LEVEL_NORMAL, 0, 0, "", "b1 b2 b3 b12 b13 g2 o2"},
        // Sets first (the 1s, 4) and then runs: 12-13 takes the set's 1 and empties the list, so only
        // 12-13-1 (26) is left: no opening, although the finders' values add up to 30.
        {"b1 g1 o1 r1 b12 b13", LEVEL_NORMAL, 1, 0, "", "b1 g1 o1 r1 b12 b13"},
        {"b1 g1 o1 r1 b12 b13", LEVEL_EXPERT, 1, 0, "", "b1 g1 o1 r1 b12 b13"},
        // Jokers never take part.
        {"b4 b5 b6 b10 b11 J", LEVEL_EXPERT, 0, 0, "", "b4 b5 b6 b10 b11 J"},
    };
    for (const OpeningCase &c : cases) {
        NewFixture();
        Settings.Level = c.level;
        WrapAllowed = c.wrap;
        LayRack(c.rack);
        EXPECT_EQ(Shown(ComputerOpening), c.opened) << c.rack;
        EXPECT_EQ(TableText(), c.table) << c.rack;
        EXPECT_EQ(RackText(), c.rackAfter) << c.rack;
        EXPECT_EQ(FatalExit, 0) << c.rack;
    }
}

TEST_F(OpeningPlay, LaidTilesAreMarkedAndARunJoinsTheTableRunThatContinuesIt)
{
    LayRow(2, 6, "g6 g7 g8");
    LayRack("o12 g3 g4 g5 o10 o11");
    EXPECT_EQ(ComputerOpening(), 1);
    EXPECT_EQ(TableRow(2), ". . g3 g4 g5 g6 g7 g8");
    EXPECT_EQ(MarkRow(2), "0 0 1 1 1 0 0 0");
    EXPECT_EQ(TableRow(4), BlankCells(9) + "o10 o11 o12");
    EXPECT_EQ(MarkRow(4), "0 0 0 0 0 0 0 0 0 1 1 1");
    EXPECT_EQ(RackText(), "");
}

TEST_F(OpeningPlay, ASeatThatHasOpenedLaysNothing)
{
    CurrentHasOpened = 1;
    LayRack("b10 b11 b12");
    EXPECT_EQ(ComputerOpening(), 1);
    EXPECT_EQ(TableText(), "");
    EXPECT_EQ(RackText(), "b10 b11 b12");
}
