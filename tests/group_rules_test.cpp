// group_rules_test.cpp — the rule of legal groups and the walk over the table's groups.
#include "board_fixture.h"
#include "model/board_writer.h"
#include "model/game_state.h"
#include "model/group_rules.h"
#include "model/table_groups.h"
#include "view/table_check.h"

#include <gtest/gtest.h>
#include <sstream>
#include <vector>

// Splits on whitespace, so repeated or trailing spaces add no tile, and converts each name through
// Tile.
static std::vector<int> Tiles(const char *names)
{
    std::istringstream in(names);
    std::vector<int> tiles;
    std::string name;
    while (in >> name) tiles.push_back(Tile(name.c_str()));
    return tiles;
}

// The space after each number separates it from extra: BlackRun(1, 13, "b1") ends in "b13 b1",
// giving 14 tiles.
static std::string BlackRun(int first, int last, const char *extra = "")
{
    std::string text;
    for (int n = first; n <= last; n++) text += "b" + std::to_string(n) + " ";
    return text + extra;
}

// The text is an owning std::string because BlackRun returns a temporary, which a const char*
// member would outlive.
struct GroupCase { std::string tiles; int wrap; int result; };

TEST(ValidateGroup, JudgesRowsAsRunsSetsOrTheFirstTileThatBreaksThem)
{
    // A positive result is the tile count; a negative one is the 1-based position of the first
    // tile that breaks the group. So "b5 b9" gives -2, and "J b1 b2" without wrap gives -3, since
    // J b1 alone could still begin a set. Wrap lets a run end on 1 after 13 but not continue: "b12
    // b13 J b2" fails at tile 4.
    const GroupCase cases[] = {
        {"b5", 0, 1},           {"b5", 1, 1},           {"b5 b9", 0, -2},
        {"J b9", 0, 2},         {"b3 b4 b5", 0, 3},     {BlackRun(1, 13), 0, 13},
        {"b12 b13 b1", 0, -3},  {"b12 b13 b1", 1, 3},   {"b11 b12 b13 J", 0, -4},
        {"b11 b12 b13 J", 1, 4}, {"b12 b13 J b2", 1, -4}, {"b13 b1 b2", 1, -2},
        {"J b12 b13", 0, 3},    {"J b1 b2", 0, -3},     {"J J b5", 0, 3},
        {"b1 b2 J", 0, 3},      {"b3 J b5", 0, 3},      {"b3 J b6", 0, -3},
        {"b5 b4 b3", 0, -2},    {"b3 b5 b4", 0, -2},    {BlackRun(1, 13, "b1"), 0, -14},
        {BlackRun(1, 13, "b1"), 1, -14}, {BlackRun(1, 13, "J"), 1, 14}, {BlackRun(1, 13, "J"), 0, -14},
        {"b7 g7 o7", 0, 3},     {"b7 g7 o7 r7", 0, 4},  {"b7 g7 o7 r7 J", 0, -5},
        {"b7 g7 b7", 0, -3},    {"b7 g7 o8", 0, -3},
        // Runs of another colour, sets led by jokers, a run that changes colour.
        {"r11 r12 r13", 0, 3},  {"J J b7 g7", 0, 4},    {"J J J", 0, 3},
        {"b4 b5 g6", 0, -3},    {"g12 g13 g1", 1, 3},   {"g12 g13 b1", 1, -3},
    };
    for (const GroupCase &c : cases) {
        WrapAllowed = c.wrap;
        std::vector<int> t = Tiles(c.tiles.c_str());
        EXPECT_EQ(ValidateGroup(t.data(), (int)t.size()), c.result) << c.tiles << " wrap " << c.wrap;
    }
    // WrapAllowed is shared state, so it goes back to 0 for later tests. EXPECT_EQ doesn't leave
    // the function, so a failed case still reaches this line.
    WrapAllowed = 0;
}

