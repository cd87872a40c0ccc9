// table_tiles_test.cpp — single tiles taken out of table groups, stranded neighbours re-homed.
#include "board_fixture.h"
#include "model/game_state.h"
#include "model/group_rules.h"
#include "storage/fatal_stop.h"
#include "table/table_tiles.h"

#include <gtest/gtest.h>

// Lays small tables, has TakeTableTile or TakeTileFromSet remove one tile, and compares the rows,
// marks and tile count left behind. A take lifts a tile whose group stays valid without it, finds
// new homes for the tiles it would strand, or refuses with code 0. The tiles are counted after
// laying and before taking, so that a lost or doubled tile shows. Board, PlayMarks, Settings and
// WrapAllowed are shared state, so each case starts from NewFixture. Cells run 24 to a row with
// columns from 1: row 1, column 16 is cell 40.
static int Cell(int row, int column) { return 24 * row + column; }

// The code is 0 when nothing was taken and negative for a tile laid this turn; from is then the
// cell given up, or 0 on a refusal.
struct Taken { int code, from; };

// Asks for a single tile, with relocation of stranded tiles allowed unless the test passes 0.
static Taken Take(const char *name, int allowRelocation = 1)
{
    int wanted = Tile(name);
    Taken t;
    t.code = Shown([&] { return TakeTableTile(&wanted, 1, allowRelocation, &t.from); });
    return t;
}

// The taken tile is in the caller's hand: the table holds every other tile, and only valid groups.
static void ExpectHandedOver(int tilesBefore, const Taken &t)
{
    // A zero code would mean a refusal, and the checks below would then describe an untouched
    // table.
    EXPECT_NE(t.code, 0);
    EXPECT_EQ(CountAllTiles(), tilesBefore - 1);
    // This is the cell left empty in the end, which need not be where the taken tile stood: a
    // set's last tile may have filled that hole.
    EXPECT_EQ(Board[t.from], EMPTY_TABLE);
    EXPECT_EQ(TableAllValid(), 1) << TableGroups();
}

// The group is laid in row 0, so the expected cell number equals its column. In the row texts a
// dot is an empty cell and the empty cells after the last tile are left out.
struct LiftCase { const char *name; int column; const char *group; const char *wanted; int from; const char *after; };

TEST(TakeTableTile, LiftsEndsOfLongGroupsAndInnerTilesThatLeaveValidParts)
{
    // A part left behind needs three tiles. Lifting the 8 from 5..11 leaves 5-6-7 and 9-10-11 with
    // the hole as their separator, while in the set of four g9 leaves column 16, r9 moves there
    // from 18, and 18 is reported.
    const LiftCase cases[] = {
        {"the end of a run of four", 4, "b4 b5 b6 b7", "b7", 7, ". . . b4 b5 b6"},
        {"the start of a run of four", 4, "b4 b5 b6 b7", "b4", 4, ". . . . b5 b6 b7"},
        {"a run of seven splits into two runs of three", 5, "b5 b6 b7 b8 b9 b10 b11", "b8", 8,
         ". . . . b5 b6 b7 . b9 b10 b11"},
        {"the last tile closes the hole in a set of four", 15, "b9 g9 o9 r9", "g9", 18,
         ". . . . . . . . . . . . . . b9 r9 o9"},
    };
    for (const LiftCase &c : cases) {
        NewFixture();
        LayRow(0, c.column, c.group);
        // Has to come before the take, as the hand-over check expects exactly one tile fewer.
        int before = CountAllTiles();
        Taken t = Take(c.wanted);
        EXPECT_EQ(t.code, Tile(c.wanted)) << c.name;
        EXPECT_EQ(t.from, c.from) << c.name;
        EXPECT_EQ(TableRow(0), c.after) << c.name;
        ExpectHandedOver(before, t);
    }
}

// Mark 1 stands for a tile laid this turn and -1 for one laid by another seat; r9 is laid by a
// call of its own to give it a different mark from the rest of its set.
TEST(TakeTableTile, NegatesOnlyATileLaidThisTurnAndKeepsTheMarksOfTheTilesThatStay)
{
    NewFixture();
    LayRow(0, 4, "b4 b5 b6 b7", 1);
    LayRow(1, 15, "b9 g9 o9", -1);
    LayRow(1, 18, "r9", 1);
    EXPECT_EQ(Take("b7").code, -Tile("b7"));
    EXPECT_EQ(MarkRow(0), "0 0 0 1 1 1");
    Taken t = Take("g9");
    EXPECT_EQ(t.code, Tile("g9"));  // laid by another seat: handed over unmarked
    EXPECT_EQ(TableRow(1), ". . . . . . . . . . . . . . b9 r9 o9");
    // r9 slid from column 18 to 16 and took its 1 along, so the 1 now stands between the two -1
    // marks.
    EXPECT_EQ(MarkRow(1), "0 0 0 0 0 0 0 0 0 0 0 0 0 0 -1 1 -1");
}

