// tile_pool_test.cpp — the random source, the deal and drawing from the pool.
#include "board_fixture.h"
#include "model/board_writer.h"
#include "model/game_state.h"
#include "model/tile_pool.h"
#include "turns/game_phase.h"
#include "view/table_check.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <map>
#include <vector>

// Checks the random source, the deal built on it and single draws from the pool. Seeding fixes the
// whole sequence, so a seed with the number of players and the rules determines every rack and the
// order of the pool. Deal sets these up in the shared globals before DealNewGame reads them; the
// tests then inspect Board, TilePool and PoolCount. The pool's tiles lie in slots 1 to PoolCount,
// and 0 means no tile.
TEST(Random, FollowsTheLinearCongruence)
{
    SeedRandom(0);
    EXPECT_EQ(Random(), 0);
    SeedRandom(1);
    // Agrees with the well-known C example generator: 1 x 1103515245 + 12345 = 1103527590, and div
    // 65536 gives 16838.
    EXPECT_EQ(Random(), 16838);
    EXPECT_EQ(Random(), 5758);
    EXPECT_EQ(Random(), 10113);
}

static void Deal(unsigned seed, int players, int rules)
{
    NewFixture();
    SeedRandom(seed);
    // LastPlayer is a seat number counted from 0, so two players give 1.
    LastPlayer = players - 1;
    Settings.Rules = rules;
    DealNewGame();
}

static std::vector<int> Cells(int first, int count) { return std::vector<int>(Board + first, Board + first + count); }

// Pinned from an independent transcription of the deal: seed 5, two players, jokers in play.
TEST(DealNewGame, SeedFiveTwoPlayersDealsTheseTiles)
{
    Deal(5, 2, RULES_STANDARD);
    // Two copies of 52 tiles and two jokers make 106; two racks of 14 leave 78.
    EXPECT_EQ(PoolCount, 78);
    EXPECT_EQ(std::vector<int>(TilePool + 1, TilePool + 6), (std::vector<int>{31, 2, 3, 27, 46}));
    EXPECT_EQ(TilePool[78], 33);
    EXPECT_EQ(TilePool[79], 0);
    // Seat 0 is sorted by tile code, while seat 1 below keeps the order in which its tiles came.
    EXPECT_EQ(Cells(RackBase(0), 14), (std::vector<int>{1, 4, 26, 29, 29, 30, 38, 40, 41, 44, 45, 51, 52, 52}));
    EXPECT_EQ(Cells(RackBase(1), 14), (std::vector<int>{6, 17, 7, 5, 34, 40, 22, 24, 32, 21, 43, 8, 44, 51}));
    EXPECT_EQ(Cells(SHOWN_RACK, 14), Cells(RackBase(0), 14));
    EXPECT_EQ(Board[SHOWN_RACK + 14], EMPTY_RACK);
    EXPECT_EQ(TurnCounter, 0);
}

TEST(DealNewGame, TheSameSeedDealsTheSameGame)
{
    Deal(777, 4, RULES_WRAP);
    // Copies are needed because the second deal overwrites the same arrays.
    std::vector<int> first(Board, Board + BOARD_CELLS), pool(TilePool, TilePool + POOL_SLOTS);
    Deal(777, 4, RULES_WRAP);
    EXPECT_EQ(first, std::vector<int>(Board, Board + BOARD_CELLS));
    EXPECT_EQ(pool, std::vector<int>(TilePool, TilePool + POOL_SLOTS));
}

struct DealCase { int players, rules, pool; };

