// timing_test.cpp — the waits, the turn clock and its expert count-down, the pause and its picture.
#include "board_fixture.h"
#include "ids/ids.h"
#include "model/game_state.h"
#include "model/tile_pool.h"
#include "platform/headless/headless.h"
#include "platform/message_queue.h"
#include "platform/platform.h"
#include "turns/commands.h"
#include "turns/game_phase.h"
#include "turns/level.h"
#include "turns/timing.h"
#include "view/clock.h"
#include "view/displays.h"
#include "view/layout.h"
#include "view/menu_marks.h"
#include "view/messages.h"
#include "view/pictures.h"
#include "view/waits.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

static Message Mouse(int kind) { return MouseMessage(kind, 100, 100, 0); }

static void Fresh()
{
    NewFixture();
    LoadLayout();
}

// ---- Pause and WaitTicks ----------------------------------------------------------------------------

TEST(Waits, NothingToWaitReturnsAtOnce)
{
    Fresh();
    Pause(0);
    Pause(-3);
    WaitTicks(0);
    WaitTicks(-5);
    EXPECT_EQ(HeadlessNow(), 0u);
    EXPECT_EQ(HeadlessStuck, 0);
}

struct WaitCase { int ticks; unsigned endsAt; };

// Ticks become ticks x 100 div 6 milliseconds; from half a second on the wait runs in six slices.
TEST(Waits, LengthOfAWait)
{
    for (WaitCase c : {WaitCase{1, 16}, WaitCase{6, 100}, WaitCase{29, 483}, WaitCase{30, 498},
                       WaitCase{300, 4998}}) {
        Fresh();
        WaitTicks(c.ticks);
        EXPECT_EQ(HeadlessNow(), c.endsAt) << c.ticks << " ticks";
    }
    for (WaitCase c : {WaitCase{1, 16}, WaitCase{6, 100}, WaitCase{30, 500}, WaitCase{300, 5000}}) {
        Fresh();
        Pause(c.ticks);
        EXPECT_EQ(HeadlessNow(), c.endsAt) << c.ticks << " ticks";
    }
}

TEST(Waits, PauseEndsAtAClockTickAndLeavesNoTimerBehind)
{
    Fresh();
    Sys->StartTimer(CLOCK_TIMER, 1000);
    HeadlessAdvance(950);
    Pause(60);
    EXPECT_EQ(HeadlessNow(), 1000u);
    EXPECT_EQ(HeadlessQueued(), 0);  // the clock tick was taken, not left for the loop
    HeadlessAdvance(900);             // timer 2 would have fired at 1950
    EXPECT_EQ(HeadlessQueued(), 0);
}

TEST(Waits, PauseHandlesNoOtherMessage)
{
    Fresh();
    HeadlessPost(Mouse(MSG_LBUTTON_DOWN));
    HeadlessAt(50, CommandMessage(6, 0));
    Pause(12);
    EXPECT_EQ(HeadlessNow(), 200u);
    EXPECT_EQ(HeadlessQueued(), 2);
}

struct ClickCase {
    int kind[2];
    unsigned at[2];  // 0: no second message
    int ticks;
    unsigned endsAt;
    int leftQueued;
};

// A press of any button ends a long wait at the end of the slice it came in and stays queued, to be
// handled after the wait; a release does not end it; a short wait runs its whole length.
TEST(Waits, ClicksDuringAWait)
{
    const ClickCase cases[] = {
        {{MSG_LBUTTON_DOWN, 0}, {1000, 0}, 300, 1666, 1},
        {{MSG_RBUTTON_DOWN, MSG_LBUTTON_UP}, {1000, 1200}, 300, 1666, 2},
        {{MSG_LBUTTON_UP, 0}, {1000, 0}, 300, 4998, 1},
        {{MSG_LBUTTON_DOUBLE, 0}, {1000, 0}, 300, 1666, 1},
        {{MSG_MBUTTON_DOWN, 0}, {4000, 0}, 300, 4165, 1},
        {{MSG_LBUTTON_DOWN, 0}, {100, 0}, 20, 333, 1},
    };
    for (const ClickCase &c : cases) {
        Fresh();
        for (int i = 0; i < 2; i++)
            if (c.at[i]) HeadlessAt(c.at[i], Mouse(c.kind[i]));
        WaitTicks(c.ticks);
        EXPECT_EQ(HeadlessNow(), c.endsAt) << "message " << c.kind[0] << " at " << c.at[0];
        EXPECT_EQ(HeadlessQueued(), c.leftQueued) << "message " << c.kind[0] << " at " << c.at[0];
    }
}