// Without the 5 the run falls into a lone 4 and a lone 6. With relocation off these may not be
// moved, so the take must fail before the table changes.
TEST(TakeTableTile, WithoutRelocationAGroupOfThreeKeepsItsTiles)
{
    NewFixture();
    LayRow(0, 4, "b4 b5 b6");
    LayRow(2, 1, "b1 b2 b3");
    int cells[] = {Cell(0, 4), Cell(0, 5), Cell(0, 6)};
    Taken t = Take("b5", 0);
    EXPECT_EQ(t.code, 0);
    EXPECT_EQ(t.from, 0);
    EXPECT_EQ(TableRow(0), ". . . b4 b5 b6");
    for (int cell : cells) EXPECT_NE(Board[cell], EMPTY_TABLE);
}

TEST(TakeTableTile, TwoStrandedTilesJoinTheEndOfAnotherRunTogether)
{
    NewFixture();
    // Taking the 7 leaves 8..11 standing as a valid run but strands 5 and 6, which continue the
    // 2-3-4 in row 1 as a pair.
    LayRow(0, 5, "b5 b6 b7 b8 b9 b10 b11");
    LayRow(1, 2, "b2 b3 b4");
    for (int slot = 0; slot < 3; slot++) Scratch[slot] = 900 + slot;  // a caller's candidate pair
    int before = CountAllTiles();
    Taken t = Take("b7");
    EXPECT_EQ(t.code, Tile("b7"));
    EXPECT_EQ(t.from, Cell(0, 7));
    EXPECT_EQ(TableRow(0), ". . . . . . . b8 b9 b10 b11");
    EXPECT_EQ(TableRow(1), ". b2 b3 b4 b5 b6");
    // The take must leave these slots as it found them, whatever it uses while planning, because a
    // caller may be holding values there.
    for (int slot = 0; slot < 3; slot++) EXPECT_EQ(Scratch[slot], 900 + slot);
    ExpectHandedOver(before, t);
}

// The 4 and the 6 are no pair once the 5 is gone, so each needs its own destination: the 4 ends
// the run 1-2-3 and the 6 completes the set of 6s.
TEST(TakeTableTile, TheMiddleOfARunOfThreeSendsEachEndToItsOwnGroup)
{
    NewFixture();
    LayRow(0, 4, "b4 b5 b6", 1);
    LayRow(2, 1, "b1 b2 b3");
    LayRow(3, 1, "g6 o6 r6");
    int before = CountAllTiles();
    Taken t = Take("b5");
    EXPECT_EQ(t.code, -Tile("b5"));
    EXPECT_EQ(TableRow(0), "");
    EXPECT_EQ(TableRow(2), "b1 b2 b3 b4");
    EXPECT_EQ(TableRow(3), "g6 o6 r6 b6");
    EXPECT_EQ(MarkRow(2), "0 0 0 1");  // the stranded tiles keep their marks
    EXPECT_EQ(MarkRow(3), "0 0 0 1");
    ExpectHandedOver(before, t);
}

TEST(TakeTableTile, AJoinedGroupWithoutRoomWhereItStandsMovesToAPlaceOfItsOwn)
{
    NewFixture();
    LayRow(0, 5, "b5 b6 b7 b8 b9 b10 b11");
    LayRow(1, 1, "b2 b3 b4 . g9 o9 r9");  // nothing can follow the 4 where it stands
    int before = CountAllTiles();
    // The stranded 5 and 6 would need columns 4 and 5, but 4 is the separator and 5 holds g9. The
    // whole run 2..6 is therefore laid elsewhere and its old cells are emptied.
    Taken t = Take("b7");
    EXPECT_EQ(TableRow(1), ". . . . g9 o9 r9");
    EXPECT_EQ(TableRow(2), ". b2 b3 b4 b5 b6");  // the home place of a black run from 2
    ExpectHandedOver(before, t);
}

