// lay_layout_test.cpp — a new arrangement as a new table, and the moves that carry it out.
#include "board_fixture.h"
#include "computer/lay_layout.h"
#include "model/board_writer.h"
#include "model/game_state.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>

class LayLayout : public ::testing::Test {
protected:
    void SetUp() override { NewFixture(); }
};

// An arrangement written as groups of tile names between bars: "b1 b2 b3 | g7 o7 J".
static LayAnswer Arrangement(const char *text)
{
    LayAnswer a = {};
    std::istringstream in(text);
    std::string name;
    int tiles[LAY_MAX_TILES], n = 0;
    while (in >> name) {
        if (name == "|") {
            AppendLayGroup(&a, tiles, n);
            n = 0;
        } else {
            tiles[n++] = Tile(name.c_str());
        }
    }
    if (n) AppendLayGroup(&a, tiles, n);
    return a;
}

static int Table[TABLE_CELLS + 1];
static int Target[TABLE_CELLS + 1];

static void CopyTable()
{
    for (int cell = 1; cell <= TABLE_CELLS; cell++) Table[cell] = Board[cell];
}

// The target's table written onto the board, to read it back with the fixture's pictures.
static void ShowTarget()
{
    for (int cell = 1; cell <= TABLE_CELLS; cell++) WriteBoardCell(cell, Target[cell]);
}

TEST_F(LayLayout, GroupsTheMoveKeepsStayAndNewOnesTakeTheTightestRoom)
{
    LayRow(0, 1, "b1 b2 b3 . . . . g5 g6 g7");
    LayRow(1, 1, "r1 r2 r3 r4 r5 r6 r7 r8 r9 r10 r11 r12 r13 . . . . . . . o1 o2 o3");
    CopyTable();
    LayAnswer a = Arrangement("o9 r9 b9 | g5 g6 g7 | r1 r2 r3 r4 r5 r6 r7 r8 r9 r10 r11 r12 r13 | b1 b2 b3 | o1 o2 o3");
    ASSERT_EQ(PlanNewTable(Table, &a, Target), 1);
    ShowTarget();
    // Between r13 and o1 there are five usable cells, the tightest stretch for three tiles.
    EXPECT_EQ(TableRow(0), "b1 b2 b3 . . . . g5 g6 g7");
    EXPECT_EQ(TableRow(1), "r1 r2 r3 r4 r5 r6 r7 r8 r9 r10 r11 r12 r13 . o9 r9 b9 . . . o1 o2 o3");
}

TEST_F(LayLayout, AChangedGroupLeavesItsCellsAndItsPartsGoHomeOrToTheTightestRoom)
{
    LayRow(0, 1, "b1 b2 b3 b4 b5 b6");
    LayRow(1, 1, "g1 g2 g3");
    CopyTable();
    LayAnswer a = Arrangement("b1 b2 b3 | b3 b4 b5 b6 | g1 g2 g3");
    ASSERT_EQ(PlanNewTable(Table, &a, Target), 1);
    ShowTarget();
    // The longer part takes its home in black's first row; the shorter one's home there and in the
    // second row is taken, so it goes to the tightest stretch, after b6.
    EXPECT_EQ(TableText(), "0: . . b3 b4 b5 b6 . b1 b2 b3 / 1: g1 g2 g3");
}

struct HomeCase {
    const char *group;
    int row, column;
};

// On an empty table: a run in its colour's first row, each tile in its number's column; a set of 1..7
// at the right end of row number - 1, of 8..13 from column 15 of row number - 8.
static const HomeCase HOMES[] = {
    {"g3 g4 g5", 2, 3},   {"J o2 o3", 4, 1},      {"r12 r13 r1", 6, 12},
    {"b9 g9 o9", 1, 15},  {"b5 g5 o5", 4, 21},    {"b1 g1 r1 J", 0, 20},
};

