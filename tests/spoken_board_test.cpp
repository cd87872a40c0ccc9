// spoken_board_test.cpp — what a screen reader is told: cells under the cursor, the buttons, the status line, the clock, the computer's turns and the reading keys.
#include "board_fixture.h"
#include "input/keyboard.h"
#include "model/board_writer.h"
#include "model/game_state.h"
#include "model/tile_pool.h"
#include "mouse_script.h"
#include "platform/headless/headless.h"
#include "platform/language.h"
#include "turns/turn_cycle.h"
#include "view/cells.h"
#include "view/clock.h"
#include "view/draw.h"
#include "view/spoken_board.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

enum { LEAD_MS = 10 };

// CellName() writes into a buffer of the caller; the copy into a string lets the tests compare and
// print it.
static std::string NameOf(int cell)
{
    char text[SPOKEN_SIZE];
    CellName(cell, text, sizeof text);
    return text;
}

// Queues the key a little after the current headless time and then runs the messages, so it has
// been handled, and any announcement made, when this returns. Each press also moves the time on.
static void PressKey(int key, int flags = 0)
{
    HeadlessAt(HeadlessNow() + LEAD_MS, KeyMessage(key, flags));
    RunMessages();
}

// Trims the padding of the fixed-width field. For an all-blank field the search gives npos, and
// npos + 1 wraps to 0, so the result is empty.
static std::string SeatName(int seat)
{
    std::string name(PlayerNames + NAME_FIELD * seat, NAME_FIELD);
    return name.substr(0, name.find_last_not_of(' ') + 1);
}

class SpokenBoardTest : public ::testing::Test {
protected:
    void SetUp() override { NewMouseFixture(); }
    // The language is global: without this, a test that ends in English would change the texts
    // expected by the next one.
    void TearDown() override { ChooseLanguage(SOURCE_LANGUAGE); }
};

// ---- Cells ----------------------------------------------------------------------------------------------

struct CellCase {
    const char *row;  // table row 2 from column 3
    // Columns are counted from 1 both here and in speech, while rows are counted from 0 here, so
    // row 2 is spoken as "rad 3".
    int column;       // the cell named
    int wrap;
    const char *name;
};

// A fixture of its own because the cases are parameters. No case changes the language, so nothing
// is put back.
class TableCellNames : public ::testing::TestWithParam<CellCase> {
protected:
    void SetUp() override { NewMouseFixture(); }
};

TEST_P(TableCellNames, SayTheTileThePlaceAndTheGroup)
{
    const CellCase &c = GetParam();
    // Wrapping decides how "b12 b13 b1" is named: as the run 12–1 when allowed, otherwise as a
    // plain row of three tiles.
    WrapAllowed = c.wrap;
    LayRow(2, 3, c.row);
    EXPECT_EQ(NameOf(Cell(2, c.column)), c.name);
}

// In a row, "." leaves a cell empty, "-" marks the next tile as picked and J is a joker. A joker
// takes the value its place gives it, so "J o2 o3" is the run 1–3. Tiles that form neither run nor
// group are listed one by one, and a gap ends the group.
INSTANTIATE_TEST_SUITE_P(
    Cases, TableCellNames,
    ::testing::Values(CellCase{"r5 r6 r7 r8", 5, 0, "Röd 7, bordet rad 3 kolumn 5, i serien röd 5–8"},
                      CellCase{"r5 J r7 r8", 4, 0, "Joker, bordet rad 3 kolumn 4, i serien röd 5–8"},
                      CellCase{"J o2 o3", 3, 0, "Joker, bordet rad 3 kolumn 3, i serien orange 1–3"},
                      CellCase{"b12 b13 b1", 5, 1, "Svart 1, bordet rad 3 kolumn 5, i serien svart 12–1"},
                      CellCase{"b12 b13 b1", 5, 0, "Svart 1, bordet rad 3 kolumn 5, i raden svart 12, svart 13, svart 1"},
                      CellCase{"b7 g7 J r7", 6, 0, "Röd 7, bordet rad 3 kolumn 6, i gruppen svart 7, grön 7, joker, röd 7"},
                      CellCase{"g9 b2", 3, 0, "Grön 9, bordet rad 3 kolumn 3, i raden grön 9, svart 2"},
                      CellCase{"r5 r6 r7 . g1 g2 g3", 8, 0, "Grön 2, bordet rad 3 kolumn 8, i serien grön 1–3"},
                      CellCase{"r5 r6 r7", 6, 0, "Tom ruta, bordet rad 3 kolumn 6"},
                      CellCase{"-r5 r6 r7", 3, 0, "Röd 5, bordet rad 3 kolumn 3, i serien röd 5–7, vald"}));

