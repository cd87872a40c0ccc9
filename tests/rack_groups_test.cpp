// rack_groups_test.cpp — new groups around rack tiles: complete groups, pairs with a table joker or a
// table tile, and joker swaps; the table and rack afterwards, and the marks the tiles carry.
#include "board_fixture.h"
#include "computer/rack_groups.h"
#include "model/game_state.h"
#include "model/group_rules.h"
#include "storage/fatal_stop.h"

#include <gtest/gtest.h>
#include <stdio.h>
#include <string>

class RackGroups : public ::testing::Test {
protected:
    void SetUp() override { NewFixture(); }
};

static void SetCandidate(const char *a, const char *b, const char *c = nullptr)
{
    Scratch[0] = Tile(a);
    Scratch[1] = Tile(b);
    Scratch[2] = c ? Tile(c) : 0;
}

static int CellOf(int row, int column) { return TABLE_COLUMNS * row + column; }

// ---- Complete groups -------------------------------------------------------------------------------

TEST_F(RackGroups, LayRackGroupPutsARunAndASetAtTheirHomes)
{
    LayRack("b5 g9 b6 r9 b7 o9 g7");
    SetCandidate("b5", "b6", "b7");
    EXPECT_EQ(LayRackGroup(3), 1);
    SetCandidate("g9", "o9", "r9");
    EXPECT_EQ(LayRackGroup(3), 1);
    EXPECT_EQ(TableText(), "0: . . . . b5 b6 b7 / 1: " + BlankCells(14) + "g9 o9 r9");
    EXPECT_EQ(MarkRow(0), "0 0 0 0 1 1 1");
    EXPECT_EQ(RackText(), "g7");
}

TEST_F(RackGroups, LayRackGroupReportsATileMissingFromTheRack)
{
    LayRack("b5 b6");
    SetCandidate("b5", "b6", "b7");
    EXPECT_EQ(Shown([] { return LayRackGroup(3); }), 0);
    EXPECT_EQ(FatalExit, EXIT_UNEXPECTED_ERROR);
}

// ---- Pairs with a table joker ----------------------------------------------------------------------

struct JokerPairCase {
    const char *rack, *x, *y;
    int position;
    std::string table;
};

TEST_F(RackGroups, PairWithJokerTakesTheJokerAndFillsItsPlaceWithTheTileItStoodFor)
{
    const JokerPairCase cases[] = {
        {"o4 b1 b2", "b1", "b2", 1, "0: b1 b2 J / 4: . . o3 o4 o5"},                  // a pair from 1: joker after
        {"o4 g5 g6", "g5", "g6", -1, "2: . . . J g5 g6 / 4: . . o3 o4 o5"},           // joker in front
        {"o4 r7 r9", "r7", "r9", 0, "4: . . o3 o4 o5 / 6: . . . . . . r7 J r9"},      // joker between
        {"o4 b7 r7", "b7", "r7", 1, "4: . . o3 o4 o5 / 6: " + BlankCells(20) + "b7 r7 J"},  // a set pair
    };
    for (const JokerPairCase &c : cases) {
        NewFixture();
        LayRow(4, 3, "o3 J o5", -1);  // the joker stands for the orange 4
        LayRack(c.rack);
        SetCandidate(c.x, c.y);
        EXPECT_EQ(PairWithJoker(c.position), 1) << c.x;
        EXPECT_EQ(TableText(), c.table) << c.x;
        EXPECT_EQ(MarkRow(4), "0 0 -1 1 -1") << c.x;  // the 4 is laid this turn
        EXPECT_EQ(RackText(), "") << c.x;
        int jokerCell = 0;
        for (int cell = 1; cell <= TABLE_CELLS; cell++)
            if (Board[cell] == JOKER) jokerCell = cell;
        EXPECT_EQ(PlayMarks[jokerCell], -1) << c.x;  // the joker keeps its own mark
        EXPECT_EQ(TableAllValid(), 1) << c.x;
    }
}

TEST_F(RackGroups, PairWithJokerKeepsThePairsOnlyCopyOfTheTileTheJokerStandsFor)
{
    LayRow(6, 21, "b7 J r7");  // the joker stands for the green 7, the lowest colour missing
    LayRack("g7 o7");
    SetCandidate("g7", "o7");
    EXPECT_EQ(PairWithJoker(1), 0);
    EXPECT_EQ(TableText(), "6: " + BlankCells(20) + "b7 J r7");
    EXPECT_EQ(RackText(), "g7 o7");

    LayRack("g7 g7 o7");  // with a second copy the joker can be used
    EXPECT_EQ(PairWithJoker(1), 1);
    EXPECT_EQ(TableText(), "6: " + BlankCells(20) + "b7 g7 r7 / 7: " + BlankCells(20) + "g7 o7 J");
    EXPECT_EQ(RackText(), "");
}

