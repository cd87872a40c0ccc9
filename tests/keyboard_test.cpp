// keyboard_test.cpp — the keyboard's cursor and its keys, played through the main window's procedure.
#include "board_fixture.h"
#include "input/keyboard.h"
#include "input/pointer.h"
#include "model/board_writer.h"
#include "model/game_state.h"
#include "model/invariants.h"
#include "model/tile_pool.h"
#include "mouse_script.h"
#include "platform/headless/headless.h"
#include "shell/main_window.h"
#include "turns/game_phase.h"
#include "view/cell_drawing.h"
#include "view/cell_frames.h"
#include "view/draw.h"
#include "view/layout.h"
#include "view/pictures.h"
#include "view/selection.h"
#include "view/waits.h"

#include <gtest/gtest.h>

#include <stdio.h>

#include <random>

enum { KEY_FRAME_COLOUR = 0xFFC800, KEY_FRAME_INNER = 0x202020, LEAD_MS = 10 };

class KeyboardTest : public ::testing::Test {
protected:
    void SetUp() override { NewMouseFixture(); }
};

// The key arrives a moment from now, and every message is handled until nothing is left to come.
static void PressKey(int key, int flags = 0)
{
    HeadlessAt(HeadlessNow() + LEAD_MS, KeyMessage(key, flags));
    RunMessages();
}

static void PressKeys(int key, int times)
{
    for (int i = 0; i < times; i++) PressKey(key);
}

// The last thing filled lies inside the cell in the frame's inner colour: the frame was drawn last.
static int FrameDrawnLastOver(int cell)
{
    if (Recorded.fills == 0) return 0;
    const FillRecord &last = Recorded.fillLog[(Recorded.fills - 1) % FILL_LOG_SIZE];
    return last.colour == KEY_FRAME_INNER && Inside(last.area, CellRect[cell]);
}

// ---- Where the cursor goes --------------------------------------------------------------------------

struct MoveCase { int from, key, to; const char *what; };

class CursorMove : public ::testing::TestWithParam<std::tuple<int, MoveCase>> {};

TEST_P(CursorMove, FollowsTheCellsAsTheyLieOnScreen)
{
    NewMouseFixture();
    LargeLayout = std::get<0>(GetParam());
    LoadLayout();
    const MoveCase &c = std::get<1>(GetParam());
    EXPECT_EQ(CellAfterKey(c.from, c.key), c.to) << c.what << (LargeLayout ? " (large layout)" : "");
}

INSTANTIATE_TEST_SUITE_P(BothLayouts, CursorMove, ::testing::Combine(::testing::Values(0, 1), ::testing::Values(
    MoveCase{Cell(0, 23), KEY_RIGHT, Cell(1, 1), "past a row's end to the next row, the row-end cell skipped"},
    MoveCase{Cell(1, 1), KEY_LEFT, Cell(0, 23), "back over the row end"},
    MoveCase{Cell(3, 7), KEY_RIGHT, Cell(3, 8), "along a row"},
    MoveCase{1, KEY_LEFT, 1, "the table's first cell stays"},
    MoveCase{Cell(7, 23), KEY_RIGHT, SHOWN_RACK, "the table's last cell leads to the rack's first"},
    MoveCase{SHOWN_RACK, KEY_LEFT, Cell(7, 23), "and back"},
    MoveCase{SHOWN_RACK + 19, KEY_RIGHT, SHOWN_RACK + 20, "from a shelf's end to the next shelf"},
    MoveCase{RACK_END - 1, KEY_RIGHT, RACK_END - 1, "the rack's last cell stays"},
    MoveCase{Cell(7, 5), KEY_DOWN, SHOWN_RACK + 4, "from the table's bottom row down onto the first shelf"},
    MoveCase{SHOWN_RACK + 4, KEY_UP, Cell(7, 5), "and up again"},
    MoveCase{Cell(7, 23), KEY_DOWN, SHOWN_RACK + 19, "a column past the shelf's end goes to its last cell"},
    MoveCase{SHOWN_RACK + 19, KEY_UP, Cell(7, 20), "the shelf's last cell lies under column 20"},
    MoveCase{Cell(2, 9), KEY_UP, Cell(1, 9), "up a table row"},
    MoveCase{Cell(0, 9), KEY_UP, Cell(0, 9), "the top row stays"},
    MoveCase{SHOWN_RACK + 25, KEY_DOWN, SHOWN_RACK + 45, "down a shelf"},
    MoveCase{SHOWN_RACK + 65, KEY_DOWN, SHOWN_RACK + 65, "the last shelf stays"},
    MoveCase{Cell(2, 9), KEY_HOME, Cell(2, 1), "Home: the row's first cell"},
    MoveCase{Cell(2, 9), KEY_END, Cell(2, 23), "End: the row's last cell, not its row-end cell"},
    MoveCase{SHOWN_RACK + 25, KEY_HOME, SHOWN_RACK + 20, "Home on a shelf"},
    MoveCase{SHOWN_RACK + 25, KEY_END, SHOWN_RACK + 39, "End on a shelf"})));

