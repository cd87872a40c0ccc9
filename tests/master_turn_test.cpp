// master_turn_test.cpp — a Mästare turn as the turn cycle plays it: the moves shown, the table legal.
#include "board_fixture.h"
#include "computer/planner.h"
#include "model/game_state.h"
#include "model/group_rules.h"
#include "turns/turn_cycle.h"

#include <gtest/gtest.h>

// Lays small tables and racks, lets PlayComputerTurn play at the Mästare level, and checks the
// table, rack, marks and game state it leaves. SetUp resets the shared game tables first and sets
// the level after, and each test then lays its own tiles.
class MasterTurnTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        NewFixture();
        Settings.Level = LEVEL_MASTER;
    }
};

// Counts the cells whose mark is exactly 1; cells with other mark values add nothing.
static int LaidMarks()
{
    int laid = 0;
    for (int cell = 1; cell <= TABLE_CELLS; cell++) laid += PlayMarks[cell] == 1;
    return laid;
}

TEST_F(MasterTurnTest, ATableTakenApartIsShownLegalWithTheRackTilesMarkedLaid)
{
    LayRow(0, 1, "b7 g7 o7 r7");
    LayRow(1, 1, "g1 g2 g3");
    LayRack("b5 b6 r11");
    CompleteTheSet();
    CurrentHasOpened = 1;
    int tiles = CountAllTiles();
    EXPECT_EQ(PlayComputerTurn(), 1);
    EXPECT_EQ(TableAllValid(), 1);
    // b7 leaves the set of four to make b5 b6 b7, and g7 o7 r7 still stands as three; r11 fits
    // neither.
    EXPECT_EQ(RackText(), "r11");
    EXPECT_EQ(LaidMarks(), 2);
    EXPECT_EQ(CountAllTiles(), tiles);
    EXPECT_NE(TableGroups().find("b5 b6 b7"), std::string::npos);
    EXPECT_NE(TableGroups().find("g7 o7 r7"), std::string::npos);
}

TEST_F(MasterTurnTest, TheOpeningAndThenTheTable)
{
    LayRow(0, 1, "g4 g5 g6");
    LayRack("b10 b11 b12 g7 g8 r2");
    CompleteTheSet();
    // CurrentHasOpened is left unset here, so the seat must open first: 10 + 11 + 12 = 33 reaches
    // thirty.
    EXPECT_EQ(PlayComputerTurn(), 1);
    EXPECT_EQ(CurrentHasOpened, 1);
    // The opening is the black run; once open, g7 g8 go onto the green run in the same turn.
    EXPECT_EQ(RackText(), "r2");
    EXPECT_NE(TableGroups().find("g4 g5 g6 g7 g8"), std::string::npos);
    EXPECT_EQ(TableAllValid(), 1);
}

TEST_F(MasterTurnTest, NothingToLayPlaysNothingAndAnEmptiedRackWins)
{
    LayRow(0, 1, "b3 b4 b5");
    LayRack("r9 g1");
    CompleteTheSet();
    CurrentHasOpened = 1;
    EXPECT_EQ(PlayComputerTurn(), 0);
    EXPECT_EQ(TableGroups(), "b3 b4 b5");
    NewFixture();
    // The fresh fixture needs the level and the opened flag set again.
    Settings.Level = LEVEL_MASTER;
    LayRow(0, 1, "b3 b4 b5");
    LayRack("b6 b7");
    CompleteTheSet();
    CurrentHasOpened = 1;
    EXPECT_EQ(PlayComputerTurn(), -1);
    EXPECT_EQ(RackText(), "");
    EXPECT_LT(GameState, 0);
}