TEST_F(RackGroups, FindReplaceableJokerNeedsTheRepresentedTileInTheRack)
{
    LayRow(0, 3, "b3 J b5");
    LayRow(1, 15, "g9 J r9");
    LayRack("b9 o4 b9");
    int rackCell = 0;
    EXPECT_EQ(FindReplaceableJoker(0, &rackCell), CellOf(1, 16));  // no black 4; the 9s want b9
    EXPECT_EQ(rackCell, SHOWN_RACK + 2);                           // the last copy
    LayRack("o4");
    EXPECT_EQ(FindReplaceableJoker(0, &rackCell), 0);
}

// ---- Joker swaps -----------------------------------------------------------------------------------

struct Layout {
    int row, column;
    const char *tiles;
};

struct SwapCaseRow {
    const char *what;
    Layout groups[3];
    const char *rack;
    int played;
    std::string table;
};

TEST_F(RackGroups, JokerSwapGrowsARunOrMakesAGroupOfThreeWithAnEndTile)
{
    const std::string nines = "1: " + BlankCells(14) + "b9 g9 r9";
    const SwapCaseRow cases[] = {
        {"front: the run moves to a place with room",
         {{1, 15, "b9 J r9"}, {0, 11, "b11 b12 b13"}, {0, 0, nullptr}}, "g9 b9", 1,
         "1: " + BlankCells(8) + "b9 J b11 b12 b13 . b9 g9 r9"},
        {"behind: the run moves", {{1, 15, "b9 J r9"}, {4, 3, "o3 o4 o5"}, {0, 0, nullptr}}, "g9 o7", 1,
         nines + " / 5: . . o3 o4 o5 J o7"},
        {"a run's first tile", {{1, 15, "b9 J r9"}, {2, 4, "g4 g5 g6 g7"}, {0, 0, nullptr}}, "g9 g5", 1,
         nines + " / 2: . . . . g5 g6 g7 / 3: . . . g4 g5 J"},
        {"a run's last tile", {{1, 15, "b9 J r9"}, {2, 4, "g4 g5 g6 g7"}, {0, 0, nullptr}}, "g9 g6", 1,
         nines + " / 2: . . . g4 g5 g6 / 3: . . . . J g6 g7"},
        {"a set's last tile", {{1, 15, "b9 J r9"}, {4, 20, "b5 g5 o5 r5"}, {0, 0, nullptr}}, "g9 b5", 1,
         nines + " / 4: " + BlankCells(19) + "b5 g5 o5 / 5: " + BlankCells(20) + "J b5 r5"},
        // The joker itself is the run's last tile: it is never the end tile taken with the 6.
        {"the joker's own cell", {{0, 4, "b4 b5 b6 J"}, {0, 0, nullptr}, {0, 0, nullptr}}, "b7 b6", 0,
         "0: . . . b4 b5 b6 J"},
        // ... so the swap goes on to the next group, the set of 6s.
        {"the joker's own cell, then a set", {{0, 4, "b4 b5 b6 J"}, {5, 20, "b6 g6 o6 r6"}, {0, 0, nullptr}},
         "b7 b6", 1, "0: . . . b4 b5 b6 b7 / 5: " + BlankCells(19) + "b6 g6 o6 / 6: " + BlankCells(20) + "J b6 r6"},
    };
    for (const SwapCaseRow &c : cases) {
        NewFixture();
        for (const Layout &l : c.groups)
            if (l.tiles) LayRow(l.row, l.column, l.tiles);
        LayRack(c.rack);
        EXPECT_EQ(JokerSwap(), c.played) << c.what;
        EXPECT_EQ(TableText(), c.table) << c.what;
        EXPECT_EQ(RackText(), c.played ? "" : c.rack) << c.what;
        EXPECT_EQ(TableAllValid(), 1) << c.what;
    }
}