TEST(NextTableGroup, EmptyTableHasNoGroup)
{
    NewFixture();
    int start = 1, end = 0;
    EXPECT_EQ(NextTableGroup(&start, &end), -1);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 193);
}

TEST(NextTableGroup, StartInsideAGroupGivesTheWholeGroup)
{
    NewFixture();
    LayRow(0, 5, "b3 b4 b5 b6 b7");
    // Cell 7 lies in the middle of the group, so start must move back to 5 as well as end forward
    // to 9.
    int start = 7, end = 0;
    EXPECT_EQ(NextTableGroup(&start, &end), 1);
    EXPECT_EQ(start, 5);
    EXPECT_EQ(end, 9);
}

TEST(NextTableGroup, GroupsNeverRunAcrossTheRowSeparator)
{
    NewFixture();
    LayRow(0, 22, "b1 b2");
    LayRow(1, 1, "b3");
    std::vector<std::pair<int, int>> groups;
    // Only start needs a value on entry. Resuming at end + 1 lands on 24, the separator between
    // the rows, and the walk goes on to 25.
    int start = 1, end;
    while (NextTableGroup(&start, &end) >= 0) {
        groups.push_back({start, end});
        start = end + 1;
    }
    // ASSERT stops the test here, before a short vector is indexed below.
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0], std::make_pair(22, 23));
    EXPECT_EQ(groups[1], std::make_pair(25, 25));
}

struct KindCase { const char *tiles; int kind; };

// The kind is no verdict on legality: "b5 g6 o7 r8 b9" mixes colours yet counts as run-like
// because its numbers climb.
TEST(NextTableGroup, TellsRunLikeFromSetLikeGroups)
{
    const KindCase cases[] = {
        {"b3 b4 b5", 1}, {"b7 g7 o7", 0}, {"J b5 b6", 1}, {"J b7 g7", 0}, {"J J J", 0},
        {"J J b1", 0},   // a 1 cannot stand third in a run
        {"J b2", 1},     {"b5 g6 o7 r8 b9", 1}, {"-b7 g7 o7", 0},
    };
    for (const KindCase &c : cases) {
        NewFixture();
        LayRow(2, 1, c.tiles);
        int start = 1, end;
        EXPECT_EQ(NextTableGroup(&start, &end), c.kind) << c.tiles;
    }
}

TEST(CheckTable, HighlightsFaultsAndASecondCallClearsThem)
{
    NewFixture();
    LayRow(0, 1, "b4");
    LayRow(1, 1, "b3 b4 b6");
    EXPECT_EQ(CheckTable(), 0);
    EXPECT_EQ(TableRow(0), "-b4");
    EXPECT_EQ(TableRow(1), "b3 b4 -b6");
    // The table is still faulty, so the result stays 0 even though this call removes the marks.
    EXPECT_EQ(CheckTable(), 0);
    EXPECT_EQ(TableRow(0), "b4");
    EXPECT_EQ(TableRow(1), "b3 b4 b6");
}

TEST(CheckTable, AcceptsALegalTableAndRefusesATileOnASeparator)
{
    NewFixture();
    LayRow(0, 1, "b3 b4 b5");
    LayRow(3, 10, "b7 g7 -o7");
    EXPECT_EQ(CheckTable(), 1);
    EXPECT_EQ(TableAllValid(), 1);
    // Rows are 24 cells apart, so 48 = 2 * 24 is the separator just before row 2.
    WriteBoardCell(48, Tile("r9"));
    EXPECT_EQ(CheckTable(), 0);
    EXPECT_EQ(TableAllValid(), 0);  // and alone there it is a group of one
}

TEST(TableAllValid, RefusesShortGroupsWithoutTouchingTheTable)
{
    NewFixture();
    LayRow(0, 1, "b3 b4 b5");
    LayRow(5, 1, "g9 o9");
    EXPECT_EQ(TableAllValid(), 0);
    // Unlike CheckTable, this query leaves the short group unmarked.
    EXPECT_EQ(TableRow(5), "g9 o9");
}
