// opening_test.cpp — the value of laid tiles and accepting a 30-point opening.
#include "board_fixture.h"
#include "model/game_state.h"
#include "model/opening.h"
#include "turns/game_phase.h"

#include <gtest/gtest.h>

// Checks how many points LaidValue gives the tiles laid this turn and when EvaluateOpening accepts
// them as an opening. Each case starts from a new fixture, lays rows with a mark, calls the
// function and reads the outcome from its result, the opened flags or the marks. The value field
// holds points in the LaidValue table but the expected opened flag, 0 or 1, in the opening table.
struct StretchCase { const char *tiles; int value; };

TEST(LaidValue, ValuesEachStretchWithItsJokers)
{
    // A joker counts as the tile its place calls for: b7 J J is 7 + 8 + 9 = 24, b12 J J is 12 + 13
    // + 1 = 26. Two tiles alone, b4 b5, are worth 0.
    const StretchCase cases[] = {
        {"b10 b11 b12", 33}, {"b10 b11 b12 b13", 46}, {"b7 g7 o7 r7", 28}, {"b12 b13 b1", 26},
        {"b5 b6 J", 18},     {"J b6 b7", 18},         {"b5 J b7", 18},     {"b7 g7 J", 21},
        {"J g7 b7", 21},     {"b7 J J", 24},          {"J b7 J", 21},      {"J J b7", 14},
        {"b12 J J", 26},     {"J b13 b1", 26},        {"b4 b5", 0},        {"b9 g9 o9 J", 36},
    };
    for (const StretchCase &c : cases) {
        NewFixture();
        LayRow(3, 2, c.tiles, 1);
        EXPECT_EQ(LaidValue(), c.value) << c.tiles;
    }
}

TEST(LaidValue, CountsOnlyTilesLaidThisTurn)
{
    NewFixture();
    LayRow(0, 1, "b4 b5", 0);
    LayRow(0, 3, "b6 b7 b8", 1);   // joins the table's b4 b5 but only its own three count
    LayRow(2, 1, "g5 g6 g7 g8", 1);
    // Tiles marked -1 do not count; these would add 30 to the expected 47.
    LayRow(4, 1, "o9 o10 o11", -1);
    EXPECT_EQ(LaidValue(), 21 + 26);
}

static void LayAndEvaluate(const char *tiles)
{
    NewFixture();
    LayRow(1, 4, tiles, 1);
    EvaluateOpening();
}

TEST(EvaluateOpening, OpensAtThirtyOrMore)
{
    // The sums are 33, 30 and 27, so exactly 30 is enough.
    const StretchCase cases[] = {{"b10 b11 b12", 1}, {"b9 b10 b11", 1}, {"b8 b9 b10", 0}};
    for (const StretchCase &c : cases) {
        LayAndEvaluate(c.tiles);
        EXPECT_EQ(CurrentHasOpened, c.value) << c.tiles;
        EXPECT_EQ(HasOpened[0], c.value) << c.tiles;
        // Opening clears the marks, while a refusal leaves them at 1. The leading zeros are the
        // empty columns 1 to 3.
        EXPECT_EQ(MarkRow(1), c.value ? "0 0 0 0 0 0" : "0 0 0 1 1 1") << c.tiles;
    }
}

TEST(EvaluateOpening, TwoStretchesOpenTogether)
{
    NewFixture();
    // Each stretch is worth 15, so neither would open alone.
    LayRow(0, 1, "b4 b5 b6", 1);
    LayRow(6, 10, "g5 o5 r5", 1);
    EvaluateOpening();
    EXPECT_EQ(CurrentHasOpened, 1);
    EXPECT_EQ(MarkRow(6), "0 0 0 0 0 0 0 0 0 0 0 0");
}

TEST(EvaluateOpening, AShortGroupAnywhereRefusesTheOpening)
{
    NewFixture();
    LayRow(0, 1, "b11 b12 b13", 1);
    // Not laid this turn, yet this pair blocks an opening worth 36.
    LayRow(5, 1, "g2 g3", 0);
    EvaluateOpening();
    EXPECT_EQ(CurrentHasOpened, 0);
    EXPECT_EQ(MarkRow(0), "1 1 1");
}

TEST(EvaluateOpening, DoesNothingOnceOpened)
{
    NewFixture();
    CurrentHasOpened = 1;
    LayRow(0, 1, "b11 b12 b13", 1);
    EvaluateOpening();
    EXPECT_EQ(MarkRow(0), "1 1 1");
    // Still 0 because the test set only CurrentHasOpened, and the call returned without recording
    // an opening for the seat.
    EXPECT_EQ(HasOpened[0], 0);
}