TEST_F(RackGroups, JokerSwapMarksTheRackTilesAndKeepsTheTableTilesMarks)
{
    LayRow(1, 15, "b9 J r9", -1);
    LayRow(0, 11, "b11 b12 b13", 0);
    LayRack("g9 b9");
    EXPECT_EQ(JokerSwap(), 1);
    EXPECT_EQ(MarkRow(1), "0 0 0 0 0 0 0 0 1 -1 0 0 0 0 -1 1 -1");
}

// Every row but the first is full at the black 9's home, so a run of five finds no place.
static void BlockRowsBelow()
{
    static const char *sets[] = {"g10 o10 r10", "g11 o11 r11", "g12 o12 r12", "g13 o13 r13", "g8 o8 r8", "b8 g8 o8"};
    for (int row = 2; row < TABLE_ROWS; row++) LayRow(row, 15, sets[row - 2]);
}

TEST_F(RackGroups, JokerSwapWithoutRoomForTheRunTakesOnlyItsFirstTile)
{
    WrapAllowed = 1;
    LayRow(0, 11, "b11 b12 b13 b1");
    LayRow(1, 15, "b9 J r9");
    BlockRowsBelow();
    LayRack("g9 b9");
    EXPECT_EQ(JokerSwap(), 1);
    EXPECT_EQ(TableRow(0), BlankCells(11) + "b12 b13 b1");  // the valid 12-13-1 stays where it was
    EXPECT_EQ(TableRow(1), BlankCells(8) + "b9 J b11 . . . b9 g9 r9");
    EXPECT_EQ(TableAllValid(), 1);
}

TEST_F(RackGroups, JokerSwapLeavesARunOfThreeAloneWhenItCannotMoveWhole)
{
    // Three groups of three in every row with five empty cells between them: no room for five tiles.
    for (int row = 0; row < TABLE_ROWS; row++) {
        LayRow(row, 1, row == 0 ? "b9 J r9" : "r4 g4 o4");
        LayRow(row, 9, row == 0 ? "b11 b12 b13" : "g5 o5 r5");
        LayRow(row, 17, "b6 g6 o6");
    }
    std::string before = TableText();
    LayRack("g9 b9");
    EXPECT_EQ(Shown(JokerSwap), 0);
    EXPECT_EQ(TableText(), before);
    EXPECT_EQ(RackText(), "g9 b9");
    EXPECT_EQ(FatalExit, 0);
}

// With the 12-13-1 rule a run 3..13-1 takes no joker and second 1 in front: that run would hold the 1
// twice. The joker stays where it is; the same run without its closing 1 is extended.
TEST_F(RackGroups, JokerSwapNeverExtendsARunIntoAnInvalidOne)
{
    WrapAllowed = 1;
    LayRow(0, 1, "J b13 b1");
    LayRow(4, 1, "o3 o4 o5 o6 o7 o8 o9 o10 o11 o12 o13 o1");
    std::string before = TableText();
    LayRack("o1 b12");
    EXPECT_EQ(JokerSwap(), 0);
    EXPECT_EQ(TableText(), before);
    EXPECT_EQ(RackText(), "o1 b12");

    NewFixture();
    WrapAllowed = 1;
    LayRow(0, 1, "J b13 b1");
    LayRow(4, 1, "o3 o4 o5 o6 o7 o8 o9 o10 o11 o12");
    LayRack("o1 b12");
    EXPECT_EQ(JokerSwap(), 1);
    EXPECT_EQ(TableGroups(), "b12 b13 b1 | o1 J o3 o4 o5 o6 o7 o8 o9 o10 o11 o12");
    EXPECT_EQ(TableAllValid(), 1);
}

// ---- Pairs laid with a tile taken from the table ---------------------------------------------------

TEST_F(RackGroups, LayPairWithTakenTilePutsTheTileInFrontOrBehind)
{
    // The orange 4 was just lifted from the end of 1-2-3-4; the new 4-5-6 extends the 1-2-3 left.
    LayRow(4, 1, "o1 o2 o3");
    LayRack("o5 o6 g7 o7");
    SetCandidate("o5", "o6");
    EXPECT_EQ(LayPairWithTakenTile(Tile("o4"), 1, 0, CellOf(4, 4)), 1);
    EXPECT_EQ(TableRow(4), "o1 o2 o3 o4 o5 o6");
    EXPECT_EQ(MarkRow(4), "0 0 0 0 1 1");

    SetCandidate("g7", "o7");
    EXPECT_EQ(LayPairWithTakenTile(Tile("b7"), 1, 1, CellOf(0, 2)), 1);
    EXPECT_EQ(TableRow(6), BlankCells(20) + "b7 g7 o7");
    EXPECT_EQ(MarkRow(6), "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 1 1 1");
    EXPECT_EQ(RackText(), "");
}

