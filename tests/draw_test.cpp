// draw_test.cpp — cells, the repaint of the window and the pause picture, the status line, the cursor.
#include "board_fixture.h"
#include "ids/ids.h"
#include "model/board_writer.h"
#include "model/game_state.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "view/cell_drawing.h"
#include "view/displays.h"
#include "view/draw.h"
#include "view/layout.h"
#include "view/pictures.h"
#include "view/waits.h"

#include <gtest/gtest.h>
#include <string.h>
#include <string>
#include <vector>

// Checks what the view draws by reading back the calls the headless platform records, since there
// is no screen to look at. Fresh sets up the starting state for the tests, apart from the one that
// StartDemonstration sets up itself. The landscape and layout size have to be set before
// LoadLayout, so a test that changes LargeLayout afterwards loads the layout again. A test then
// draws something and queries the recording: DrawnSince lists the pictures, DrawnInto narrows them
// to one slot, Shows looks for one sprite there, and TextBack reads written texts from the newest
// backwards.
static void Fresh(int landscape = 1)
{
    NewFixture();
    Settings.Landscape = landscape;
    LargeLayout = 0;
    LoadLayout();
    HourglassPhase = -1;
    memset(StatusText, 0, sizeof StatusText);
}

// The pictures drawn since `from` (a value of Recorded.pictures).
static std::vector<DrawRecord> DrawnSince(int from)
{
    std::vector<DrawRecord> drawn;
    // The log is a ring while Recorded.pictures keeps counting, hence the remainder. The result is
    // right as long as no more than DRAW_LOG_SIZE pictures were drawn since `from`; beyond that,
    // older entries have been overwritten by newer ones.
    for (int i = from; i < Recorded.pictures; i++) drawn.push_back(Recorded.drawLog[i % DRAW_LOG_SIZE]);
    return drawn;
}