// A key or a command ends a long wait as a press does, and stays queued for the loop to handle.
TEST(Waits, AKeyOrACommandEndsAReadingWaitAndIsKept)
{
    const Message acts[] = {KeyMessage('S', 0), KeyMessage(KEY_SPACE, MOUSE_CTRL), CommandMessage(CMD_RESTORE, 1)};
    for (const Message &act : acts) {
        Fresh();
        HeadlessAt(2000, act);
        WaitTicks(300);
        EXPECT_EQ(HeadlessNow(), 2499u);
        Message m;
        ASSERT_EQ(Sys->FindMessage(&m, act.kind, act.kind, 1), 1);
        EXPECT_EQ(m.param, act.param);
    }
}

// The moves and releases waiting when the wait starts are dropped; the presses and the command stay,
// and the first slice ends the wait.
TEST(Waits, MovesAndReleasesPendingAtTheStartAreDiscarded)
{
    Fresh();
    for (int kind = MSG_MOUSE_FIRST; kind <= MSG_MOUSE_LAST; kind++) HeadlessPost(Mouse(kind));
    HeadlessPost(CommandMessage(6, 0));
    WaitTicks(300);
    EXPECT_EQ(HeadlessNow(), 833u);
    const int dropped[] = {MSG_MOUSE_MOVE, MSG_LBUTTON_UP, MSG_RBUTTON_UP, MSG_MBUTTON_UP};
    Message m;
    for (int kind : dropped) EXPECT_EQ(Sys->FindMessage(&m, kind, kind, 0), 0) << kind;
    EXPECT_EQ(HeadlessQueued(), 7);  // six presses and double clicks, and the command
}

// A clock tick ends the slice it falls in; the wait goes on with its remaining slices. Ticking every
// second, the clock cuts slices 2, 4 and 6 of a five-second wait short.
TEST(Waits, ClockTickShortensTheSliceItFallsIn)
{
    Fresh();
    Sys->StartTimer(CLOCK_TIMER, 1000);
    WaitTicks(300);
    EXPECT_EQ(HeadlessNow(), 3000u);
}

// ---- The turn clock --------------------------------------------------------------------------------

static void StartTurn(int level, int limit)
{
    Fresh();
    Settings.Level = level;
    TurnTimeLimit = limit;
    GameState = GAME_STARTED;
    PictureMode = 0;
    DemoMode = 0;
    TurnClock(CLOCK_RESTART);
}

// The clock text of a tick after `seconds` of the turn; "" when the tick wrote no clock.
static std::string ClockAfter(unsigned seconds)
{
    HeadlessAdvance(seconds * 1000 - HeadlessNow());
    int texts = Recorded.texts;
    TimerTick();
    std::string clock;
    for (int i = texts; i < Recorded.texts; i++) {
        const TextRecord &r = Recorded.textLog[i % TEXT_LOG_SIZE];
        if (r.font != FONT_CLOCK) continue;
        EXPECT_EQ(r.colour, 0xFA0000);
        EXPECT_EQ(r.x, CellRect[SLOT_CLOCK].left - 10);
        EXPECT_EQ(r.y, CellRect[SLOT_CLOCK].top + 4);
        clock = r.text;
    }
    return clock;
}

// The clock texts written from `texts` (a value of Recorded.texts) on.
static std::vector<std::string> ClockTextsSince(int texts)
{
    std::vector<std::string> shown;
    for (int i = texts; i < Recorded.texts; i++)
        if (Recorded.textLog[i % TEXT_LOG_SIZE].font == FONT_CLOCK) shown.push_back(Recorded.textLog[i % TEXT_LOG_SIZE].text);
    return shown;
}