struct BehindCase {
    const char *row0;
    const char *x, *y, *tile;
    int wrap;
    const char *after;
};

TEST_F(RackGroups, LayPairWithTakenTileBehindJoinsOnlyTheRunThatContinuesIt)
{
    const BehindCase cases[] = {
        // 7-8 and the 9 join 10-11-12 in the first short stretch that leads to it.
        {"b1 b2 b3 . . . . b10 b11 b12", "b7", "b8", "b9", 0, "b1 b2 b3 . b7 b8 b9 b10 b11 b12"},
        // Nothing follows the 1 of 12-13-1: the green 1-2-3 after the short stretch is not joined.
        {"o1 o2 o3 . . . . g1 g2 g3 . r5 r6 r7", "b12", "b13", "b1", 1,
         "o1 o2 o3 . . . . g1 g2 g3 . r5 r6 r7 . b12 b13 b1"},
    };
    for (const BehindCase &c : cases) {
        NewFixture();
        WrapAllowed = c.wrap;
        LayRow(0, 1, c.row0);
        for (int row = 1; row < TABLE_ROWS; row++) LayRow(row, 1, "r1 r2 r3 r4 r5 r6 r7 r8 r9 r10 r11 r12 r13");
        LayRack(std::string(c.x).append(" ").append(c.y).c_str());
        SetCandidate(c.x, c.y);
        EXPECT_EQ(LayPairWithTakenTile(Tile(c.tile), 0, 0, CellOf(7, 20)), 1) << c.x;
        EXPECT_EQ(TableRow(0), c.after) << c.x;
        EXPECT_EQ(TableAllValid(), 1) << c.x;
    }
}

// The first short stretch lies at the end of row 0, and the next row begins with the 7-8-9 that would
// continue 4-5-6: that is no join, the third tile would stand on the row-end cell. The run goes to
// a place of its own.
TEST_F(RackGroups, LayPairWithTakenTileBehindNeverJoinsAcrossARowEnd)
{
    LayRow(0, 1, "b1 b2 b3 . b4 b5 b6 . b7 b8 b9 . g1 g2 g3 . g4 g5 g6 g7");
    LayRow(1, 1, "r7 r8 r9");
    for (int row = 2; row < TABLE_ROWS; row++) LayRow(row, 1, "o1 o2 o3 . o4 o5 o6 . o7 o8 o9 . g8 g9 g10 . o10 o11 o12");
    LayRack("r4 r5");
    SetCandidate("r4", "r5");
    EXPECT_EQ(LayPairWithTakenTile(Tile("r6"), 0, 0, CellOf(7, 22)), 1);
    EXPECT_EQ(TableRow(1), "r7 r8 r9 . r4 r5 r6");
    EXPECT_EQ(Board[CellOf(0, 24)], EMPTY_TABLE);
    EXPECT_EQ(TableAllValid(), 1);
}

struct TakenTileCase {
    const char *what;
    Layout group;
    const char *pair;
    int wrap;
    int played;
    std::string table;
};

TEST_F(RackGroups, RunPairFromTableLiftsTheTileBeforeOrAfterThePair)
{
    const TakenTileCase cases[] = {
        {"the 4 lifted for 5-6 goes in front", {4, 1, "o1 o2 o3 o4"}, "o5 o6", 0, 1, "4: o1 o2 o3 o4 o5 o6"},
        {"12-13 takes the 1 with the rule", {0, 1, "b1 b2 b3 b4"}, "b12 b13", 1, 1,
         "0: . b2 b3 b4 " + BlankCells(7) + "b12 b13 b1"},
        {"12-13 wants only the 11 without it", {0, 1, "b1 b2 b3 b4"}, "b12 b13", 0, 0, "0: b1 b2 b3 b4"},
        {"1-2 can only take the 3", {0, 3, "b3 b4 b5 b6"}, "b1 b2", 0, 1, "0: b1 b2 b3 b4 b5 b6"},
        // The 6 lifted from 6..13-1 would close the gap after 1-2-3 into 1..13-1: the new run goes to
        // the colour's second row instead.
        {"a join that would run past the 13", {6, 1, "r1 r2 r3 . . r6 r7 r8 r9 r10 r11 r12 r13 r1"}, "r4 r5", 1, 1,
         "6: r1 r2 r3 . . . r7 r8 r9 r10 r11 r12 r13 r1 / 7: . . . r4 r5 r6"},
    };
    for (const TakenTileCase &c : cases) {
        NewFixture();
        WrapAllowed = c.wrap;
        LayRow(c.group.row, c.group.column, c.group.tiles);
        LayRack(c.pair);
        char x[4], y[4];
        sscanf(c.pair, "%3s %3s", x, y);
        SetCandidate(x, y);
        EXPECT_EQ(RunPairFromTable(), c.played) << c.what;
        EXPECT_EQ(TableText(), c.table) << c.what;
        EXPECT_EQ(RackText(), c.played ? "" : c.pair) << c.what;
        EXPECT_EQ(TableAllValid(), 1) << c.what;
    }
}