// The stranded 3 and 4 would make row 1 a run of 3..8, six tiles with no place to go. It is split
// instead: 3-4-5 goes to a free stretch of row 0 and 6-7-8 stays where it was.
TEST(TakeTableTile, ALongJoinedRunWithoutAnyPlaceLeavesThreeTilesElsewhere)
{
    NewFixture();
    LayRow(0, 3, "b3 b4 b5 b6 b7 b8 b9");
    LayRow(1, 1, "b5 b6 b7 b8");  // no room before it for the 3 and the 4
    const char *sets[] = {"g7 o7 r7", "g8 o8 r8", "g9 o9 r9", "g10 o10 r10", "g11 o11 r11", "g12 o12 r12"};
    for (int row = 2; row < 8; row++) LayRow(row, 5, sets[row - 2]);  // every home row of 3..8 blocked
    int before = CountAllTiles();
    Taken t = Take("b5");
    // Row 1 starts with a b5 too; the expected cell pins the take to the one in row 0.
    EXPECT_EQ(t.from, Cell(0, 5));
    EXPECT_EQ(TableRow(0), ". . . . . b6 b7 b8 b9 . b3 b4 b5");
    EXPECT_EQ(TableRow(1), ". b6 b7 b8");
    ExpectHandedOver(before, t);
}

struct OneByOneCase { int level; int computerSeat; int taken; };

// Taking the 7 strands 5 and 6, and no run is there to take them as a pair; they fit only
// separately, into the set of 5s and the set of 6s. The level and the kind of seat decide whether
// that split is allowed.
TEST(TakeTableTile, TwoStrandedTilesGoOneByOneOnlyAtExpertLevelOrForHelpAtBeginnerLevel)
{
    const OneByOneCase cases[] = {
        {LEVEL_EXPERT, 1, 1}, {LEVEL_BEGINNER, 0, 1}, {LEVEL_NORMAL, 1, 0}, {LEVEL_NORMAL, 0, 0},
        {LEVEL_BEGINNER, 1, 0},
    };
    for (const OneByOneCase &c : cases) {
        NewFixture();
        Settings.Level = c.level;
        CurrentIsComputer = c.computerSeat;
        LayRow(0, 5, "b5 b6 b7");
        LayRow(2, 1, "g5 o5 r5");
        LayRow(3, 1, "g6 o6 r6");
        int before = CountAllTiles();
        Taken t = Take("b7");
        if (c.taken) {
            EXPECT_EQ(TableRow(2), "g5 o5 r5 b5") << c.level;
            EXPECT_EQ(TableRow(3), "g6 o6 r6 b6") << c.level;
            ExpectHandedOver(before, t);
        } else {
            // On a refusal the pair must still stand beside its 7, with neither tile already
            // moved.
            EXPECT_EQ(t.code, 0) << c.level;
            EXPECT_EQ(TableRow(0), ". . . . b5 b6 b7") << c.level;
            EXPECT_EQ(TableRow(2), "g5 o5 r5") << c.level;
        }
    }
}

struct RefusedHomeCase { const char *name; const char *home; };

// The 6 always has a home in the set of 6s, so the result hangs on the run in row 2 that the 4
// would have to join.
TEST(TakeTableTile, StrandedTilesNeverJoinAGroupWithAJokerOrAHighlightedGroup)
{
    const RefusedHomeCase cases[] = {
        {"the only run that would take the 4 holds a joker", "b1 J b3"},
        {"the only run that would take the 4 is highlighted", "-b1 -b2 -b3"},
        {"one highlighted tile protects the whole run", "b1 -b2 b3"},
    };
    for (const RefusedHomeCase &c : cases) {
        NewFixture();
        LayRow(0, 4, "b4 b5 b6");
        LayRow(2, 1, c.home);
        LayRow(3, 1, "g6 o6 r6");
        std::string home = TableRow(2);
        Taken t = Take("b5");
        EXPECT_EQ(t.code, 0) << c.name;
        EXPECT_EQ(TableRow(0), ". . . b4 b5 b6") << c.name;
        EXPECT_EQ(TableRow(2), home) << c.name;  // highlights included
        // The 6 could have gone here, but it must not move when the 4 has nowhere to go: a take is
        // carried out whole or not at all.
        EXPECT_EQ(TableRow(3), "g6 o6 r6") << c.name;
    }
}