TEST_F(KeyboardTest, TheCursorStartsHiddenOnTheFirstRackCellAndShowsAtTheFirstKey)
{
    EXPECT_EQ(KeyCell, SHOWN_RACK);
    EXPECT_EQ(KeyFrameCell, 0);
    PressKey(KEY_RIGHT);
    EXPECT_EQ(KeyCell, SHOWN_RACK + 1);
    EXPECT_EQ(KeyFrameCell, SHOWN_RACK + 1);
    EXPECT_TRUE(FrameDrawnLastOver(SHOWN_RACK + 1));
}

TEST_F(KeyboardTest, AHeldArrowRepeatsButAHeldSpaceActsOnce)
{
    LayRack("b5 g7");
    PressKey(KEY_RIGHT, KEY_REPEAT);
    EXPECT_EQ(KeyCell, SHOWN_RACK + 1);
    PressKey(KEY_SPACE, KEY_REPEAT);
    EXPECT_EQ(Selection, 0);
    PressKey(KEY_SPACE);
    EXPECT_EQ(Selection, SHOWN_RACK + 1);
}

TEST_F(KeyboardTest, AMousePressHidesTheFrameAndTheCursorKeepsItsCell)
{
    PressKey(KEY_RIGHT);
    ASSERT_EQ(KeyFrameCell, SHOWN_RACK + 1);
    ClickCell(Cell(3, 3));
    EXPECT_EQ(KeyFrameCell, 0);
    EXPECT_EQ(KeyCell, SHOWN_RACK + 1);
}

TEST_F(KeyboardTest, TheFrameStaysOnTopWhenItsCellIsDrawnOrTheBoardRepainted)
{
    LayRack("b5 g7");
    PressKey(KEY_RIGHT);
    PressKey(KEY_SPACE);
    ASSERT_EQ(Board[SHOWN_RACK + 1], -Tile("g7"));
    DrawCell(Tile("g7") + SELECTED_OFFSET, SHOWN_RACK + 1);  // the tile drawn picked, under the frame
    EXPECT_TRUE(FrameDrawnLastOver(SHOWN_RACK + 1));
    DrawCell(Tile("g7"), SHOWN_RACK + 2);  // another cell: no frame drawn
    EXPECT_FALSE(FrameDrawnLastOver(SHOWN_RACK + 2));
    PressKey(KEY_UP);  // an empty table cell: only the frame draws it
    PaintWindow();
    EXPECT_TRUE(FrameDrawnLastOver(Cell(7, 2)));
    HideKeyFrame();  // the cell is drawn again, without its frame
    const DrawRecord &last = Recorded.drawLog[(Recorded.pictures - 1) % DRAW_LOG_SIZE];
    EXPECT_TRUE(Inside(CellRect[Cell(7, 2)], last.dst) && Inside(last.dst, CellRect[Cell(7, 2)]));
    EXPECT_EQ(KeyFrameCell, 0);
}

// ---- Keys become the mouse's messages ---------------------------------------------------------------

struct ClickCase { int key, flags; int clicks; };

class KeyAsMouse : public ::testing::TestWithParam<ClickCase> {};