TEST_F(RackGroups, SetPairFromTableTakesAMissingColourAndItsMark)
{
    LayRow(6, 20, "b7 g7 o7 r7", 1);  // laid this turn: the taken 7 keeps the mark 1
    LayRack("g7 o7");
    SetCandidate("g7", "o7");
    EXPECT_EQ(SetPairFromTable(), 1);
    EXPECT_EQ(TableText(), "6: " + BlankCells(20) + "g7 o7 r7 / 7: " + BlankCells(20) + "b7 g7 o7");
    EXPECT_EQ(PlayMarks[CellOf(7, 21)], 1);
    EXPECT_EQ(RackText(), "");
}

TEST_F(RackGroups, GapFromTablePutsTheTakenTileBetween)
{
    LayRow(6, 6, "r6 r7 r8 r9");
    LayRack("r5 r7");
    SetCandidate("r5", "r7");
    EXPECT_EQ(GapFromTable(), 1);
    EXPECT_EQ(TableText(), "6: " + BlankCells(6) + "r7 r8 r9 / 7: " + BlankCells(4) + "r5 r6 r7");
    EXPECT_EQ(MarkRow(7), "0 0 0 0 1 0 1");
    EXPECT_EQ(RackText(), "");
}

struct LevelCase {
    int level, isComputer, played;
};

TEST_F(RackGroups, ARunTileInsideASetOfThreeIsFreedOnlyWhereTheLevelAllowsIt)
{
    const LevelCase cases[] = {
        {LEVEL_BEGINNER, 1, 0}, {LEVEL_BEGINNER, 0, 1}, {LEVEL_NORMAL, 1, 0}, {LEVEL_NORMAL, 0, 0},
        {LEVEL_EXPERT, 1, 1},   {LEVEL_EXPERT, 0, 1},
    };
    for (const LevelCase &c : cases) {
        NewFixture();
        Settings.Level = c.level;
        CurrentIsComputer = c.isComputer;
        LayRow(2, 4, "g4 g5 g6 g7");
        LayRow(3, 21, "b4 o4 r4");  // the orange 4 only here; the set can do with the green 4
        LayRack("o5 o6");
        SetCandidate("o5", "o6");
        std::string before = TableText();
        EXPECT_EQ(RunPairFromTable(), c.played) << c.level << " " << c.isComputer;
        if (c.played) {
            EXPECT_EQ(TableText(), "2: . . . . g5 g6 g7 / 4: . . . o4 o5 o6 " + BlankCells(14) + "g4 b4 r4");
            EXPECT_EQ(RackText(), "");
        } else {
            EXPECT_EQ(TableText(), before);
            EXPECT_EQ(RackText(), "o5 o6");
        }
        EXPECT_EQ(TableAllValid(), 1);
    }
}

TEST_F(RackGroups, ThePairSurvivesATakeThatReHomesStrandedTiles)
{
    // The 7 ends a run of three: the 5 and 6 join 2-3-4 before it is handed over, and the pair in
    // Scratch slots 0 and 1 is still the one laid with it.
    LayRow(2, 5, "g5 g6 g7");
    LayRow(3, 2, "g2 g3 g4");
    LayRack("g8 g9");
    SetCandidate("g8", "g9");
    EXPECT_EQ(Shown(RunPairFromTable), 1);
    EXPECT_EQ(TableText(), "2: " + BlankCells(6) + "g7 g8 g9 / 3: . g2 g3 g4 g5 g6");
    EXPECT_EQ(RackText(), "");
    EXPECT_EQ(FatalExit, 0);
}
