// sets_to_runs_test.cpp — sets of consecutive numbers regrouped into runs for a rack tile.
#include "board_fixture.h"
#include "computer/sets_to_runs.h"
#include "model/game_state.h"

#include <gtest/gtest.h>

// Checks how sets of three neighbouring numbers become runs, so that a rack tile can be added at a
// run's end. ThreeSetsOfFiveSixSeven lays the standard case of 13 tiles: nine make the runs 5 6 7
// in three colours, and b5 g5 o5 r5 is left as a set. SetsToRuns works on the board, SplitIntoRuns
// on lists of codes and cells.
static void ThreeSetsOfFiveSixSeven()
{
    NewFixture();
    LayRow(0, 1, "b5 g5 o5 r5");
    LayRow(0, 7, "b6 g6 o6");
    LayRow(1, 1, "b7 g7 o7");
    LayRow(1, 7, "b5 g5 o5");
}

TEST(SetsToRuns, RegroupsSetsIntoRunsAndLaysTheLeftoverSet)
{
    ThreeSetsOfFiveSixSeven();
    PlayMarks[7] = 1;  // b6 was laid this turn
    int before = CountAllTiles();
    // Only the code of g8 is passed and no rack is laid: the call prepares the run g5 g6 g7 and
    // does not lay g8 itself.
    EXPECT_EQ(SetsToRuns(Tile("g8")), 1);
    EXPECT_EQ(CountAllTiles(), before);
    std::string groups = TableGroups();
    for (const char *run : {"b5 b6 b7", "g5 g6 g7", "o5 o6 o7"})
        EXPECT_NE(groups.find(run), std::string::npos) << groups;
    EXPECT_NE(groups.find("b5 g5 o5 r5"), std::string::npos) << groups;
    // Where b6 lands is left open, so it is looked up by its code; there is just one on the table.
    for (int cell = 1; cell <= TABLE_CELLS; cell++)
        if (Board[cell] == Tile("b6")) {
            EXPECT_EQ(PlayMarks[cell], 1);
        }
}

struct RefusalCase { const char *name; const char *row0, *row1, *row2; const char *tile; };

TEST(SetsToRuns, RefusesBeforeAnyTileMoves)
{
    const RefusalCase cases[] = {
        {"every tile fits a run, nothing is left over", "b5 g5 o5", "b6 g6 o6", "b7 g7 o7", "g8"},
        {"a joker cannot join a run nor a leftover set", "b5 g5 o5 J", "b6 g6 o6", "b7 g7 o7", "g8"},
        {"the rack tile's colour has no run", "b5 g5 o5 r5", "b6 g6 o6", "b7 g7 o7 . b5 g5 o5", "r8"},
        {"only two sets below the tile, none above", "b6 g6 o6", "b7 g7 o7", "", "g8"},
        {"four sets below, none of the number next to the tile", "b5 g5 o5", "b6 g6 o6", "b6 g6 r6 . b5 g5 r5", "g8"},
    };
    for (const RefusalCase &c : cases) {
        NewFixture();
        LayRow(0, 1, c.row0);
        LayRow(3, 1, c.row1);
        LayRow(5, 1, c.row2);
        std::string before = TableGroups();
        EXPECT_EQ(SetsToRuns(Tile(c.tile)), 0) << c.name;
        EXPECT_EQ(TableGroups(), before) << c.name;
    }
}

TEST(SetsToRuns, LowTilesLookUpward)
{
    NewFixture();
    LayRow(0, 1, "b3 g3 o3");
    LayRow(0, 5, "b4 g4 o4");
    LayRow(0, 9, "b5 g5 o5");
    LayRow(2, 1, "b3 g3 r3");
    // The tile is below the sets, so o3 o4 o5 is built for o2 to go in front.
    EXPECT_EQ(SetsToRuns(Tile("o2")), 1);
    std::string groups = TableGroups();
    EXPECT_NE(groups.find("o3 o4 o5"), std::string::npos) << groups;
    EXPECT_NE(groups.find("b3 g3 r3"), std::string::npos) << groups;
}

TEST(SplitIntoRuns, PutsRunsFirstThenLeftoverSetsByNumber)
{
    int codes[] = {Tile("g6"), Tile("b5"), Tile("o5"), Tile("g5"), Tile("b6"), Tile("o6"),
                   Tile("b7"), Tile("g7"), Tile("o7"), Tile("g5"), Tile("b5"), Tile("o5")};
    int cells[12];
    for (int i = 0; i < 12; i++) cells[i] = 100 + i;
    // The result counts the tiles in runs: three runs of three. The remaining three codes are the
    // spare fives.
    EXPECT_EQ(SplitIntoRuns(codes, cells, 12), 9);
    const int runs[] = {Tile("b5"), Tile("b6"), Tile("b7"), Tile("g5"), Tile("g6"), Tile("g7"),
                        Tile("o5"), Tile("o6"), Tile("o7")};
    for (int i = 0; i < 9; i++) EXPECT_EQ(codes[i], runs[i]) << i;
    for (int i = 9; i < 12; i++) EXPECT_EQ(TileNumber(codes[i]), 5) << i;
    EXPECT_EQ(cells[0], 101);  // each cell stays with its code
}

TEST(SplitIntoRuns, RefusesALeftoverThatIsNoSet)
{
    int codes[] = {Tile("b5"), Tile("b6"), Tile("b7"), Tile("g5"), Tile("g6"), Tile("g7"),
                   Tile("o5"), Tile("o6"), Tile("o7"), Tile("r7"), Tile("g5"), Tile("b5")};
    int cells[12] = {};
    // After the three runs, r7, g5 and b5 are left, which share no number.
    EXPECT_EQ(SplitIntoRuns(codes, cells, 12), 0);
}