TEST_F(SpokenBoardTest, RackCellsSayTheirPlaceAndWhetherPicked)
{
    LayRack("b12 . -g3");
    EXPECT_EQ(NameOf(SHOWN_RACK), "Din brickhållare, plats 1: svart 12");
    // Empty places are counted, so the tile after the gap is at place 3.
    EXPECT_EQ(NameOf(SHOWN_RACK + 1), "Din brickhållare, plats 2: tom");
    EXPECT_EQ(NameOf(SHOWN_RACK + 2), "Din brickhållare, plats 3: grön 3, vald");
    EXPECT_EQ(NameOf(TABLE_COLUMNS), "") << "a row-end cell is no place";
}

TEST_F(SpokenBoardTest, NamesFollowTheLanguageInUse)
{
    ChooseLanguage("en");
    LayRow(2, 3, "r5 r6 r7 r8");
    LayRack("b12");
    EXPECT_EQ(NameOf(Cell(2, 5)), "Red 7, table row 3 column 5, in the run red 5–8");
    EXPECT_EQ(NameOf(SHOWN_RACK), "Your rack, place 1: black 12");
}

// The tiles' words in a list are made once per language: a change of language, and back, must show.
TEST_F(SpokenBoardTest, TileListsFollowEachChangeOfLanguage)
{
    // The rack is laid once and only the language changes, so a word list kept from the language
    // before would show.
    LayRack("b12 J r7");
    struct { const char *language, *rack; } const CASES[] = {
        {"sv", "Din brickhållare, 3 brickor: svart 12, joker, röd 7"},
        {"en", "Your rack, 3 tiles: black 12, joker, red 7"},
        {"sv", "Din brickhållare, 3 brickor: svart 12, joker, röd 7"},
    };
    for (const auto &c : CASES) {
        ChooseLanguage(c.language);
        PressKey('H');
        EXPECT_STREQ(HeadlessLastAnnouncement(), c.rack) << c.language;
    }
}

// ---- The cursor by keys ---------------------------------------------------------------------------------

TEST_F(SpokenBoardTest, TheCursorsCellIsToldAsItMovesAndAsALayChangesIt)
{
    LayRack("b12 o4");
    PressKey(KEY_RIGHT);
    EXPECT_STREQ(Recorded.reader[READER_CURSOR], "Din brickhållare, plats 2: orange 4");
    PressKey(KEY_LEFT);
    EXPECT_STREQ(Recorded.reader[READER_CURSOR], "Din brickhållare, plats 1: svart 12");
    PressKey(KEY_SPACE);
    EXPECT_STREQ(Recorded.reader[READER_CURSOR], "Din brickhållare, plats 1: svart 12, vald");
    // Being picked is told twice, in the words and as a state flag.
    EXPECT_EQ(Recorded.readerState[READER_CURSOR], READER_PICKED);
    PressKey(KEY_UP);  // onto the table's last row, above the rack's first cell
    std::string above = Recorded.reader[READER_CURSOR];
    // rfind with position 0 tests only the start of the text, which leaves the column open.
    EXPECT_EQ(above.rfind("Tom ruta, bordet rad 8 kolumn ", 0), 0u) << above;
    // The count of tellings shows that the cell was told again although the cursor did not move.
    int told = Recorded.readerTold[READER_CURSOR];
    PressKey(KEY_SPACE);  // the picked tile laid there
    EXPECT_GT(Recorded.readerTold[READER_CURSOR], told);
    std::string laid = Recorded.reader[READER_CURSOR];
    EXPECT_EQ(laid.rfind("Svart 12, bordet rad 8 kolumn ", 0), 0u) << laid;
    // A tile lying alone is still told with its row.
    EXPECT_NE(laid.find("i raden svart 12"), std::string::npos) << laid;
    told = Recorded.readerTold[READER_CURSOR];
    // Up and down again brings the cursor back to the same cell; the moves themselves raise the
    // count.
    PressKey(KEY_UP, KEY_REPEAT);
    PressKey(KEY_DOWN, KEY_REPEAT);
    int unchanged = Recorded.readerTold[READER_CURSOR];
    PressKey('Q');  // no key of the board: the cell's name is the same, and not said again
    EXPECT_EQ(Recorded.readerTold[READER_CURSOR], unchanged);
    EXPECT_GT(unchanged, told);
}