// The 7 in row 0 ends a run of four and would be an easy lift but for its highlight, so the search
// must pass on to row 2. The stranded 5 and 6 likewise pass over row 1 and join row 3.
TEST(TakeTableTile, AHighlightedTileIsNeverTakenAndHighlightsSurviveAPlanCarriedOut)
{
    NewFixture();
    LayRow(0, 4, "-b4 -b5 -b6 -b7");
    LayRow(1, 2, "-b2 -b3 -b4");  // protected: the first run the stranded tiles would join
    LayRow(2, 5, "b5 b6 b7 b8 b9 b10 b11");
    LayRow(3, 2, "b2 b3 b4");
    int before = CountAllTiles();
    Taken t = Take("b7");
    EXPECT_EQ(t.from, Cell(2, 7));
    EXPECT_EQ(TableRow(0), ". . . -b4 -b5 -b6 -b7");
    EXPECT_EQ(TableRow(1), ". -b2 -b3 -b4");
    EXPECT_EQ(TableRow(3), ". b2 b3 b4 b5 b6");
    ExpectHandedOver(before, t);
}

TEST(TakeTableTile, NothingWantedOnTheTableChangesNothing)
{
    NewFixture();
    LayRow(0, 4, "b4 b5 b6 b7");
    int wanted[] = {999, 0, Tile("r7")};
    // Starts at a value that is no cell, to show that a refusal writes 0 here.
    int from = -5;
    EXPECT_EQ(Shown([&] { return TakeTableTile(wanted, 3, 1, &from); }), 0);
    EXPECT_EQ(from, 0);
    EXPECT_EQ(TableRow(0), ". . . b4 b5 b6 b7");
}

// The set lacks green, and g9 can leave its run because 10-11-12 stays valid. With g9 brought in,
// o9 is free to go, and the new set of three is laid in row 2.
TEST(TakeTileFromSet, BringsTheMissingColourSoTheSetSurvivesWithoutTheTile)
{
    NewFixture();
    LayRow(1, 15, "b9 o9 r9");
    PlayMarks[Cell(1, 17)] = -1;
    LayRow(4, 9, "g9 g10 g11 g12", 1);
    int before = CountAllTiles();
    int from;
    int code = Shown([&] { return TakeTileFromSet(Tile("o9"), &from); });
    EXPECT_EQ(code, Tile("o9"));
    EXPECT_EQ(from, Cell(1, 16));
    EXPECT_EQ(TableRow(1), "");
    EXPECT_EQ(TableRow(2), ". . . . . . . . . . . . . . g9 b9 r9");  // the home of a set of 9s
    // The marks travel with the tiles: 1 with g9 from its run, 0 with b9 and -1 with r9.
    EXPECT_EQ(MarkRow(2), "0 0 0 0 0 0 0 0 0 0 0 0 0 0 1 0 -1");
    EXPECT_EQ(TableRow(4), ". . . . . . . . . g10 g11 g12");
    EXPECT_EQ(CountAllTiles(), before - 1);
    EXPECT_EQ(TableAllValid(), 1) << TableGroups();
}

// Unlike TakeTableTile, which hands over a tile marked -1 with a positive code, this take negates
// it for -1 as well.
TEST(TakeTileFromSet, NegatesATileWithAnyMark)
{
    NewFixture();
    LayRow(1, 15, "b9 o9 r9", -1);
    LayRow(4, 9, "g9 g10 g11 g12");
    int from;
    EXPECT_EQ(Shown([&] { return TakeTileFromSet(Tile("o9"), &from); }), -Tile("o9"));
}

struct SetRefusalCase { const char *name; const char *set; const char *elsewhere; const char *tile; };

TEST(TakeTileFromSet, RefusesWithTheTableUnchanged)
{
    const SetRefusalCase cases[] = {
        {"a joker cannot be freed", "b9 o9 J", "g9 g10 g11 g12", "J"},
        {"the missing colour is nowhere to take", "b9 o9 r9", "g10 g11 g12", "o9"},
        {"only sets of three are rebuilt", "b9 g9 o9 r9", "g9 g10 g11 g12", "o9"},
        {"the set does not hold the tile", "b9 o9 r9", "g9 g10 g11 g12", "b10"},
    };
    for (const SetRefusalCase &c : cases) {
        NewFixture();
        LayRow(1, 15, c.set);
        LayRow(4, 9, c.elsewhere);
        // The text covers both rows, so a g9 lifted early for a set that is then refused would
        // show.
        std::string before = TableGroups();
        int from = -5;
        EXPECT_EQ(Shown([&] { return TakeTileFromSet(Tile(c.tile), &from); }), 0) << c.name;
        EXPECT_EQ(from, 0) << c.name;
        EXPECT_EQ(TableGroups(), before) << c.name;
    }
}

