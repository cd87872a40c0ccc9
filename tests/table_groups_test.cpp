// table_groups_test.cpp — the list of the table's groups answers every walk as the plain scan does,
// however the table is written, and its checking mode catches a writer that does not tell it.
#include "board_fixture.h"
#include "model/board_writer.h"
#include "model/game_state.h"
#include "model/table_groups.h"
#include "platform/headless/headless.h"
#include "storage/fatal_stop.h"
#include "turns/timing.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

// Every start a caller can give, from the guard cell to past the table.
static void ExpectListAgreesWithScan(const std::string &what)
{
    for (int start = 0; start <= TABLE_CELLS + 2; start++) {
        int listedStart = start, listedEnd = -5, scannedStart = start, scannedEnd = -5;
        int listed = NextTableGroup(&listedStart, &listedEnd);
        int scanned = ScanTableGroup(&scannedStart, &scannedEnd);
        ASSERT_EQ(listed, scanned) << what << ", walk from " << start;
        ASSERT_EQ(listedStart, scannedStart) << what << ", walk from " << start;
        ASSERT_EQ(listedEnd, scannedEnd) << what << ", walk from " << start;
    }
}

// What a table cell may hold, a game's values and the odd ones: tiles plain and highlighted, jokers,
// empty cells (mostly), a highlighted empty value, and 0 as the row ends hold before the first deal.
static int RandomCellValue(std::mt19937 &random, int cell)
{
    int roll = random() % 100;
    if (IsSeparator(cell)) return roll < 90 ? EMPTY_TABLE : roll < 95 ? 0 : 1 + roll % 13;
    if (roll < 55) return EMPTY_TABLE;
    if (roll < 58) return roll % 2 ? JOKER : -JOKER;
    if (roll < 59) return -EMPTY_TABLE;
    int code = 14 * (random() % 4) + 1 + random() % 13;
    return roll < 80 ? code : -code;
}

TEST(TableGroups, AgreeWithTheScanOnRandomTablesFromEveryStart)
{
    for (unsigned seed = 1; seed <= 300; seed++) {
        NewFixture();
        std::mt19937 random(seed);
        int table[TABLE_CELLS + 1] = {};
        for (int cell = 1; cell <= TABLE_CELLS; cell++) table[cell] = RandomCellValue(random, cell);
        if (seed % 2) {
            WriteBoardCells(1, table + 1, TABLE_CELLS);
        } else {
            for (int cell = TABLE_CELLS; cell >= 1; cell--) WriteBoardCell(cell, table[cell]);
        }
        ExpectListAgreesWithScan("random table " + std::to_string(seed));
    }
}

// One table changed a cell at a time, walked in between: a change in any row, a highlight put on or
// taken off, a row end opened and closed again, must show at the next walk.
TEST(TableGroups, AgreeWithTheScanAfterEverySingleWrite)
{
    NewFixture();
    std::mt19937 random(20);
    for (int write = 0; write < 4000; write++) {
        int cell = 1 + random() % TABLE_CELLS;
        int value = write % 3 == 0 ? -Board[cell] : RandomCellValue(random, cell);
        WriteBoardCell(cell, value);
        ExpectListAgreesWithScan("write " + std::to_string(write) + " of " + std::to_string(value) + " to cell " +
                                 std::to_string(cell));
        if (HasFailure()) return;
    }
}

struct WalkCase {
    const char *what;
    int start, kind, groupStart, groupEnd;
};

// The walks on one small table after it changed under the list: a run split by taking out its middle
// tile, a set grown by one, a highlight that changes nothing.
TEST(TableGroups, FollowChangesOfTheTable)
{
    NewFixture();
    LayRow(0, 3, "b3 b4 b5 b6 b7");
    LayRow(2, 10, "g9 o9 r9");
    int start = 1, end;
    ASSERT_EQ(NextTableGroup(&start, &end), 1);  // the list is built for this table
    WriteBoardCell(5, EMPTY_TABLE);
    WriteBoardCell(61, Tile("b9"));
    WriteBoardCell(58, -Board[58]);
    const WalkCase cases[] = {
        {"before the first group", 1, 1, 3, 4},
        {"inside the left half of the split run", 4, 1, 3, 4},
        {"on the emptied cell", 5, 1, 6, 7},
        {"at the end of the first row", 8, 0, 58, 61},
        {"inside the grown set, on its highlighted tile", 58, 0, 58, 61},
        {"after the last group", 62, -1, 0, SHOWN_RACK},
    };
    for (const WalkCase &c : cases) {
        int s = c.start, e = 0;
        EXPECT_EQ(NextTableGroup(&s, &e), c.kind) << c.what;
        EXPECT_EQ(s, c.groupStart) << c.what;
        EXPECT_EQ(e, c.groupEnd) << c.what;
    }
}

