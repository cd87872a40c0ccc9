// three_runs_test.cpp — two runs of three and a third run's tiles become three sets.
#include "board_fixture.h"
#include "computer/three_runs.h"
#include "model/game_state.h"

#include <gtest/gtest.h>

// The rack tile o4 joins r4 and b4, while o5 and o6 leave the third run to join r5 b5 and r6 b6.
// That run had five tiles, so o7 o8 o9 still stand as a legal run.
TEST(ThreeRunsToSets, TheExampleMakesThreeSetsAndLeavesTheRestOfTheThirdRun)
{
    NewFixture();
    Settings.Level = LEVEL_EXPERT;
    CurrentIsComputer = 1;
    LayRack("o4");
    LayRow(0, 1, "r4 r5 r6");
    LayRow(0, 6, "b4 b5 b6");
    LayRow(2, 1, "o5 o6 o7 o8 o9", 1);
    EXPECT_EQ(ThreeRunsToSets(SHOWN_RACK), 1);
    EXPECT_EQ(RackText(), "");
    std::string groups = TableGroups();
    for (const char *set : {"o4 r4 b4", "o5 r5 b5", "o6 r6 b6", "o7 o8 o9"})
        EXPECT_NE(groups.find(set), std::string::npos) << groups;
    // One rack tile, two runs of three and a run of five: 1 + 3 + 3 + 5 = 12, so no tile was lost
    // or doubled by the moves.
    EXPECT_EQ(CountAllTiles(), 12);
    for (int cell = 1; cell <= TABLE_CELLS; cell++)
        if (Board[cell] == Tile("o5") || Board[cell] == Tile("o7")) {
            EXPECT_EQ(PlayMarks[cell], 1) << cell;  // moved tiles keep their marks
        }
}

struct NoPlayCase { const char *name; const char *r1; const char *r2; };

// A refusal must leave table and rack as they were, hence the comparison with the text taken
// before the call. In the third case the 4 stands first in the red run but second in b3 b4 b5.
TEST(ThreeRunsToSets, NeedsTwoOtherColoursAtTheSamePlace)
{
    const NoPlayCase cases[] = {
        {"the first run holds the rack tile itself", "o4 o5 o6", "b4 b5 b6"},
        {"both runs in the same colour", "r4 r5 r6", "r4 r5 r6"},
        {"the number at another place in the second run", "r4 r5 r6", "b3 b4 b5"},
    };
    for (const NoPlayCase &c : cases) {
        NewFixture();
        Settings.Level = LEVEL_EXPERT;
        LayRack("o4");
        LayRow(0, 1, c.r1);
        LayRow(0, 6, c.r2);
        LayRow(2, 1, "o5 o6 o7 o8 o9");
        std::string before = TableGroups();
        EXPECT_EQ(ThreeRunsToSets(SHOWN_RACK), 0) << c.name;
        EXPECT_EQ(TableGroups(), before) << c.name;
        EXPECT_EQ(RackText(), "o4") << c.name;
    }
}

TEST(ThreeRunsToSets, ASetOfFourGivesOneTileAndTheOtherIsBorrowed)
{
    NewFixture();
    Settings.Level = LEVEL_EXPERT;
    CurrentIsComputer = 1;
    LayRack("o4");
    LayRow(0, 1, "r4 r5 r6");
    LayRow(0, 6, "b4 b5 b6");
    // The o6 comes from this set and the o5 from the end of the run below. Both keep three tiles,
    // b6 r6 g6 and o2 o3 o4, and so stay legal.
    LayRow(3, 1, "o6 b6 r6 g6");
    LayRow(5, 1, "o2 o3 o4 o5");
    EXPECT_EQ(ThreeRunsToSets(SHOWN_RACK), 1);
    std::string groups = TableGroups();
    for (const char *group : {"o4 r4 b4", "o5 r5 b5", "o6 r6 b6", "b6 r6 g6", "o2 o3 o4"})
        EXPECT_NE(groups.find(group), std::string::npos) << groups;
    EXPECT_EQ(RackText(), "");
}