// During a person's turn the clock shown goes on through a wait, counting up or down; while a
// computer seat plays, in a demonstration or over a picture it is left alone.
TEST(TurnClock, TheClockShownGoesOnThroughAWait)
{
    struct WaitCase {
        const char *what;
        int level, computer, demo, picture;
        std::vector<std::string> shown;
    };
    const WaitCase cases[] = {
        {"a person's turn", LEVEL_NORMAL, 0, 0, 0, {"  0:01", "  0:02", "  0:03"}},
        {"a person's expert turn", LEVEL_EXPERT, 0, 0, 0, {"  0:59", "  0:58", "  0:57"}},
        {"a computer seat playing", LEVEL_NORMAL, 1, 0, 0, {}},
        {"a demonstration", LEVEL_NORMAL, 0, 1, 0, {}},
        {"the pause picture", LEVEL_NORMAL, 0, 0, 1, {}},
    };
    for (const WaitCase &c : cases) {
        SCOPED_TRACE(c.what);
        StartTurn(c.level, c.level == LEVEL_EXPERT ? 60 : NO_TIME_LIMIT);
        CurrentIsComputer = c.computer;
        DemoMode = c.demo;
        PictureMode = c.picture;
        StartClock(CLOCK_PERIOD_MS);
        int texts = Recorded.texts;
        WaitTicks(300);
        Sys->StopTimer(CLOCK_TIMER);
        EXPECT_EQ(ClockTextsSince(texts), c.shown);
    }
}

TEST(TurnClock, CountsUpAtNormalLevel)
{
    StartTurn(LEVEL_NORMAL, NO_TIME_LIMIT);
    EXPECT_EQ(ClockAfter(1), "  0:01");
    EXPECT_EQ(ClockAfter(59), "  0:59");
    EXPECT_EQ(ClockAfter(61), "  1:01");
    EXPECT_EQ(ClockAfter(3605), " 60:05");
}

// A deal that follows a modal window (a message box, the settings dialog) starts the clock from the
// moment of the deal, not from the last tick before the window opened.
TEST(TurnClock, ADealAfterALongModalWindowStartsAtZero)
{
    StartTurn(LEVEL_NORMAL, NO_TIME_LIMIT);
    HeadlessAdvance(20000);  // no tick reads the clock while the window is open
    DealNewGame();
    EXPECT_EQ(ClockAfter(25), "  0:05");
}

TEST(TurnClock, LeavesTheSlotAloneAtZero)
{
    StartTurn(LEVEL_NORMAL, NO_TIME_LIMIT);
    int fills = Recorded.fills;
    EXPECT_EQ(ClockAfter(0), "");
    EXPECT_EQ(Recorded.fills, fills);
}

TEST(TurnClock, CountsDownAtExpertLevel)
{
    StartTurn(LEVEL_EXPERT, 60);
    EXPECT_EQ(ClockAfter(0), "  1:00");
    EXPECT_EQ(ClockAfter(1), "  0:59");
    EXPECT_EQ(ClockAfter(59), "  0:01");
}

// At the limit the tick ends the person's turn instead of drawing the clock: with the rack empty
// and the table valid, ending the turn wins the game.
TEST(TurnClock, ExpertTimeOutEndsTheTurn)
{
    StartTurn(LEVEL_EXPERT, 60);
    EXPECT_EQ(ClockAfter(59), "  0:01");
    EXPECT_EQ(ElapsedSeconds, 59u);
    EXPECT_EQ(GameState, GAME_STARTED);
    EXPECT_EQ(ClockAfter(60), "");
    EXPECT_EQ(GameState, GAME_HUMAN_WON);
    EXPECT_EQ(ElapsedSeconds, 0u);
}

// When the game ends the clock stops where it stood, counting down or up.
TEST(TurnClock, StopsWhenTheGameEnds)
{
    for (int level : {LEVEL_NORMAL, LEVEL_EXPERT}) {
        SCOPED_TRACE(level);
        StartTurn(level, level == LEVEL_EXPERT ? 60 : NO_TIME_LIMIT);
        EXPECT_NE(ClockAfter(20), "");
        GameState = GAME_HUMAN_WON;
        EXPECT_EQ(ClockAfter(30), "");
        EXPECT_EQ(ClockAfter(90), "");
        EXPECT_EQ(ElapsedSeconds, 20u);
        EXPECT_EQ(GameState, GAME_HUMAN_WON);
    }
}