struct WrapJoinCase { const char *name; const char *row0, *row3; const char *wanted; const char *after0, *after1, *after3; };

// With 12-13-1 allowed, a stranded 1 behind a 13, or a block meeting a run whose 1 would come twice,
// is never slid up against the neighbouring run: the joined group moves to a place of its own instead.
TEST(TakeTableTile, NeverSlidesAJoinedRunIntoAnInvalidRunWithItsNeighbour)
{
    // In the first case b1 would land in column 14, right against g1 in 15. In the second, b4 and
    // b5 would fill columns 4 and 5 and close the gap to J b2 b3, giving a run with the joker as 1
    // and another 1 after the 13. Row 1 takes the joined run both times.
    const WrapJoinCase cases[] = {
        {"a 1 behind a 13 would meet the next colour's 1 2 3", ". . . . . . . . . . b11 b12 b13 . g1 g2 g3",
         "b1 b2 b3 b4 b5 b6", "b2", ". . . . . . . . . . . . . . g1 g2 g3",
         ". . . . . . . . . . b11 b12 b13 b1", ". . b3 b4 b5 b6"},
        {"a run led by a joker would hold the 13's 1 twice", ". . . b4 b5 b6 b7 b8 b9",
         "J b2 b3 . . b6 b7 b8 b9 b10 b11 b12 b13 b1", "b6", ". . . . . . b7 b8 b9",
         ". . . b4 b5 b6 b7 b8 b9 b10 b11 b12 b13 b1", "J b2 b3"},
    };
    for (const WrapJoinCase &c : cases) {
        NewFixture();
        WrapAllowed = 1;
        LayRow(0, 1, c.row0);
        LayRow(3, 1, c.row3);
        int before = CountAllTiles();
        Taken t = Take(c.wanted);
        EXPECT_EQ(TableRow(0), c.after0) << c.name;
        EXPECT_EQ(TableRow(1), c.after1) << c.name;
        EXPECT_EQ(TableRow(3), c.after3) << c.name;
        ExpectHandedOver(before, t);
    }
    // The rule is a global, so it is switched off again for tests that follow in the same process.
    WrapAllowed = 0;
}

struct GapCase { const char *name; const char *row; const char *wanted; int from; const char *after; };

TEST(TakeTableTile, StrandedTilesCloseTheGapToANeighbouringRunInTheSameRow)
{
    // The pair moves by one cell into the separator: 4 and 5 go from columns 5 and 6 to 4 and 5,
    // or 6 and 7 go from 6 and 7 to 7 and 8. The run they join stays put.
    const GapCase cases[] = {
        {"the run before takes the two tiles left of the 6", "b1 b2 b3 . b4 b5 b6", "b6", 7, "b1 b2 b3 b4 b5"},
        {"the two tiles right of the 5 slide up to the run after", ". . . . b5 b6 b7 . b8 b9 b10", "b5", 5,
         ". . . . . . b6 b7 b8 b9 b10"},
    };
    for (const GapCase &c : cases) {
        NewFixture();
        LayRow(0, 1, c.row);
        int before = CountAllTiles();
        Taken t = Take(c.wanted);
        EXPECT_EQ(t.from, c.from) << c.name;
        EXPECT_EQ(TableRow(0), c.after) << c.name;
        ExpectHandedOver(before, t);
    }
}

TEST(TakeTableTile, APlanThatFindsNoRoomAnywhereEndsTheGameWithoutLosingATile)
{
    NewFixture();
    // Groups of three with one empty cell between them in every row: no new group fits anywhere.
    LayRow(0, 1, "b1 b2 b3 . g9 o9 r9 . b4 b5 b6 . g6 o6 r6 . g10 o10 r10 . g11 o11 r11");
    // The 4 and the 6 do have groups that would accept them, but a fourth tile would fill the
    // one-cell gap and touch the next group, and a group of four fits nowhere else.
    for (int row = 1; row < 8; row++)
        LayRow(row, 1, "g4 o4 r4 . g5 o5 r5 . g7 o7 r7 . g8 o8 r8 . g12 o12 r12 . g13 o13 r13");
    int before = CountAllTiles();
    std::string groups = TableGroups();
    Taken t = Take("b5");
    EXPECT_EQ(t.code, 0);
    EXPECT_EQ(FatalExit, EXIT_NO_ROOM);
    // The plan must fail before a tile is lifted, or be undone, so that the game ends with the
    // table as it was.
    EXPECT_EQ(CountAllTiles(), before);
    EXPECT_EQ(TableGroups(), groups);
}