static bool SameRect(const Rect &a, const Rect &b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// The sprites drawn into `slot` since `from`, as sheet positions.
static std::vector<Point> DrawnInto(int slot, int from)
{
    // A picture counts when its destination is exactly the slot's rectangle. A background painted
    // across the whole board covers the slot too, but is not found here.
    std::vector<Point> found;
    for (const DrawRecord &d : DrawnSince(from))
        if (SameRect(d.dst, CellRect[slot])) found.push_back(Point{d.sx, d.sy});
    return found;
}

// True if the sprite was drawn into the slot at any point since `from`, even if something was
// drawn over it later. To test a second drawing, take `from` just before it.
static bool Shows(int slot, int sprite, int from)
{
    for (const Point &p : DrawnInto(slot, from))
        if (p.x == SpriteOrigin[sprite].x && p.y == SpriteOrigin[sprite].y) return true;
    return false;
}

// TextBack(0) is the newest text and TextBack(1) the one before it. At least n + 1 texts must have
// been written, or the index goes negative.
static const TextRecord &TextBack(int n) { return Recorded.textLog[(Recorded.texts - 1 - n) % TEXT_LOG_SIZE]; }

static void Name(int seat, const char *name)
{
    // A name is a fixed field padded with blanks, with no terminating zero, so an empty name
    // leaves the field all blank. The name may be at most NAME_FIELD bytes long, counted in bytes:
    // "Åsa" takes four in UTF-8.
    memset(PlayerNames + NAME_FIELD * seat, ' ', NAME_FIELD);
    memcpy(PlayerNames + NAME_FIELD * seat, name, strlen(name));
}

// ---- Cells -----------------------------------------------------------------------------------------

TEST(Cells, EmptyTableCellShowsWhatLiesUnderIt)
{
    Fresh(1);
    DrawCell(EMPTY_TABLE, 30);
    DrawRecord d = Recorded.drawLog[0];
    EXPECT_EQ(d.sx, CellRect[30].left);
    EXPECT_EQ(d.sy, CellRect[30].top);  // the picture under the cell
    EXPECT_FALSE(d.clipped);

    Fresh(2);
    DrawCell(EMPTY_TABLE, 30);
    d = Recorded.drawLog[0];
    EXPECT_EQ(d.sx, CellRect[30].left);
    // 324 is two pixels below 322, where the repaint test finds the strip's top in the small
    // layout.
    EXPECT_EQ(d.sy, 324);  // the same column of the plain strip
}

TEST(Cells, TilesOnTheBoardAreClippedOtherSlotsAreNot)
{
    // Slot and sprite both matter: slot 200 is clipped with a tile in it but not with EMPTY_RACK.
    // Slot 0, outside the cells that can be selected, still clips a joker.
    struct { int sprite, slot, clipped; } cases[] = {
        {5, 1, 1}, {5 + SELECTED_OFFSET, 200, 1}, {JOKER, 0, 1}, {EMPTY_RACK, 200, 0},
        {SPRITE_RACK, SLOT_RACK, 0}, {SPRITE_HOURGLASS, SLOT_HOURGLASS, 0},
    };
    for (const auto &c : cases) {
        Fresh();
        DrawCell(c.sprite, c.slot);
        ASSERT_EQ(Recorded.pictures, 1);
        EXPECT_EQ(Recorded.drawLog[0].clipped, c.clipped) << "sprite " << c.sprite << " slot " << c.slot;
        EXPECT_EQ(Recorded.drawLog[0].picture, SpriteSheet);
    }
}

TEST(Cells, ToggleSelectOutsideTheBoardDoesNothing)
{
    Fresh();
    // Cell 0 gets a real tile so that a wrong toggle would show as -5. WriteBoardCell itself draws
    // nothing, which the picture count of 0 below relies on.
    WriteBoardCell(0, 5);
    ToggleSelect(0);
    ToggleSelect(SLOT_STATUS_BAND);
    EXPECT_EQ(Board[0], 5);
    EXPECT_EQ(Recorded.pictures, 0);
}

TEST(Cells, ToggleSelectFlipsTheLook)
{
    Fresh();
    LayRow(0, 1, "o7");
    ToggleSelect(1);
    // A highlighted tile is stored as its negative code. Orange starts at 29, so o7 is 35 and the
    // cell now holds -35.
    EXPECT_EQ(Board[1], -Tile("o7"));
    EXPECT_TRUE(Shows(1, Tile("o7") + SELECTED_OFFSET, 0));
    // Taken after the first toggle, so that only the drawing made by the second one can satisfy
    // the last check.
    int from = Recorded.pictures;
    ToggleSelect(1);
    EXPECT_EQ(Board[1], Tile("o7"));
    EXPECT_TRUE(Shows(1, Tile("o7"), from));
}

// A cell written highlighted is drawn highlighted, so the screen shows what the cell holds.
TEST(Cells, PutCellOfAHighlightedTileDrawsItHighlighted)
{
    Fresh();
    PutCell(200, -JOKER);
    EXPECT_EQ(Board[200], -JOKER);
    EXPECT_TRUE(Shows(200, SPRITE_SELECTED_JOKER, 0));
}

// ---- Repaint ---------------------------------------------------------------------------------------

TEST(Repaint, OddLandscapeShowsThePicture)
{
    Fresh(3);
    PaintWindow();
    DrawRecord d = Recorded.drawLog[0];
    EXPECT_EQ(d.sx, 0);
    EXPECT_EQ(d.sy, 0);
    EXPECT_TRUE(SameRect(d.dst, Rect{0, 0, 750, 322}));
    EXPECT_EQ(d.picture, 101);
}

TEST(Repaint, EvenLandscapeRepeatsTheStripOnEveryRow)
{
    for (int large = 0; large <= 1; large++) {
        Fresh(4);
        LargeLayout = large;
        LoadLayout();
        PaintWindow();
        // Each strip is 7 pixels taller than the row pitch, so neighbouring rows overlap. In the
        // small layout the last row runs from 3 + 39 * 7 = 276 to 322; in the large one from 1 +
        // 51 * 7 = 358 to 416.
        int width = large ? 954 : 750, height = large ? 58 : 46, first = large ? 1 : 3, pitch = large ? 51 : 39;
        std::vector<DrawRecord> d = DrawnSince(0);
        // One strip at the very top, covering the pixels above the first row, and then eight row
        // strips in order. The loop indexes up to d[8], so a shorter list must stop the test here.
        ASSERT_GE(d.size(), 9u);
        EXPECT_TRUE(SameRect(d[0].dst, Rect{0, 0, width, height}));
        for (int row = 0; row < 8; row++) {
            const DrawRecord &strip = d[1 + row];
            EXPECT_EQ(strip.sy, large ? 421 : 322);
            EXPECT_TRUE(SameRect(strip.dst, Rect{0, first + pitch * row, width, first + pitch * row + height}))
                << "row " << row;
        }
    }
}

TEST(Repaint, DrawsTilesButNotEmptyCells)
{
    Fresh();
    TurnCounter = 0;
    // The tiles land in cells 1 to 3, the minus sign laying b2 highlighted. Cell 4 is thus the
    // first empty one, as SHOWN_RACK + 2 is in the rack.
    LayRow(0, 1, "b1 -b2 b3");
    LayRack("r5 J");
    PaintWindow();
    EXPECT_TRUE(Shows(1, Tile("b1"), 0));
    EXPECT_TRUE(Shows(2, Tile("b2") + SELECTED_OFFSET, 0));
    EXPECT_EQ(Board[2], -Tile("b2"));  // still highlighted afterwards
    EXPECT_TRUE(Shows(SHOWN_RACK + 1, JOKER, 0));
    EXPECT_TRUE(DrawnInto(4, 0).empty());
    EXPECT_TRUE(DrawnInto(SHOWN_RACK + 2, 0).empty());
    EXPECT_TRUE(Shows(SLOT_RACK, SPRITE_RACK, 0));
    // The four buttons in their unpressed look.
    EXPECT_TRUE(Shows(SLOT_SORT_NUMBER_BUTTON, SPRITE_SORT_NUMBER, 0));
    EXPECT_TRUE(Shows(SLOT_SORT_COLOUR_BUTTON, SPRITE_SORT_COLOUR, 0));
    EXPECT_TRUE(Shows(SLOT_PLAYED_BUTTON, SPRITE_PLAYED, 0));
    EXPECT_TRUE(Shows(SLOT_CHECK_BUTTON, SPRITE_CHECK, 0));
}

TEST(Repaint, StatusLineSurvivesARepaint)
{
    Fresh();
    ShowStatus(24, 0);
    // Copied because StatusText is a shared buffer; comparing it with itself after the repaint
    // would prove nothing.
    std::string shown = StatusText;
    int texts = Recorded.texts;
    PaintWindow();
    EXPECT_EQ(std::string(StatusText), shown);
    bool written = false;  // among the repaint's texts, the seats' display's too
    for (int n = 0; n < Recorded.texts - texts; n++) written = written || TextBack(n).text == shown;
    EXPECT_TRUE(written);
}

// A repaint already asked for is satisfied by painting now.
TEST(Repaint, PaintingTakesThePendingRepaintRequest)
{
    Fresh();
    InvalidateBoard(0);
    ASSERT_EQ(HeadlessQueued(), 1);
    PaintWindow();
    EXPECT_EQ(HeadlessQueued(), 0);
}

// Each repaint shows the pause picture in the next colour: black, green, orange, red, jokers.
TEST(Repaint, PausePictureChangesColourOnEveryRepaint)
{
    Fresh();
    PictureMode = 1;
    PictureCells = PAUSE_PICTURE;
    PictureCellCount = PAUSE_PICTURE_CELLS;
    LayRow(0, 1, "b1 b2 b3");
    const int first[] = {1, 15, 29, 43, JOKER, 1};
    for (int colour = 0; colour < 6; colour++) {
        int from = Recorded.pictures;
        PaintWindow();
        // The colour follows the mode held before the repaint, which then goes up by one. Mode 1
        // draws black and mode 5 jokers; the sixth repaint starts at mode 6, draws black again and
        // leaves 7.
        EXPECT_EQ(PictureMode, colour + 2);
        for (int i = 0; i < PAUSE_PICTURE_CELLS; i++) {
            // The cells run through one colour's 13 tiles and start over: in green, cell 12 shows
            // 15 + 12 = 27 and a cell 13 shows 15 again. Jokers have no such run.
            int expected = first[colour] == JOKER ? JOKER : first[colour] + i % 13;
            EXPECT_TRUE(Shows(PAUSE_PICTURE[i], expected, from)) << "colour " << colour << " cell " << i;
        }
        EXPECT_TRUE(DrawnInto(1, from).empty());  // the board under the picture is not shown
    }
}

// ---- Status line -----------------------------------------------------------------------------------

TEST(Status, NameUpToItsFirstBlankThenThreeBlanksThenTheText)
{
    Fresh();
    Name(0, "Anna Lisa");
    ShowStatus(3, 0);
    EXPECT_STREQ(StatusText, "Anna   Din tur.");
    // The whole line is written in blue first, then the name again in red at the same x, so the
    // red text is the newest. Without a name there is no red text, and TextBack(0) is the blue
    // one.
    const TextRecord &blue = TextBack(1), &red = TextBack(0);
    EXPECT_STREQ(blue.text, "Anna   Din tur.");
    EXPECT_EQ(blue.colour, 0x0000FA);
    EXPECT_EQ(blue.font, FONT_STATUS);
    EXPECT_EQ(blue.x, 10);
    EXPECT_EQ(blue.y, CellRect[SLOT_STATUS].top);
    EXPECT_STREQ(red.text, "Anna");
    EXPECT_EQ(red.colour, 0xFA0000);
    EXPECT_EQ(red.x, 10);
}

// Headless, a character is half its font's height across: "Anna   Din tur." is 15 characters, 127
// pixels in the status font (17 high). Each room asks for the largest height whose text fits, the
// smallest when none does; a room seen before gets its own height again, not the last one made.
TEST(Status, ATextTooLongForItsLineIsWrittenAtTheLargestHeightThatFits)
{
    Fresh();
    Sys->MakeFont(FONT_STATUS, STATUS_FONT_FACE, STATUS_FONT_HEIGHT, STATUS_FONT_WEIGHT);
    Name(0, "Anna");
    // At 15 * height / 2, height 14 gives 105 and 15 gives 112, so room 110 gets 14. Height 16
    // gives 120, which fits 121. Room 127 is filled exactly and still keeps the normal font. Even
    // height 9 needs 67, more than 50, yet it is used as the smallest.
    struct { int room, font, height; } const CASES[] = {
        {200, FONT_STATUS, STATUS_FONT_HEIGHT}, {110, FONT_STATUS_FITTED, 14}, {121, FONT_STATUS_FITTED, 16},
        {110, FONT_STATUS_FITTED, 14},          {50, FONT_STATUS_FITTED, 9},   {127, FONT_STATUS, STATUS_FONT_HEIGHT},
        {121, FONT_STATUS_FITTED, 16},
    };
    for (const auto &c : CASES) {
        CellRect[SLOT_STATUS].right = STATUS_LEFT + c.room;
        ShowStatus(TEXT_YOUR_TURN, 0);
        const TextRecord &blue = TextBack(1);
        ASSERT_STREQ(blue.text, "Anna   Din tur.");
        EXPECT_EQ(blue.font, c.font) << "room " << c.room;
        // FONT_STATUS_FITTED stands for heights 14, 16 and 9 in turn, so the font number alone
        // can't tell which one is in place. Measuring the text does.
        EXPECT_EQ(Sys->TextWidth(blue.text, blue.font), 15 * c.height / 2) << "room " << c.room;
    }
}

// One situation and the line it should give; redWritten is 1 when the name is also written on its
// own in red.
struct PrefixCase { int turnCounter; int lastPlayer; const char *name; const char *status; int redWritten; };

TEST(Status, PrefixOnlyForAPersonOnTurn)
{
    const PrefixCase cases[] = {
        {0, 1, "Åsa", "Åsa   Jag tar en bricka.", 1},
        {1, 1, "Åsa", "   Jag tar en bricka.", 0},           // seat 1 is the computer's
        {-1, 1, "Åsa", "   Jag tar en bricka.", 0},          // no game dealt yet
        {0, 1, "", "   Jag tar en bricka.", 0},              // a blank name
        {0, 1, "Abcdefghijklmnopqrst", "Abcdefghijklmnopqrst   Jag tar en bricka.", 1},
    };
    for (const PrefixCase &c : cases) {
        Fresh();
        TurnCounter = c.turnCounter;
        LastPlayer = c.lastPlayer;
        Name(0, c.name);
        int texts = Recorded.texts;
        ShowStatus(9, 0);
        EXPECT_STREQ(StatusText, c.status) << c.name << " turn " << c.turnCounter;
        // The blue line is written in all these cases; the red name adds a second text when there
        // is a name to show.
        EXPECT_EQ(Recorded.texts - texts, 1 + c.redWritten) << c.name << " turn " << c.turnCounter;
    }
}

// In a demonstration the computer plays every seat, and the status line names the seat it plays:
// the computer's seats by their names too.
TEST(Status, InADemonstrationTheSeatPlayingIsNamed)
{
    struct DemoCase { int demo, turnCounter; const char *status; };
    // With four seats, turn counter 2 is seat 2, whose name carries the number 3. The no-break
    // space in that name is not the blank that ends a name, so "Nubo" and its number stay
    // together.
    const DemoCase cases[] = {
        {1, 2, "Nubo\u00A0" "3   Jag tar en bricka."},
        {1, 0, "Åsa   Jag tar en bricka."},
        {0, 2, "   Jag tar en bricka."},
    };
    for (const DemoCase &c : cases) {
        Fresh();
        NameComputerSeats(PlayerNames);
        Name(0, "Åsa");
        LastPlayer = 3;
        DemoMode = c.demo;
        TurnCounter = c.turnCounter;
        ShowStatus(TEXT_I_DRAW, 0);
        EXPECT_STREQ(StatusText, c.status) << c.demo << " " << c.turnCounter;
    }
}

// A demonstration never says "Din tur." while the computer plays the person's seat.
TEST(Status, TheDemonstrationSaysNuboPlaysForThePerson)
{
    StartDemonstration(4, LEVEL_NORMAL, RULES_STANDARD, 11);
    // Without this, the text below could belong to one of the computer's own seats and say nothing
    // about the person's.
    EXPECT_EQ(CurrentSeat(), 0);
    EXPECT_STREQ(StatusText, "   Nubo spelar för dig.");
}

TEST(Status, YourTurnAfterTheGameShowsGameOver)
{
    Fresh();
    GameState = GAME_COMPUTER_WON;
    ShowStatus(3, 0);
    EXPECT_STREQ(StatusText, "   Spelet är slut. Tryck på timglaset för att se återstående brickor.");
    ShowStatus(3, 1);  // only a prompt without wait is replaced
    EXPECT_STREQ(StatusText, "   Din tur.");
}

TEST(Status, NegativeWaitRedrawsTheOldTextWithoutWaiting)
{
    Fresh();
    Name(0, "Bo");
    ShowStatus(26, 0);
    // Text 3 differs from the one showing, so the checks below prove that a negative wait ignores
    // the text number.
    ShowStatus(3, -1);
    EXPECT_STREQ(StatusText, "Bo   Alla grupper av brickor är godkända.");
    EXPECT_STREQ(TextBack(1).text, "Bo   Alla grupper av brickor är godkända.");
    EXPECT_STREQ(TextBack(0).text, "Bo");
    EXPECT_EQ(HeadlessNow(), 0u);
}

TEST(Status, WaitsStepDelayTimesWait)
{
    Fresh();
    StepDelay = 20;
    ShowStatus(6, 2);
    // StepDelay 20 times wait 2 is 40 units, which move the headless clock to 666, about 16.65
    // each.
    EXPECT_EQ(HeadlessNow(), 666u);
    ShowStatus(6, 0);
    EXPECT_EQ(HeadlessNow(), 666u);
}

TEST(Status, LineBreaksBecomeBlanks)
{
    Fresh();
    ShowStatus(408, 0);
    EXPECT_STREQ(StatusText, "   Summan av brickorna är lägre än 30 poäng.  Vill du lägga till andra brickor?");
}

TEST(Status, ComputerAboutToPlayShowsItsScreen)
{
    Fresh();
    LastPlayer = 2;
    CurrentIsComputer = 2;
    ShowStatus(11, 0);
    // The screen's sprite is SPRITE_RACK plus the seat number, here 2.
    EXPECT_TRUE(Shows(SLOT_PLAYER_ICON, SPRITE_RACK + 2, 0));

    // Starts the recording over, so that searching from 0 below does not find the icon drawn in
    // the three-player case.
    Fresh();
    LastPlayer = 1;
    CurrentIsComputer = 1;
    ShowStatus(11, 0);
    EXPECT_TRUE(DrawnInto(SLOT_PLAYER_ICON, 0).empty());  // two players: the plain screen stays
}

// ---- Cursor ----------------------------------------------------------------------------------------

TEST(Cursor, EachKindHasItsCursor)
{
    // Indexed by the kind passed to SetCursorShape, so the order of the entries matters.
    const int cursor[] = {CURSOR_WATCH, CURSOR_OPEN_HAND, CURSOR_CLOSED_HAND, CURSOR_SQUARE};
    for (int kind = 0; kind < 4; kind++) {
        Fresh();
        SetCursorShape(kind);
        EXPECT_EQ(Recorded.cursor, cursor[kind]);
        EXPECT_EQ(CursorKind, kind);
    }
}

TEST(Cursor, PictureShowsTheArrowAndKeepsTheKind)
{
    Fresh();
    SetCursorShape(CURSOR_HOLDING);
    PictureMode = 3;
    SetCursorShape(CURSOR_READY);
    EXPECT_EQ(Recorded.cursor, CURSOR_ARROW);
    // While a picture is up the requested kind is dropped, not stored, unlike in a demonstration,
    // where it is stored but not shown.
    EXPECT_EQ(CursorKind, CURSOR_HOLDING);
}

TEST(Cursor, DemonstrationKeepsTheCursorButRemembersTheKind)
{
    Fresh();
    // Set before DemoMode, so that the watch is really showing when the later request has to leave
    // it alone.
    SetCursorShape(CURSOR_BUSY);
    DemoMode = 1;
    SetCursorShape(CURSOR_TARGET);
    EXPECT_EQ(Recorded.cursor, CURSOR_WATCH);
    EXPECT_EQ(CursorKind, CURSOR_TARGET);
}