TEST_F(LayLayout, ANewGroupGoesToItsHomeWhenItIsFree)
{
    for (const HomeCase &h : HOMES) {
        SCOPED_TRACE(h.group);
        NewFixture();
        WrapAllowed = 1;
        CopyTable();
        LayAnswer a = Arrangement(h.group);
        ASSERT_EQ(PlanNewTable(Table, &a, Target), 1);
        EXPECT_EQ(Target[h.row * TABLE_COLUMNS + h.column], a.tiles[0]);
    }
}

TEST_F(LayLayout, NoRoomOrABrokenGroupIsRefused)
{
    // Every row holds four groups three cells apart: one usable cell between each two, none for three.
    for (int row = 0; row < TABLE_ROWS; row++) LayRow(row, 1, "b1 b2 b3 . . . b4 b5 b6 . . . b7 b8 b9 . . . g1 g2 g3");
    CopyTable();
    LayAnswer crowded = Arrangement("o9 r9 b9");
    TableGroupList groups;
    ListTableGroups(Table, &groups);
    for (int g = 0; g < groups.count; g++) AppendLayGroup(&crowded, Table + groups.first[g], groups.length[g]);
    EXPECT_EQ(PlanNewTable(Table, &crowded, Target), 0);
    NewFixture();
    CopyTable();
    LayAnswer broken = Arrangement("o9 r9 b8");
    EXPECT_EQ(PlanNewTable(Table, &broken, Target), 0);
}

// Plays the plan on a copy of the board: every move takes a tile from a held cell to an empty one.
static void ExpectPlanReaches(const MovePlan &plan)
{
    static int cells[RACK_END];
    for (int cell = 0; cell < RACK_END; cell++) cells[cell] = Board[cell];
    for (int m = 0; m < plan.count; m++) {
        int from = plan.from[m], to = plan.to[m];
        ASSERT_TRUE(to >= 1 && to <= TABLE_CELLS && !IsSeparator(to)) << "move " << m;
        ASSERT_EQ(cells[to], EMPTY_TABLE) << "move " << m;
        ASSERT_TRUE(cells[from] != EMPTY_TABLE && cells[from] != EMPTY_RACK) << "move " << m;
        cells[to] = cells[from];
        cells[from] = from <= TABLE_CELLS ? EMPTY_TABLE : EMPTY_RACK;
    }
    for (int cell = 1; cell <= TABLE_CELLS; cell++) EXPECT_EQ(cells[cell], Target[cell]) << "cell " << cell;
}

TEST_F(LayLayout, MovesReachTheTargetThroughEmptyCellsEvenInARing)
{
    LayRow(0, 1, "b1 b2 b3 . g1 g2 g3");
    LayRack("o1 J r5");
    CopyTable();
    for (int cell = 1; cell <= TABLE_CELLS; cell++) Target[cell] = EMPTY_TABLE;
    // The two groups change places, and o1 with the joker joins the black run.
    const char *row0[] = {"g1", "g2", "g3", ".", "b1", "b2", "b3", "J", ".", "o1"};
    for (int i = 0; i < 10; i++) Target[1 + i] = Tile(row0[i]);
    Target[10] = EMPTY_TABLE;
    Target[25] = Tile("o1");
    Target[26] = Tile("g1");
    Target[27] = Tile("b1");
    static MovePlan plan;
    // o1 g1 b1 needs a second g1 and b1 that the board does not have: refused.
    EXPECT_EQ(PlanMoves(Board, Target, &plan), 0);
    Target[25] = Target[26] = Target[27] = EMPTY_TABLE;
    ASSERT_EQ(PlanMoves(Board, Target, &plan), 1);
    ExpectPlanReaches(plan);
}

TEST_F(LayLayout, ATableTileTheTargetLeavesOutIsRefused)
{
    LayRow(0, 1, "b1 b2 b3 b4");
    CopyTable();
    for (int cell = 1; cell <= TABLE_CELLS; cell++) Target[cell] = Table[cell];
    Target[4] = EMPTY_TABLE;
    static MovePlan plan;
    EXPECT_EQ(PlanMoves(Board, Target, &plan), 0);
}