// ---- Status line, buttons, clock -------------------------------------------------------------------------

TEST_F(SpokenBoardTest, TheStatusLineIsToldWithTheButtonsStates)
{
    ShowStatus(TEXT_YOUR_TURN, 0);
    EXPECT_STREQ(Recorded.reader[READER_STATUS], StatusText);
    // The buttons are the last reader parts, from READER_BUTTON_FIRST up to but not including
    // READER_PARTS.
    for (int part = READER_BUTTON_FIRST; part < READER_PARTS; part++) {
        EXPECT_STRNE(Recorded.reader[part], "") << part;
        EXPECT_EQ(Recorded.readerState[part] & READER_UNAVAILABLE, 0) << part;
        // Compares each name with the earlier ones, so every pair is tested once and no two
        // buttons sound alike.
        for (int other = READER_BUTTON_FIRST; other < part; other++) EXPECT_STRNE(Recorded.reader[part], Recorded.reader[other]);
    }
    CurrentIsComputer = 1;
    // The states are told together with the status line, so it must be shown again after the turn
    // changes hands.
    ShowStatus(TEXT_I_WANT_TO_PLAY, 0);
    EXPECT_NE(std::string(Recorded.reader[READER_STATUS]).find("Jag vill spela nu."), std::string::npos);
    for (int part = READER_BUTTON_FIRST; part < READER_PARTS; part++)
        EXPECT_EQ(Recorded.readerState[part] & READER_UNAVAILABLE, READER_UNAVAILABLE) << part;
}

TEST_F(SpokenBoardTest, TheDrawIconIsUnavailableOnceATileWasLaid)
{
    LayRack("b12 o4");
    // Copies the shown rack to the stored rack of seat 0. With the two equal, nothing counts as
    // laid and drawing is possible.
    for (int k = 0; k < RACK_CELLS; k++) WriteBoardCell(RackBase(0) + k, Board[SHOWN_RACK + k]);
    ShowStatus(TEXT_YOUR_TURN, 0);
    EXPECT_EQ(Recorded.readerState[READER_DRAW], 0);
    // Moves b12 from rack to table by hand: the shown rack now holds one tile fewer than the
    // stored one.
    WriteBoardCell(SHOWN_RACK, EMPTY_RACK);
    WriteBoardCell(Cell(0, 1), Tile("b12"));
    ShowStatus(TEXT_YOUR_TURN, 0);
    EXPECT_EQ(Recorded.readerState[READER_DRAW], READER_UNAVAILABLE);
}

TEST_F(SpokenBoardTest, TheClockIsReadableAndReadOnRequest)
{
    // 75 seconds are read as 1 minute 15 seconds. At this level the clock tells the time used.
    ElapsedSeconds = 75;
    ShowClock();
    EXPECT_STREQ(Recorded.reader[READER_CLOCK], "Klockan: 1 minut 15 sekunder");
    PressKey('K');
    EXPECT_STREQ(HeadlessLastAnnouncement(), "Klockan: 1 minut 15 sekunder");
    Settings.Level = LEVEL_EXPERT;
    // At expert level the time left is told: 200 - 75 = 125 seconds, or 2 minutes 5 seconds.
    TurnTimeLimit = 200;
    ShowClock();
    EXPECT_STREQ(Recorded.reader[READER_CLOCK], "Tid kvar: 2 minuter 5 sekunder");
    ElapsedSeconds = 79;
    // 140 - 79 = 61 seconds, chosen so that both the minute and the second need the singular.
    TurnTimeLimit = 140;
    ShowClock();
    EXPECT_STREQ(Recorded.reader[READER_CLOCK], "Tid kvar: 1 minut 1 sekund");
    ChooseLanguage("en");
    // The text is made when the clock is shown, so the new language needs another call.
    ShowClock();
    EXPECT_STREQ(Recorded.reader[READER_CLOCK], "Time left: 1 minute 1 second");
}