// The demonstration plays the person's seat too: no person's turn runs while it plays. Once its game
// ends (here the person's seat wins), a press on the board, which shows the clock, finds no turn time
// to show: not the minutes since the person's last turn began.
TEST(TurnClock, ADemonstrationsGameEndsWithNoTurnTimeToShow)
{
    NewFixture();
    InitDefaults();
    Settings.LastPlayerSetting = LastPlayer = 1;
    ApplyLevel(LEVEL_NORMAL);
    SeedRandom(2);
    DealNewGame();
    HeadlessAdvance(30000);  // the person's turn, before the demonstration takes over
    TimerTick();
    DoCommand(CMD_DEMONSTRATION);
    for (int step = 0; step < 4000 && DemoMode && GameState >= 0; step++) {
        HeadlessAdvance(DEMO_CLOCK_MS);
        TimerTick();
    }
    ASSERT_EQ(GameState, GAME_HUMAN_WON);
    int texts = Recorded.texts;
    ShowClock();
    for (int i = texts; i < Recorded.texts; i++)
        EXPECT_NE(Recorded.textLog[i % TEXT_LOG_SIZE].font, FONT_CLOCK) << Recorded.textLog[i % TEXT_LOG_SIZE].text;
    EXPECT_EQ(ElapsedSeconds, 0u);
}

struct HeldCase {
    const char *what;
    int command;
    int button;  // the dialog's button pressed, or 0 for the open dialog cancelled
};

// At the timed levels every window the player opens holds the clock: neither opening nor closing it
// (OK or Avbryt) sets the count-down back, and the 15 s it stays up are not the turn's.
TEST(TurnClock, AWindowOpenedAndClosedNeitherResetsTheTimedClockNorCountsItsTime)
{
    const HeldCase cases[] = {
        {"settings, Avbryt", CMD_SETTINGS, 2},
        {"settings, OK", CMD_SETTINGS, 1},
        {"rules", CMD_RULES, 1},
        {"results", CMD_RESULTS, 1},
        {"open dialog cancelled", CMD_OPEN, 0},
    };
    for (int level : {LEVEL_EXPERT, LEVEL_MASTER})
    for (const HeldCase &c : cases) {
        SCOPED_TRACE(c.what);
        SCOPED_TRACE(level);
        StartTurn(level, 300);
        Settings.ExpertTimeLimit = 300;
        EXPECT_EQ(ClockAfter(96), "  3:24");
        HeadlessModalWindowsTake(15000);
        if (c.button) HeadlessDialogAction(DIALOG_ACT_CLICK, c.button);
        else HeadlessAnswerFile(nullptr);
        int windows = Recorded.dialogs;
        DoCommand(c.command);
        HeadlessModalWindowsTake(0);
        EXPECT_EQ(Recorded.dialogs, windows + (c.button ? 1 : 0));
        EXPECT_EQ(HeadlessNow(), 111000u);
        EXPECT_EQ(ClockAfter(112), "  3:23");
        EXPECT_EQ(TurnTimeLimit, 300);
    }
}

// A message box holds it too, and a box opened inside a dialog gives the time back only once.
TEST(TurnClock, NestedWindowsGiveTheirTimeBackOnce)
{
    StartTurn(LEVEL_EXPERT, 300);
    EXPECT_EQ(ClockAfter(10), "  4:50");
    HoldClock();
    HeadlessAdvance(20000);
    ShowMessage(TEXT_POOL_EMPTY, BOX_ICON_EXCLAMATION, BOX_OK, "");
    HeadlessAdvance(5000);
    ReleaseClock();
    EXPECT_EQ(ClockAfter(36), "  4:49");
}

TEST(TurnClock, NoClockWhileAPictureIsShown)
{
    StartTurn(LEVEL_NORMAL, NO_TIME_LIMIT);
    PictureMode = 1;
    EXPECT_EQ(ClockAfter(5), "");
}

TEST(TurnClock, GraceLeavesFifteenSeconds)
{
    StartTurn(LEVEL_EXPERT, 60);
    HeadlessAdvance(58000);
    TurnClock(CLOCK_GRACE);
    EXPECT_EQ(ClockAfter(59), "  0:14");
}

TEST(TurnClock, GraceWithAShortLimitRestartsTheClock)
{
    StartTurn(LEVEL_EXPERT, 10);
    HeadlessAdvance(8000);
    TurnClock(CLOCK_GRACE);
    EXPECT_EQ(ClockAfter(9), "  0:09");
}

TEST(TurnClock, PausedTimeDoesNotCount)
{
    StartTurn(LEVEL_EXPERT, 300);
    HeadlessAdvance(100000);
    TurnClock(CLOCK_PAUSE);
    HeadlessAdvance(300000);
    TurnClock(CLOCK_RESUME);
    EXPECT_EQ(ClockAfter(401), "  3:19");
}

