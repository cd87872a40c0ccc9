// joker_endgame_test.cpp — a short rack with a joker going out around it.
#include "board_fixture.h"
#include "computer/joker_endgame.h"
#include "model/game_state.h"

#include <gtest/gtest.h>

static void Rack(const char *tiles)
{
    // The fixture is renewed first, so the level and the seat kind set below are not lost and the
    // table starts empty.
    NewFixture();
    Settings.Level = LEVEL_EXPERT;
    CurrentIsComputer = 1;
    LayRack(tiles);
}

struct GroupCase { const char *rack; const char *laid; const char *left; };

TEST(JokerGroupFromThree, PrefersTheSetAboveTheRunPairOtherwiseTheRun)
{
    // In the first case g5 belongs to both g4 g5 and g5 r5, and the set wins. With g8 g9 the joker
    // follows as 10; with g12 g13 nothing comes after 13, so it leads as 11. A second b3 cannot
    // join a set and stays in the rack.
    const GroupCase cases[] = {
        {"g4 g5 r5 J", "J g5 r5", "g4"},
        {"g8 g9 r4 J", "g8 g9 J", "r4"},
        {"b7 b9 r2 J", "b7 J b9", "r2"},
        {"g12 g13 r2 J", "J g12 g13", "r2"},
        {"b3 g3 r3 J", "J b3 g3 r3", ""},
        {"b3 b3 g3 J", "J b3 g3", "b3"},
    };
    for (const GroupCase &c : cases) {
        Rack(c.rack);
        int T[3];
        // The racks list the joker fourth, so the first three cells are the plain tiles.
        for (int i = 0; i < 3; i++) T[i] = Board[SHOWN_RACK + i];
        SortTiles(T, 3);
        EXPECT_EQ(JokerGroupFromThree(T), 1) << c.rack;
        EXPECT_EQ(TableGroups(), c.laid) << c.rack;
        EXPECT_EQ(RackText(), c.left) << c.rack;
    }
}

TEST(JokerGroupFromThree, LaysNothingWithoutASetOrARunPair)
{
    Rack("b2 g7 r11 J");
    // Three numbers, three colours and no neighbours: one joker cannot complete a group here. The
    // tiles are already in code order.
    int T[3] = {Tile("b2"), Tile("g7"), Tile("r11")};
    EXPECT_EQ(JokerGroupFromThree(T), 0);
    EXPECT_EQ(TableGroups(), "");
}

TEST(JokerGroupFromThree, ARunLedByTheJokerNeverTouchesARunOnItsLeft)
{
    Rack("g12 g13 r2 J");
    LayRow(2, 9, "g9 g10 g11");  // green runs live in row 2, each tile in the column of its number
    int T[3] = {Tile("g12"), Tile("g13"), Tile("r2")};
    EXPECT_EQ(JokerGroupFromThree(T), 1);
    // Tiles in touching cells read as one group, so this text would appear if the joker had been
    // put right behind the old run.
    EXPECT_EQ(TableGroups().find("g11 J"), std::string::npos) << TableGroups();
    EXPECT_NE(TableGroups().find("J g12 g13"), std::string::npos) << TableGroups();
}

struct EndgameCase { const char *rack; };

TEST(JokerEndgame, LeavesLongRacksRacksWithoutJokersAndThinTablesAlone)
{
    // In turn: five tiles beside the joker, no joker at all, and two racks that would need tiles
    // from a table that is empty.
    const EndgameCase cases[] = {{"b1 b2 b3 b4 b5 J"}, {"b1 b2 b3 b4 b5"}, {"b3 g7 r9 J"}, {"b9 b9 J J"}};
    for (const EndgameCase &c : cases) {
        Rack(c.rack);
        EXPECT_EQ(JokerEndgame(), 0) << c.rack;
        EXPECT_EQ(TableGroups(), "") << c.rack;
    }
}

TEST(SortTiles, SortsByCodeJokersLast)
{
    // Colour outranks number in the codes: b9 is 9, g1 is 15, r2 is 44. The joker's 70 is higher
    // than any of them, and both copies of b9 must survive.
    int tiles[] = {Tile("r2"), JOKER, Tile("b9"), Tile("g1"), Tile("b9")};
    SortTiles(tiles, 5);
    const int sorted[] = {Tile("b9"), Tile("b9"), Tile("g1"), Tile("r2"), JOKER};
    for (int i = 0; i < 5; i++) EXPECT_EQ(tiles[i], sorted[i]);
}

TEST(JokerEndgame, ARunOfFourWithOneBorrowedTileEvenOnAnEmptyTable)
{
    Rack("o5 o8 J");
    // The set has four tiles, so it can give up o6 and still stand as three. The joker then fills
    // the 7 in o5 o6 J o8.
    LayRow(5, 1, "o6 b6 g6 r6");
    EXPECT_EQ(JokerEndgame(), 1);
    EXPECT_EQ(RackText(), "");
    EXPECT_NE(TableGroups().find("o5 o6 J o8"), std::string::npos) << TableGroups();
    EXPECT_NE(TableGroups().find("b6 g6 r6"), std::string::npos) << TableGroups();
}

TEST(JokerEndgame, ARunOfFiveWithBothJokers)
{
    Rack("o3 o7 J J");
    // The last argument marks the row as laid this turn. The o5 is borrowed, and the jokers stand
    // for 4 and 6.
    LayRow(5, 1, "o5 b5 g5 r5", 1);
    EXPECT_EQ(JokerEndgame(), 1);
    EXPECT_EQ(RackText(), "");
    EXPECT_NE(TableGroups().find("o3 J o5 J o7"), std::string::npos) << TableGroups();
    // The new cell of the o5 is not fixed here, so the table is searched for it.
    for (int cell = 1; cell <= TABLE_CELLS; cell++)
        if (Board[cell] == Tile("o5")) {
            EXPECT_EQ(PlayMarks[cell], 1);  // taken back from this turn's laying, it keeps the mark
        }
}

TEST(JokerTrio, ARunLedByTheJokerGetsAColumnOfItsOwn)
{
    Rack("g13 J");
    LayRow(2, 9, "g9 g10 g11");  // right where a joker standing for the 11 would be placed
    // g12 can leave this set of four. With g13 it needs an 11, so the joker leads.
    LayRow(6, 1, "b12 g12 o12 r12");
    EXPECT_EQ(JokerTrio(Tile("g13")), 1);
    std::string groups = TableGroups();
    EXPECT_EQ(groups.find("g11 J"), std::string::npos) << groups;
    EXPECT_NE(groups.find("J g12 g13"), std::string::npos) << groups;
}