// ---- Reading keys ---------------------------------------------------------------------------------------

TEST_F(SpokenBoardTest, ReadingKeysSayTheRowTheRackAndWhoseTurnItIs)
{
    LayRow(0, 2, "r5 r6 r7 r8 . b7 g7 r7");
    LayRack("b12 J");
    NameSeat(PlayerNames, 0, "Anna");
    LastPlayer = 2;
    // The other seats' tiles are in stored racks, while seat 0 has its tiles in the shown rack.
    // The counts spoken below, 2, 3 and 1, draw on both.
    LayStoredRack(1, "o1 o2 o3");
    LayStoredRack(2, "r4");
    LayPool("g1");
    // Any column will do, even one without a tile: the key reads the whole row of the cursor.
    KeyCell = Cell(0, 20);
    PressKey('L');
    // The gap separates the two parts with a semicolon. The run is shortened to its ends, while
    // the group is listed tile by tile.
    EXPECT_STREQ(HeadlessLastAnnouncement(), "Rad 1: röd 5–8; svart 7, grön 7, röd 7");
    KeyCell = Cell(4, 1);
    PressKey('L');
    EXPECT_STREQ(HeadlessLastAnnouncement(), "Rad 5 är tom.");
    PressKey('H');
    EXPECT_STREQ(HeadlessLastAnnouncement(), "Din brickhållare, 2 brickor: svart 12, joker");
    PressKey('V');
    std::string expected = SeatName(0) + " har turen. " + SeatName(0) + " 2 brickor, " + SeatName(1) +
                           " 3 brickor, " + SeatName(2) + " 1 bricka; 1 bricka kvar att dra";
    EXPECT_EQ(HeadlessLastAnnouncement(), expected);
    // One tile, to get the singular "bricka".
    LayRack("J");
    PressKey('H');
    EXPECT_STREQ(HeadlessLastAnnouncement(), "Din brickhållare, 1 bricka: joker");
    NameSeat(PlayerNames, 0, "");  // a person without a name is said as the seat's player
    PressKey('V');
    EXPECT_EQ(std::string(HeadlessLastAnnouncement()).rfind("Spelare 1 har turen. Spelare 1 1 bricka, ", 0), 0u)
        << HeadlessLastAnnouncement();
    int made = Recorded.announcements;
    // Compared by count, because the text of the last announcement would look the same if it were
    // repeated.
    PressKey('L', MOUSE_CTRL);  // Ctrl and a letter is the menu's
    EXPECT_EQ(Recorded.announcements, made);
}

// ---- The computer's turn --------------------------------------------------------------------------------

// Seat 0 (a person) has laid nothing and draws; seat 1, the computer, plays.
static void PassToTheComputer(const char *computerRack)
{
    // The fixed seed, pool and racks make the computer's turn the same on each run.
    SeedRandom(3);
    LastPlayer = 1;
    Settings.Level = LEVEL_NORMAL;
    LayPool("g7 o2 r9");
    BeginTurnWith("b5 b9");
    // The computer's rack must be in place before TurnCycle(), which ends the person's turn and
    // plays the computer's.
    LayStoredRack(1, computerRack);
    TurnCycle();
}

TEST_F(SpokenBoardTest, AComputerTurnThatLaysIsAnnouncedWithItsTiles)
{
    NewFixture();
    PassToTheComputer("r10 r11 r12 b1");
    // Four tiles less the run of three leaves one, the "1 kvar" of the text.
    std::string expected = SeatName(1) + " lade 3 brickor: röd 10, röd 11, röd 12; 1 kvar";
    EXPECT_EQ(HeadlessLastAnnouncement(), expected);
}

TEST_F(SpokenBoardTest, AComputerTurnThatDrawsIsAnnounced)
{
    NewFixture();
    PassToTheComputer("r1 r4 o8");
    // No three of these tiles form a run or group, so the computer draws and its 3 tiles become 4.
    // The tile drawn is not named.
    EXPECT_EQ(HeadlessLastAnnouncement(), SeatName(1) + " drog en bricka; 4 kvar");
}