TEST(TurnClock, TicksFollowTheMillisecondClock)
{
    Fresh();
    HeadlessAdvance(1000);
    ReadTicks();
    EXPECT_EQ(TickNow, 60u);
    HeadlessAdvance(17);
    ReadTicks();
    EXPECT_EQ(TickNow, 61u);
}

// ---- The pictures ----------------------------------------------------------------------------------

// The picture as rows 1..6 of the table, columns 1..23: '#' a cell of the picture.
static std::string Picture(const int *cells, int count)
{
    std::string rows;
    for (int row = 1; row <= 6; row++) {
        for (int column = 1; column <= 23; column++) {
            int on = 0;
            for (int i = 0; i < count; i++) on |= cells[i] == TABLE_COLUMNS * row + column;
            rows += on ? '#' : '.';
        }
        rows += '\n';
    }
    return rows;
}

TEST(Pictures, PauseSpellsPause)
{
    EXPECT_EQ(Picture(PAUSE_PICTURE, PAUSE_PICTURE_CELLS),
              "###...##..#..#..##..###\n"
              "#..#.#..#.#..#.#..#.#..\n"
              "#..#.#..#.#..#..#...###\n"
              "###..####.#..#...#..#..\n"
              "#....#..#.#..#.#..#.#..\n"
              "#....#..#..##...##..###\n");
}

TEST(Pictures, TitleSpellsTheNameInTheSameLetters)
{
    EXPECT_EQ(Picture(TITLE_PICTURE, TITLE_PICTURE_CELLS),
              ".#...#.#...#.###...##..\n"
              ".##..#.#...#.#..#.#..#.\n"
              ".#.#.#.#...#.###..#..#.\n"
              ".#..##.#...#.#..#.#..#.\n"
              ".#...#.#...#.#..#.#..#.\n"
              ".#...#..###..###...##..\n");
    std::set<int> distinct(TITLE_PICTURE, TITLE_PICTURE + TITLE_PICTURE_CELLS);
    EXPECT_EQ(distinct.size(), (size_t)TITLE_PICTURE_CELLS);
}

// ---- The hourglass ---------------------------------------------------------------------------------

struct FrameCase { int level, limit; unsigned seconds; int frame; };

// Once a minute at normal level; at expert level it runs out with the limit.
TEST(Hourglass, FrameFollowsTheClock)
{
    const FrameCase cases[] = {
        {LEVEL_NORMAL, NO_TIME_LIMIT, 3, 1},  {LEVEL_NORMAL, NO_TIME_LIMIT, 58, 14},
        {LEVEL_NORMAL, NO_TIME_LIMIT, 59, 15}, {LEVEL_NORMAL, NO_TIME_LIMIT, 60, 0},
        {LEVEL_NORMAL, NO_TIME_LIMIT, 63, 1},  {LEVEL_EXPERT, 60, 0, 0},
        {LEVEL_EXPERT, 60, 30, 8},             {LEVEL_EXPERT, 60, 56, 14}, {LEVEL_EXPERT, 60, 57, 15},
        {LEVEL_EXPERT, 60, 59, 15},            {LEVEL_EXPERT, 300, 150, 8},
    };
    for (const FrameCase &c : cases) {
        StartTurn(c.level, c.limit);
        HourglassPhase = -1;
        ClockAfter(c.seconds);
        EXPECT_EQ(HourglassPhase, c.frame) << "level " << c.level << " after " << c.seconds << " s";
        const DrawRecord &d = Recorded.drawLog[(Recorded.pictures - 1) % DRAW_LOG_SIZE];
        EXPECT_EQ(d.sx, SpriteOrigin[SPRITE_HOURGLASS + c.frame].x);
        EXPECT_EQ(d.dst.left, CellRect[SLOT_HOURGLASS].left);
    }
}

// ---- The pause -------------------------------------------------------------------------------------

static int CellsDrawnSince(int from, const int *cells, int count)
{
    int drawn = 0;
    for (int i = from; i < Recorded.pictures; i++) {
        const DrawRecord &d = Recorded.drawLog[i % DRAW_LOG_SIZE];
        for (int k = 0; k < count; k++)
            if (d.dst.left == CellRect[cells[k]].left && d.dst.top == CellRect[cells[k]].top) {
                drawn++;
                break;
            }
    }
    return drawn;
}

