// master_lay_test.cpp — the Mästare level's choice of a move: the opening, the groups left alone.
#include "board_fixture.h"
#include "computer/lay_layout.h"
#include "computer/master_lay.h"
#include "model/board_writer.h"
#include "model/game_state.h"
#include "model/group_rules.h"
#include "model/opening.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

class MasterLay : public ::testing::Test {
protected:
    void SetUp() override { NewFixture(); }
};

static int Table[TABLE_CELLS + 1];
static int Target[TABLE_CELLS + 1];

// Plans the move for the table on the board and the rack given, then shows the target on the board.
static int Plan(const char *rack, int opened, int *tilesLaid)
{
    for (int cell = 1; cell <= TABLE_CELLS; cell++) Table[cell] = Board[cell];
    std::vector<int> codes;
    std::istringstream in(rack);
    std::string name;
    while (in >> name) codes.push_back(Tile(name.c_str()));
    MasterPosition position = {Table, codes.data(), (int)codes.size(), WrapAllowed, opened};
    int result = PlanMasterLay(&position, Target, tilesLaid);
    if (result == MASTER_LAY)
        for (int cell = 1; cell <= TABLE_CELLS; cell++) WriteBoardCell(cell, Target[cell]);
    return result;
}

// The opening's count of the groups in the target that the table did not hold before.
static int NewGroupsValue()
{
    TableGroupList before, after;
    ListTableGroups(Table, &before);
    ListTableGroups(Target, &after);
    int total = 0;
    for (int g = 0; g < after.count; g++) {
        int kept = 0;
        for (int h = 0; h < before.count; h++) kept |= before.first[h] == after.first[g];
        if (!kept) total += LaidStretchValue(Target + after.first[g], after.length[g]);
    }
    return total;
}

struct OpeningCase {
    const char *what, *rack;
    int wrap, result, tilesLaid, value;
};

static const OpeningCase OPENINGS[] = {
    {"a run worth 33", "b10 b11 b12 g4", 0, MASTER_LAY, 3, 33},
    {"short of 30", "b1 b2 b3 g5 g6 g7", 0, MASTER_NOTHING, 0, 0},
    {"the joker after the run makes 30", "b9 b10 J g1", 0, MASTER_LAY, 3, 30},
    {"a run and a set together", "b8 b9 b10 g5 o5 r5 b1", 0, MASTER_LAY, 6, 42},
    // Counted as a run 11, 12, 13, 1 the jokers are worth 37, but the game's count of J J 13 1 is below
    // 30: the seat does not open with it.
    {"an opening the game's count puts under 30", "b13 b1 J J", 1, MASTER_NOTHING, 0, 0},
};

TEST_F(MasterLay, TheOpeningLaysTheRacksOwnGroupsWorthThirtyByTheGamesCount)
{
    for (const OpeningCase &k : OPENINGS) {
        SCOPED_TRACE(k.what);
        NewFixture();
        WrapAllowed = k.wrap;
        LayRow(0, 1, "g10 g11 g12 g13");
        int laid = 0;
        ASSERT_EQ(Plan(k.rack, 0, &laid), k.result);
        EXPECT_EQ(laid, k.tilesLaid);
        if (k.result != MASTER_LAY) continue;
        EXPECT_EQ(TableRow(0).substr(0, 15), "g10 g11 g12 g13");  // the table's group is not touched
        EXPECT_EQ(TableRow(0).substr(15, 2), " .");
        EXPECT_EQ(NewGroupsValue(), k.value);
        EXPECT_GE(NewGroupsValue(), OPENING_POINTS);
    }
}

TEST_F(MasterLay, AfterTheOpeningGroupsTheLayNeedNotTouchStayWhereTheyLie)
{
    LayRow(0, 1, "b7 g7 o7 r7 . . g1 g2 g3");
    LayRow(3, 5, "o10 o11 o12");
    int laid = 0;
    ASSERT_EQ(Plan("b5 b6 r11", 1, &laid), MASTER_LAY);
    EXPECT_EQ(laid, 2);  // b7 leaves the set for b5 b6 b7; r11 fits nowhere
    for (int i = 0; i < 3; i++) EXPECT_EQ(Board[3 * TABLE_COLUMNS + 5 + i], Tile("o10") + i);
    EXPECT_EQ(TableRow(0).substr(TableRow(0).find("g1")), "g1 g2 g3");
    EXPECT_NE(TableGroups().find("b5 b6 b7"), std::string::npos);
    EXPECT_EQ(TableAllValid(), 1);
}

TEST_F(MasterLay, TheRackEmptiesOrNothingFits)
{
    LayRow(2, 1, "b3 b4 b5");
    int laid = 0;
    ASSERT_EQ(Plan("b6 b2", 1, &laid), MASTER_LAY);
    EXPECT_EQ(laid, 2);
    EXPECT_EQ(TableGroups(), "b2 b3 b4 b5 b6");
    ASSERT_EQ(Plan("r9 g1", 1, &laid), MASTER_NOTHING);
    EXPECT_EQ(laid, 0);
}

struct HoldCase {
    const char *what, *rack;
    int result, tilesLaid;
};

// A joker or a lone tile stays back unless the lay empties the rack.
static const HoldCase HOLDS[] = {
    {"a joker that would only add a tile", "J r9", MASTER_NOTHING, 0},
    {"the joker that empties the rack", "J", MASTER_LAY, 1},
    {"a lone tile", "b6 r9", MASTER_NOTHING, 0},
    {"the lone tile that empties the rack", "b6", MASTER_LAY, 1},
    {"two tiles go, the joker stays", "b6 b7 J r9", MASTER_LAY, 2},
};

TEST_F(MasterLay, AJokerOrALoneTileStaysBackUnlessTheRackEmpties)
{
    for (const HoldCase &k : HOLDS) {
        SCOPED_TRACE(k.what);
        NewFixture();
        LayRow(2, 1, "b3 b4 b5");
        int laid = 0;
        EXPECT_EQ(Plan(k.rack, 1, &laid), k.result);
        EXPECT_EQ(laid, k.tilesLaid);
    }
}