TEST(TableGroupChecking, CountsAWalkAfterAWriterThatWentAroundTheList)
{
    NewFixture();
    LayRow(0, 1, "b3 b4 b5");
    CheckTableGroups(1);
    int start = 1, end;
    EXPECT_EQ(NextTableGroup(&start, &end), 1);
    EXPECT_EQ(TableGroupChecks, 1);
    EXPECT_EQ(TableGroupMismatches, 0);
    // A forgotten writer, as no game code can be: only the board's own writer may touch its storage.
    BoardStorage[2] = EMPTY_TABLE;
    start = 1;
    EXPECT_EQ(NextTableGroup(&start, &end), 1);  // the scan's answer, the lone b3
    EXPECT_EQ(start, 1);
    EXPECT_EQ(end, 1);
    EXPECT_EQ(TableGroupChecks, 2);
    EXPECT_EQ(TableGroupMismatches, 1);
}

struct CheckedGamesCase {
    int level, rules;
};

class TableGroupsInGames : public ::testing::TestWithParam<CheckedGamesCase> {};

enum { CHECKED_SEEDS = 100, CHECKED_STEP_LIMIT = 2000 };

// Whole seeded demonstrations (2, 3 and 4 seats) in the checking mode: every walk of every game that
// the list answers must be the scan's walk.
TEST_P(TableGroupsInGames, TheListAndTheScanAgreeOnEveryWalk)
{
    const CheckedGamesCase &c = GetParam();
    long long checks = 0;
    for (int players = 2; players <= NUM_SEATS; players++)
        for (unsigned seed = 1; seed <= CHECKED_SEEDS; seed++) {
            StartDemonstration(players, c.level, c.rules, 1000 * players + seed);
            CheckTableGroups(1);
            for (int step = 0; step < CHECKED_STEP_LIMIT && DemoMode && GameState >= 0 && !FatalExit && !HeadlessStuck;
                 step++)
                DemoStep();
            EXPECT_EQ(TableGroupMismatches, 0) << players << " players, seed " << 1000 * players + seed;
            checks += TableGroupChecks;
        }
    EXPECT_GT(checks, 0);
}

INSTANTIATE_TEST_SUITE_P(
    LevelsAndRules, TableGroupsInGames,
    ::testing::Values(CheckedGamesCase{LEVEL_BEGINNER, RULES_STANDARD}, CheckedGamesCase{LEVEL_BEGINNER, RULES_WRAP},
                      CheckedGamesCase{LEVEL_BEGINNER, RULES_NO_JOKERS},
                      CheckedGamesCase{LEVEL_BEGINNER, RULES_WRAP_NO_JOKERS},
                      CheckedGamesCase{LEVEL_NORMAL, RULES_STANDARD}, CheckedGamesCase{LEVEL_NORMAL, RULES_WRAP},
                      CheckedGamesCase{LEVEL_NORMAL, RULES_NO_JOKERS}, CheckedGamesCase{LEVEL_NORMAL, RULES_WRAP_NO_JOKERS},
                      CheckedGamesCase{LEVEL_EXPERT, RULES_STANDARD}, CheckedGamesCase{LEVEL_EXPERT, RULES_WRAP},
                      CheckedGamesCase{LEVEL_EXPERT, RULES_NO_JOKERS}, CheckedGamesCase{LEVEL_EXPERT, RULES_WRAP_NO_JOKERS}),
    [](const ::testing::TestParamInfo<CheckedGamesCase> &info) {
        return "Level" + std::to_string(info.param.level) + "Rules" + std::to_string(info.param.rules);
    });