TEST_P(KeyAsMouse, GivesThePressAndQueuesWhatFollowsAtTheCellsCentre)
{
    NewMouseFixture();
    const ClickCase &c = GetParam();
    KeyCell = Cell(2, 6);
    Message key = KeyMessage(c.key, c.flags), press;
    ASSERT_EQ(KeyToPress(&key, &press), 1);
    Point centre = CellCentre(Cell(2, 6));
    int held = c.flags & (MOUSE_SHIFT | MOUSE_CTRL);
    EXPECT_EQ(press.kind, MSG_LBUTTON_DOWN);
    EXPECT_EQ(press.flags, MOUSE_LEFT | held);
    EXPECT_EQ(PressedCell(Point{press.x, press.y}), Cell(2, 6));
    EXPECT_EQ(press.x, centre.x);
    EXPECT_EQ(press.y, centre.y);
    const int expected[] = {MSG_LBUTTON_UP, MSG_LBUTTON_DOWN, MSG_LBUTTON_UP};
    int queued = 2 * c.clicks - 1;
    ASSERT_EQ(HeadlessQueued(), queued);
    for (int i = 0; i < queued; i++) {
        Message m;
        ASSERT_EQ(Sys->FindMessage(&m, MSG_ALL_FIRST, MSG_ALL_LAST, 1), 1);
        EXPECT_EQ(m.kind, expected[i]);
        EXPECT_EQ(m.flags, m.kind == MSG_LBUTTON_DOWN ? MOUSE_LEFT | held : held);
        EXPECT_EQ(m.x, centre.x);
        EXPECT_EQ(m.y, centre.y);
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyAsMouse, ::testing::Values(
    ClickCase{KEY_SPACE, 0, 1}, ClickCase{KEY_SPACE, MOUSE_CTRL, 1}, ClickCase{KEY_SPACE, MOUSE_CTRL | MOUSE_SHIFT, 1},
    ClickCase{KEY_RETURN, 0, 2}, ClickCase{KEY_RETURN, MOUSE_SHIFT, 2}));

TEST_F(KeyboardTest, AWaitingPointerMoveIsDroppedSoTheClickStaysOnTheCell)
{
    HeadlessPost(MouseMessage(MSG_MOUSE_MOVE, 400, 100, 0));
    Message key = KeyMessage(KEY_SPACE, 0), press;
    ASSERT_EQ(KeyToPress(&key, &press), 1);
    Message m;
    EXPECT_EQ(Sys->FindMessage(&m, MSG_MOUSE_MOVE, MSG_MOUSE_MOVE, 0), 0);
}

struct ButtonCase { int key, slot; };

class ButtonKey : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(ButtonKey, PressesTheMiddleOfItsButton)
{
    NewMouseFixture();
    const ButtonCase &c = GetParam();
    Message key = KeyMessage(c.key, 0), press;
    ASSERT_EQ(KeyToPress(&key, &press), 1);
    EXPECT_EQ(press.kind, MSG_LBUTTON_DOWN);
    EXPECT_EQ(PressedCell(Point{press.x, press.y}), 0);
    EXPECT_TRUE(InSlot(Point{press.x, press.y}, c.slot));
}

INSTANTIATE_TEST_SUITE_P(Buttons, ButtonKey, ::testing::Values(
    ButtonCase{'T', SLOT_HOURGLASS}, ButtonCase{'D', SLOT_DRAW}, ButtonCase{'S', SLOT_SORT_NUMBER_BUTTON},
    ButtonCase{'F', SLOT_SORT_COLOUR_BUTTON}, ButtonCase{'B', SLOT_PLAYED_BUTTON}, ButtonCase{'G', SLOT_CHECK_BUTTON},
    ButtonCase{'R', SLOT_BROOM}));

TEST_F(KeyboardTest, KeysThatPressNothingGiveNoPress)
{
    for (int key : {(int)KEY_LEFT, (int)KEY_END, (int)KEY_ESCAPE, (int)'Q', (int)'7'}) {
        Message message = KeyMessage(key, 0), press;
        EXPECT_EQ(KeyToPress(&message, &press), 0) << key;
    }
    Message ctrlT = KeyMessage('T', MOUSE_CTRL), press;  // Ctrl and a letter is the menu's, never a button
    EXPECT_EQ(KeyToPress(&ctrlT, &press), 0);
    EXPECT_EQ(HeadlessQueued(), 0);
}

// ---- Playing with the keys --------------------------------------------------------------------------

TEST_F(KeyboardTest, ReturnOnTheFirstRackCellAtTheStartPlacesThatTile)
{
    LayRack("b5 g7");
    PressKey(KEY_RETURN);
    EXPECT_EQ(Board[5], Tile("b5"));  // a black 5's own place: the first row, column 5
    EXPECT_EQ(RackText(), "g7");
    EXPECT_EQ(Selection, 0);
}

TEST_F(KeyboardTest, SpacePicksATileAndSpaceOnAnotherCellPutsItThere)
{
    LayRow(0, 1, "r5 r6", 1);
    LayRack("r7 b2");
    PressKey(KEY_SPACE);
    ASSERT_EQ(Selection, SHOWN_RACK);
    PressKeys(KEY_UP, 8);  // the rack's first cell lies under column 1
    PressKeys(KEY_RIGHT, 2);
    ASSERT_EQ(KeyCell, Cell(0, 3));
    PressKey(KEY_SPACE);
    EXPECT_EQ(TableRow(0), "r5 r6 r7");
    EXPECT_EQ(MarkRow(0), "1 1 1");
    EXPECT_EQ(RackText(), "b2");
    EXPECT_EQ(Selection, 0);
}

TEST_F(KeyboardTest, SpaceOnThePickedTileAgainPutsItBackAndEscapeDoesToo)
{
    LayRack("b5 g7");
    PressKey(KEY_SPACE);
    ASSERT_EQ(Board[SHOWN_RACK], -Tile("b5"));
    PressKey(KEY_SPACE);
    EXPECT_EQ(Board[SHOWN_RACK], Tile("b5"));
    EXPECT_EQ(Selection, 0);
    PressKey(KEY_SPACE);
    ASSERT_NE(Selection, 0);
    PressKey(KEY_ESCAPE);
    EXPECT_EQ(Selection, 0);
    EXPECT_EQ(Board[SHOWN_RACK], Tile("b5"));
    EXPECT_TRUE(StatusShows(3));
}

TEST_F(KeyboardTest, CtrlSpacePicksARowAndCtrlShiftSpaceTheRowToTheLeft)
{
    LayRack("b1 b2 b3 g9");
    PressKey(KEY_SPACE, MOUSE_CTRL);
    EXPECT_EQ(Selection, -SHOWN_RACK);
    EXPECT_EQ(RackText(), "-b1 -b2 -b3 g9");
    PressKey(KEY_ESCAPE);
    PressKeys(KEY_RIGHT, 2);
    PressKey(KEY_SPACE, MOUSE_CTRL | MOUSE_SHIFT);
    EXPECT_EQ(Selection, -SHOWN_RACK);
    EXPECT_EQ(RackText(), "-b1 -b2 -b3 g9");
}

// A dealt game whose rack starts with a red 9, 10, 11 (an empty cell after them), laid by keys from
// the first rack cell onto row 6, column 9: the opening.
static void OpenWithARedRunByKeys()
{
    DealWithARedRunFirst();
    ASSERT_EQ(CheckInvariants(), INVARIANTS_HOLD);

    PressKey(KEY_SPACE, MOUSE_CTRL);  // pick
    PressKeys(KEY_UP, 2);             // move
    PressKeys(KEY_RIGHT, 8);
    ASSERT_EQ(KeyCell, Cell(6, 9));
    PressKey(KEY_SPACE);  // lay
}

TEST_F(KeyboardTest, AWholeTurnByKeysOpensWithThirtyAndPassesToTheComputer)
{
    OpenWithARedRunByKeys();
    EXPECT_EQ(CurrentHasOpened, 1);
    EXPECT_EQ(TableGroups(), "r9 r10 r11");

    HeadlessAdvance(1000);
    PressKey('T');  // end the turn
    EXPECT_EQ(TurnCounter, 2);
    EXPECT_EQ(CurrentSeat(), 0);
    EXPECT_EQ(CountRackTiles(SHOWN_RACK), 11);
    EXPECT_NE(TableGroups().find("r9 r10 r11"), std::string::npos);
    EXPECT_EQ(CheckInvariants(), INVARIANTS_HOLD);
}

TEST_F(KeyboardTest, KeysPressedWhileTheComputerPlaysAreDroppedAsItsClicksAre)
{
    OpenWithARedRunByKeys();
    ASSERT_EQ(CurrentHasOpened, 1);
    HeadlessAdvance(1000);
    unsigned now = HeadlessNow();
    HeadlessAt(now + LEAD_MS, KeyMessage('T', 0));
    HeadlessAt(now + 2 * LEAD_MS, KeyMessage(KEY_SPACE, 0));  // the computer is playing by then
    RunMessages();
    ASSERT_EQ(TurnCounter, 2);
    EXPECT_EQ(Selection, 0);  // the run under the cursor was not picked up afterwards
    EXPECT_EQ(CheckInvariants(), INVARIANTS_HOLD);
}

// A person at the keyboard: whenever the game waits with nothing more to come, a press of Space.
static void FeedSpace() { HeadlessAt(HeadlessNow() + LEAD_MS, KeyMessage(KEY_SPACE, 0)); }

// With the computer's tiles shown its turn waits for a click: a key goes on as well, and without
// any the wait does not end.
TEST_F(KeyboardTest, AKeyGoesOnFromTheComputersTilesShown)
{
    for (int keys : {1, 0}) {
        NewMouseFixture();
        OpenWithARedRunByKeys();
        Settings.ShowComputerTiles = 1;
        HeadlessAdvance(1000);
        HeadlessSetWaitLimit(60000);
        HeadlessAt(HeadlessNow() + LEAD_MS, KeyMessage('T', 0));
        HeadlessSetFeeder(keys ? FeedSpace : nullptr);
        Message m;
        while (TurnCounter < 2 && !HeadlessStuck && Sys->WaitMessage(&m, MSG_ALL_FIRST, MSG_ALL_LAST))
            MainWindowProc(&m);
        HeadlessSetFeeder(nullptr);
        EXPECT_EQ(HeadlessStuck, keys ? 0 : 1) << keys;
        if (keys) {
            EXPECT_EQ(TurnCounter, 2);  // (a wait given up on goes on too: only the stuck flag tells)
        }
    }
}

// A dealt game with seat 0 on turn, its rack shown as dealt.
static void DealForKeys(unsigned seed)
{
    SeedRandom(seed);
    DealNewGame();
    LoadLayout();
    for (int k = 0; k < RACK_CELLS; k++) WriteBoardCell(RackBase(0) + k, Board[SHOWN_RACK + k]);
    TakeSnapshot();
}

TEST_F(KeyboardTest, TheDrawKeyTakesATileAndPassesTheTurn)
{
    DealForKeys(5);
    int pool = PoolCount;
    PressKey('D');
    EXPECT_EQ(TurnCounter, 2);
    EXPECT_EQ(CountRackTiles(SHOWN_RACK), 15);
    EXPECT_LT(PoolCount, pool);
    EXPECT_EQ(CheckInvariants(), INVARIANTS_HOLD);
}

TEST_F(KeyboardTest, KeysDoNothingWhileThePausePictureIsUp)
{
    LayRack("b5");
    PictureMode = 1;
    PressKey(KEY_RIGHT);
    PressKey(KEY_SPACE);
    PictureMode = 0;
    EXPECT_EQ(KeyCell, SHOWN_RACK);
    EXPECT_EQ(KeyFrameCell, 0);
    EXPECT_EQ(Selection, 0);
}

// ---- Any keys at all --------------------------------------------------------------------------------

static int IsCursorCell(int cell) { return cell >= 1 && cell < RACK_END && !(cell <= TABLE_CELLS && IsSeparator(cell)); }

// Random keys, the moves more often than the rest, now and then with Ctrl or Shift: the game stays
// whole between keys, never waits for ever, and plays on through turns and games.
TEST_F(KeyboardTest, TwentyThousandRandomKeysKeepTheGameWholeAndPlaying)
{
    static const int KEYS[] = {KEY_LEFT, KEY_RIGHT, KEY_UP, KEY_DOWN, KEY_LEFT, KEY_RIGHT, KEY_UP, KEY_DOWN,
                               KEY_HOME, KEY_END, KEY_SPACE, KEY_SPACE, KEY_SPACE, KEY_RETURN, KEY_ESCAPE,
                               'T', 'D', 'S', 'F', 'B', 'G', 'R'};
    std::mt19937 random(20261231);
    HeadlessSetWaitLimit(120000);
    unsigned deal = 1;
    DealForKeys(deal);
    int turnsPassed = 0, gamesEnded = 0;
    for (int i = 0; i < 20000; i++) {
        int key = KEYS[random() % (sizeof KEYS / sizeof KEYS[0])];
        int flags = (random() % 6 == 0 ? MOUSE_CTRL : 0) | (random() % 8 == 0 ? MOUSE_SHIFT : 0);
        int turn = TurnCounter;
        PressKey(key, flags);
        ASSERT_FALSE(HeadlessStuck) << "key " << i;
        ASSERT_EQ(CheckGameWholeOrOver(), INVARIANTS_HOLD) << "after key " << i << " (" << key << ", " << flags << "): " << TableText();
        ASSERT_TRUE(IsCursorCell(KeyCell)) << KeyCell;
        turnsPassed += TurnCounter > turn;
        if (GameState < 0) {
            gamesEnded++;
            DealForKeys(++deal);
        }
    }
    EXPECT_GT(turnsPassed, 10);  // the keys alone passed turns to the computer and back
    printf("keys: %d turns passed, %d games ended, %u s of play\n", turnsPassed, gamesEnded, HeadlessNow() / 1000);
}