TEST(DealNewGame, DealsTheWholeSetOnceWithOrWithoutJokers)
{
    // Rules 1 and 2 play with jokers, 106 tiles, and 3 and 4 without, 104. Each player takes 14:
    // 106 - 3 x 14 = 64, 104 - 3 x 14 = 62.
    const DealCase cases[] = {{2, 1, 78}, {3, 2, 64}, {4, 1, 50}, {2, 3, 76}, {3, 4, 62}, {4, 3, 48}};
    for (const DealCase &c : cases) {
        Deal(42, c.players, c.rules);
        EXPECT_EQ(PoolCount, c.pool);
        // Pool and racks are counted together, so a tile lost or dealt twice shows up as a count
        // other than 2.
        std::map<int, int> copies;
        for (int i = 1; i <= PoolCount; i++) copies[TilePool[i]]++;
        for (int seat = 0; seat < c.players; seat++)
            for (int j = 0; j < RACK_CELLS; j++)
                if (Board[RackBase(seat) + j] != EMPTY_RACK) copies[Board[RackBase(seat) + j]]++;
        int jokers = c.rules <= 2 ? 2 : 0;
        EXPECT_EQ((int)copies.size(), 52 + (jokers ? 1 : 0));
        for (auto [code, n] : copies) {
            if (code == JOKER) {
                EXPECT_EQ(n, jokers) << "players " << c.players << " rules " << c.rules;
            } else {
                EXPECT_TRUE(IsTileCode(code)) << code;
                EXPECT_EQ(n, 2) << "tile " << code;
            }
        }
        for (int seat = c.players; seat < NUM_SEATS; seat++) EXPECT_EQ(CountRackTiles(RackBase(seat)), 0);
    }
}

TEST(DealNewGame, SortsSeatZeroOnlyAndClearsTheTableAndMarks)
{
    NewFixture();
    LayRow(0, 1, "b1 b2 b3", 1);
    HasOpened[1] = 1;
    Deal(9, 4, RULES_STANDARD);
    std::vector<int> seat0 = Cells(RackBase(0), 14), seat1 = Cells(RackBase(1), 14);
    EXPECT_TRUE(std::is_sorted(seat0.begin(), seat0.end()));
    // The seed is fixed, so seat 1 cannot come out sorted by chance in some runs.
    EXPECT_FALSE(std::is_sorted(seat1.begin(), seat1.end()));
    EXPECT_EQ(TableRow(0), "");
    EXPECT_EQ(PlayMarks[1], 0);
    EXPECT_EQ(HasOpened[1], 0);
    EXPECT_EQ(Board[24], EMPTY_TABLE);
}

// The program starts with 0 in the row-end cells; a deal that is not preceded by the title picture
// (a game named on the command line that could not be opened) must still leave a table that checks.
TEST(DealNewGame, EmptiesTheRowEndCellsSoTheTableChecks)
{
    NewFixture();
    SeedRandom(9);
    // The bound is inclusive because the last row's end cell is TABLE_CELLS itself.
    for (int cell = TABLE_COLUMNS; cell <= TABLE_CELLS; cell += TABLE_COLUMNS) WriteBoardCell(cell, 0);
    DealNewGame();
    for (int cell = TABLE_COLUMNS; cell <= TABLE_CELLS; cell += TABLE_COLUMNS) EXPECT_EQ(Board[cell], EMPTY_TABLE) << cell;
    EXPECT_EQ(CheckTable(), 1);
}

TEST(DrawFromPool, TakesTheDrawnSlotOutAndEmptiesToZero)
{
    Deal(3, 2, RULES_STANDARD);
    // Seeding again after the deal makes the draw independent of how many random numbers the deal
    // used.
    SeedRandom(1);  // the next draw takes slot 16838 mod 78 + 1 = 69
    int expected = TilePool[69], next = TilePool[70];
    EXPECT_EQ(DrawFromPool(), expected);
    // The next tile moves down into the drawn slot, leaving no hole for a later draw to hit.
    EXPECT_EQ(TilePool[69], next);
    EXPECT_EQ(PoolCount, 77);
    while (PoolCount > 0) EXPECT_NE(DrawFromPool(), 0);
    EXPECT_EQ(DrawFromPool(), 0);
    // Slots given up must be cleared too, not just left beyond PoolCount.
    for (int i = 0; i < POOL_SLOTS; i++) EXPECT_EQ(TilePool[i], 0) << "slot " << i;
}