static void PausedGame()
{
    StartTurn(LEVEL_EXPERT, 60);
    SeedRandom(11);
    Sys->PlaceWindow(4, 4, 751, 549);
    LockCommands(0);
    EnableCommand(0, CMD_CONTINUE, 0);
}

TEST(PauseCommand, ShowsThePictureInALowerWindow)
{
    PausedGame();
    StartPause();
    EXPECT_EQ(Recorded.windowHeight, 549 - 194);
    EXPECT_EQ(Recorded.windowWidth, 751);
    EXPECT_GE(PictureMode, 1);
    EXPECT_LE(PictureMode, 5);
    EXPECT_EQ(PictureCells, PAUSE_PICTURE);
    // The repaint draws the picture once, then the animation lays it again tile by tile.
    EXPECT_EQ(CellsDrawnSince(0, PAUSE_PICTURE, PAUSE_PICTURE_CELLS), 2 * PAUSE_PICTURE_CELLS);
    EXPECT_EQ(HeadlessNow(), 60u * 33);
    EXPECT_TRUE(CommandState[CMD_CONTINUE] & COMMAND_ENABLED);
    EXPECT_FALSE(CommandState[CMD_PAUSE] & COMMAND_ENABLED);
    EXPECT_FALSE(CommandState[CMD_SETTINGS] & COMMAND_ENABLED);
}

TEST(PauseCommand, AnimationColourMatchesThePictureMode)
{
    PausedGame();
    StartPause();
    int colour = PictureMode - 1;
    const DrawRecord &first = Recorded.drawLog[Recorded.pictures - PAUSE_PICTURE_CELLS];
    int sprite = colour == 4 ? JOKER : 14 * colour + 1;
    EXPECT_EQ(first.sx, SpriteOrigin[sprite].x);
    EXPECT_EQ(first.sy, SpriteOrigin[sprite].y);
}

TEST(PauseCommand, ClickStopsTheAnimation)
{
    PausedGame();
    HeadlessAt(500, Mouse(MSG_LBUTTON_UP));
    StartPause();
    int laid = CellsDrawnSince(0, PAUSE_PICTURE, PAUSE_PICTURE_CELLS) - PAUSE_PICTURE_CELLS;
    EXPECT_GT(laid, 10);
    EXPECT_LT(laid, 20);
    EXPECT_EQ(HeadlessQueued(), 0);  // the click was taken
}

TEST(PauseCommand, PauseDoesNotUseUpTheTimeLimit)
{
    PausedGame();
    HeadlessAdvance(10000);
    StartPause();
    HeadlessAdvance(300000);
    EXPECT_EQ(ClockAfter(315), "");  // no clock while the picture is up
    EndPause();
    EXPECT_EQ(PictureMode, 0);
    EXPECT_EQ(Recorded.windowHeight, 549);
    EXPECT_EQ(Recorded.windowY, 4);
    Message m;
    EXPECT_EQ(Sys->FindMessage(&m, MSG_PAINT, MSG_PAINT, 0), 1);  // the board is repainted
    EXPECT_FALSE(CommandState[CMD_CONTINUE] & COMMAND_ENABLED);
    EXPECT_TRUE(CommandState[CMD_OPEN] & COMMAND_ENABLED);
    EXPECT_TRUE(CommandState[CMD_PAUSE] & COMMAND_ENABLED);
    // 10 s before the pause and 1 s after it: 49 s remain.
    EXPECT_EQ(ClockAfter((HeadlessNow() + 1000) / 1000), "  0:49");
}

// ---- The demonstration -----------------------------------------------------------------------------

// The computer plays seat 0 first; when that empties the rack the game is over and no cycle follows.
TEST(Demonstration, StepStopsWhenTheGameEnds)
{
    StartTurn(LEVEL_NORMAL, 0);
    DemoMode = 1;
    CurrentIsComputer = 1;
    HasOpened[0] = CurrentHasOpened = 1;
    TurnCounter = 0;
    TimerTick();
    EXPECT_EQ(GameState, GAME_HUMAN_WON);  // played as seat 0's own turn
    EXPECT_EQ(GamesWon[0], 1);             // won once: the turn was not ended a second time
    EXPECT_EQ(TurnCounter, 0);
}
