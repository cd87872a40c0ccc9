// joker_finish_test.cpp — laying out a short rack with its joker, and one tile with a joker.
#include "board_fixture.h"
#include "computer/joker_finish.h"
#include "computer/planner.h"
#include "computer/sorted_rack.h"
#include "model/game_state.h"

#include <gtest/gtest.h>


// Starts from a new fixture each time, so the table afterwards shows only what this one call laid,
// and hands back the function's own result.
static int Finish(const char *rack, int wrap = 0)
{
    NewFixture();
    Settings.Level = LEVEL_NORMAL;
    WrapAllowed = wrap;
    CurrentIsComputer = 1;
    LayRack(rack);
    return FinishRackWithJoker(SortedRackCopy());
}

// A result of -1 means the whole rack was laid; 0 and 1 leave the table empty, 1 being the lone
// joker. In the table text "|" parts two groups.
struct FinishCase { const char *rack; int wrap; int result; const char *table; };

TEST(FinishRackWithJoker, LaysTheWholeRackAsOneGroupWhereItCan)
{
    // A joker fills a gap first: b5 b7 J gives b5 J b7. Otherwise it goes in front or behind, as
    // the numbers 1 to 13 allow: b1 b2 J, but J b12 b13. With wrap, 1 may follow 13. Seven tiles
    // give 0 even when they form a run, and the last case needs two groups.
    const FinishCase cases[] = {
        {"J", 0, 1, ""},
        {"J J", 0, 0, ""},
        {"b5 b6", 0, 0, ""},
        {"b1 b2 b3 b4 b5 b6 J", 0, 0, ""},
        {"b5 b6 J", 0, -1, "J b5 b6"},
        {"b1 b2 J", 0, -1, "b1 b2 J"},
        {"b12 b13 J", 0, -1, "J b12 b13"},
        {"b5 b7 J", 0, -1, "b5 J b7"},
        {"b1 b13 J", 1, -1, "J b13 b1"},
        {"b1 b12 J", 1, -1, "b12 J b1"},
        {"b1 b13 J", 0, 0, ""},
        {"b1 b12 J", 0, 0, ""},
        {"b7 g7 J", 0, -1, "b7 g7 J"},
        {"b7 b7 J", 0, 0, ""},
        {"b12 J J", 0, -1, "J J b12"},
        {"b4 b5 b7 J", 0, -1, "b4 b5 J b7"},
        {"b1 b11 b13 J", 1, -1, "b11 J b13 b1"},
        {"b9 b10 J J", 0, -1, "b9 b10 J J"},
        {"b11 b12 J J", 0, -1, "J J b11 b12"},
        {"b11 b13 J J", 0, -1, "J b11 J b13"},
        {"b10 b11 b13 J J", 0, -1, "J b10 b11 J b13"},
        {"b1 b11 b13 J J", 1, -1, "J b11 J b13 b1"},
        {"b3 b4 b6 b7 J", 0, -1, "b3 b4 J b6 b7"},
        {"b1 b10 b11 b13 J", 1, -1, "b10 b11 J b13 b1"},
        {"b3 b4 g8 g9 J J", 0, -1, "b3 b4 J | g8 g9 J"},
    };
    for (const FinishCase &c : cases) {
        EXPECT_EQ(Finish(c.rack, c.wrap), c.result) << c.rack;
        // Compared for every result, so a refusal that had already laid some tiles would fail
        // here.
        EXPECT_EQ(TableGroups(), c.table) << c.rack;
        if (c.result == -1) {
            EXPECT_EQ(RackText(), "") << c.rack;
        }
    }
}

TEST(FinishRackWithJoker, LaidTilesCarryTheMarkOne)
{
    Finish("b5 b6 J");
    int laid = 0;
    for (int cell = 1; cell <= TABLE_CELLS; cell++)
        if (Board[cell] != EMPTY_TABLE) {
            EXPECT_EQ(PlayMarks[cell], 1) << cell;
            laid++;
        }
    // Without this count an empty table would pass the loop unnoticed.
    EXPECT_EQ(laid, 3);
}

TEST(PlayTileWithJoker, BeginnerComputerSeatsNeverPlayOneTileWithAJoker)
{
    NewFixture();
    Settings.Level = LEVEL_BEGINNER;
    CurrentIsComputer = 1;
    LayRack("b3 J");
    LayRow(0, 9, "b5 b6 b7");
    EXPECT_EQ(PlayTileWithJoker(Tile("b3")), 0);
    EXPECT_EQ(RackText(), "b3 J");
    // The refused call left rack and table as they were, so the same position serves again and
    // only the kind of player differs.
    CurrentIsComputer = 0;  // a person asking for help at beginner level
    EXPECT_EQ(PlayTileWithJoker(Tile("b3")), 1);
}

TEST(PlayTileWithJoker, ExtendsARunFrontBesideItWhenThereIsRoom)
{
    NewFixture();
    CurrentIsComputer = 1;
    LayRack("b3 J");
    // The run fills columns 10 to 12, so b3 and the joker, standing for 4, fit in columns 8 and 9.
    LayRow(0, 10, "b5 b6 b7");
    EXPECT_EQ(PlayTileWithJoker(Tile("b3")), 1);
    EXPECT_EQ(TableRow(0), ". . . . . . . b3 J b5 b6 b7");
    EXPECT_EQ(MarkRow(0), "0 0 0 0 0 0 0 1 1 0 0 0");
}

TEST(PlayTileWithJoker, MovesTheRunWhenItsFrontHasNoRoom)
{
    NewFixture();
    CurrentIsComputer = 1;
    LayRack("b3 J");
    // Only column 1 is free in front, one cell for two tiles, so the run must move. The groups are
    // compared because its new place does not matter.
    LayRow(0, 2, "b5 b6 b7", -1);
    EXPECT_EQ(PlayTileWithJoker(Tile("b3")), 1);
    EXPECT_EQ(TableGroups(), "b3 J b5 b6 b7");
    EXPECT_EQ(RackText(), "");
}

TEST(PlayTileWithJoker, ATakenTileLaidThisTurnKeepsItsMark)
{
    NewFixture();
    CurrentIsComputer = 1;
    LayRack("b5 J");
    // A run of four can spare an end tile and keep three, so g5 can join b5 and the joker.
    LayRow(2, 1, "g2 g3 g4 g5", 1);
    EXPECT_EQ(PlayTileWithJoker(Tile("b5")), 1);
    EXPECT_EQ(TableGroups(), "g2 g3 g4 | g5 b5 J");
    EXPECT_EQ(RackText(), "");
    // The new group may lie anywhere, so g5 is looked up by value.
    for (int cell = 1; cell <= TABLE_CELLS; cell++)
        if (Board[cell] == Tile("g5")) {
            EXPECT_EQ(PlayMarks[cell], 1);
        }
}
