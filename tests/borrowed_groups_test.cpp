// borrowed_groups_test.cpp — new sets and runs of three from a rack tile and two borrowed tiles.
#include "board_fixture.h"
#include "computer/borrowed_groups.h"
#include "model/game_state.h"

#include <gtest/gtest.h>

// Lays a small table and a one-tile rack, has a group built from that tile and two table tiles,
// and checks the groups left standing. Position must come before LayRow, because the fresh fixture
// empties the table.
static void Position(int level, const char *rack)
{
    NewFixture();
    Settings.Level = level;
    CurrentIsComputer = 1;
    LayRack(rack);
}

static void ExpectGroups(std::initializer_list<const char *> groups)
{
    std::string table = TableGroups();
    // The search is for a piece of text, so "o2 o3 o4" would also be found inside "o2 o3 o4 o5".
    for (const char *g : groups) EXPECT_NE(table.find(g), std::string::npos) << g << " in " << table;
}

TEST(SetWithTwoTakenTiles, TakesTheFirstTileOfASetOfFourAndTheSecondElsewhere)
{
    Position(LEVEL_EXPERT, "r5");
    LayRow(0, 1, "b5 g5 o5 J");
    LayRow(3, 1, "o2 o3 o4 o5");
    EXPECT_EQ(SetWithTwoTakenTiles(SHOWN_RACK), 1);
    ExpectGroups({"g5 o5 J", "o2 o3 o4", "o5 b5 r5"});
    EXPECT_EQ(RackText(), "");
}

TEST(SetWithTwoTakenTiles, AnInnerTileLeavesItsHoleClosedByTheFirstTile)
{
    Position(LEVEL_EXPERT, "b5");
    LayRow(0, 1, "J o5 r5 J");
    LayRow(3, 1, "g5 g6 g7 g8");
    EXPECT_EQ(SetWithTwoTakenTiles(SHOWN_RACK), 1);
    // The joker from cell 1 moves into the hole o5 left in cell 2, so the set now starts one cell
    // later.
    EXPECT_EQ(TableRow(0), ". J r5 J");
    ExpectGroups({"g6 g7 g8", "g5 o5 b5"});
}

TEST(SetWithTwoTakenTiles, ARunOfThreeGivesItsEndTileAtExpertLevelOnly)
{
    for (int level : {LEVEL_NORMAL, LEVEL_EXPERT}) {
        Position(level, "b5");
        LayRow(0, 1, "r5 r6 r7");
        // Without r5 only r6 r7 remain, and they stay valid by joining this run.
        LayRow(2, 1, "r8 r9 r10");
        LayRow(4, 1, "g5 g6 g7");  // g5 comes free only when g6 g7 can join g8 g9 g10
        LayRow(4, 10, "g8 g9 g10");
        int played = SetWithTwoTakenTiles(SHOWN_RACK);
        EXPECT_EQ(played, level == LEVEL_EXPERT) << level;
        if (played) ExpectGroups({"g5 r5 b5", "r6 r7 r8 r9 r10", "g6 g7 g8 g9 g10"});
        else EXPECT_EQ(RackText(), "b5");
    }
}

TEST(RunWithTwoTakenTiles, AThirteenLooksOnlyBelowItself)
{
    Position(LEVEL_EXPERT, "g13");
    LayRow(0, 1, "g8 g9 g10 g11");
    LayRow(2, 1, "b12 g12 o12 r12");
    EXPECT_EQ(RunWithTwoTakenTiles(SHOWN_RACK), 1);
    ExpectGroups({"g8 g9 g10", "b12 r12 o12", "g11 g12 g13"});
}
