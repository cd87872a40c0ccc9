// queued_commands_test.cpp — menu commands and accelerators reaching a busy program through its queue:
// a command grayed when it arrives or when its turn comes does nothing, the pause lowers the window
// once, and Quit ends the program whatever is going on.
#include "board_fixture.h"
#include "ids/ids.h"
#include "model/game_state.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "shell/main_window.h"
#include "turns/timing.h"
#include "view/layout.h"
#include "view/menu_marks.h"
#include "view/pictures.h"
#include "view/waits.h"

#include <gtest/gtest.h>

namespace {

enum { MESSAGE_LIMIT = 200000, WAIT_LIMIT_MS = 10 * 60 * 1000 };

// The program as a player starts it on a small screen, two seats, the second played by the computer.
void StartProgram()
{
    NewFixture();
    HeadlessSetScreenWidth(800);
    HeadlessSetWaitLimit(WAIT_LIMIT_MS);
    InitApplication();
    Settings.LastPlayerSetting = LastPlayer = 1;
    CreateMainWindow();
    CreateFonts();
    char name[] = "nubo";
    char *argv[] = {name, nullptr};
    StartUp(1, argv);
}

// The program's own loop until nothing more is scripted or queued (the clock's next tick aside).
void RunLoop()
{
    for (int n = 0; n < MESSAGE_LIMIT && MessageLoopRunning && (HeadlessPending() > 0 || HeadlessQueued() > 0); n++)
        PumpMessage();
}

// The program's own loop until it ends, as long as the clock keeps ticking; 1 when it ended.
int RunUntilTheProgramEnds()
{
    for (int n = 0; n < MESSAGE_LIMIT && MessageLoopRunning && !HeadlessStuck; n++) PumpMessage();
    return !MessageLoopRunning;
}

void PressSlot(int slot, unsigned at)
{
    const Rect &r = CellRect[slot];
    int x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
    HeadlessAt(at, MouseMessage(MSG_LBUTTON_DOWN, x, y, MOUSE_LEFT));
    HeadlessAt(at + 30, MouseMessage(MSG_LBUTTON_UP, x, y, 0));
}

int WindowHeight() { return Recorded.windowHeight; }

class QueuedCommands : public testing::Test {
protected:
    void SetUp() override { StartProgram(); }
};

// The window height of one pause: the single Pause of a fresh program.
int HeightOfOnePause()
{
    StartProgram();
    HeadlessAt(HeadlessNow() + 10, CommandMessage(CMD_PAUSE, 1));
    RunLoop();
    return WindowHeight();
}

}  // namespace

// Four presses of Pause, queued at once or a little apart: the first pauses; for the others Pause is
// grayed, on arrival or when their turn comes. Continue then gives back the height of before the pause.
struct PauseCase { unsigned apart; const char *what; };

class FourPauses : public testing::TestWithParam<PauseCase> {};

TEST_P(FourPauses, LowerTheWindowOnceAndContinueGivesItsSizeBack)
{
    const int paused = HeightOfOnePause();
    StartProgram();
    const int full = WindowHeight();
    ASSERT_LT(paused, full);
    unsigned at = HeadlessNow() + 10;
    for (int k = 0; k < 4; k++) HeadlessAt(at + k * GetParam().apart, CommandMessage(CMD_PAUSE, k % 2));
    RunLoop();
    EXPECT_NE(PictureMode, 0) << GetParam().what;
    EXPECT_EQ(WindowHeight(), paused) << GetParam().what;
    HeadlessAt(HeadlessNow() + 10, CommandMessage(CMD_CONTINUE, 0));
    RunLoop();
    EXPECT_EQ(PictureMode, 0) << GetParam().what;
    EXPECT_EQ(WindowHeight(), full) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Spacing, FourPauses, testing::Values(
    PauseCase{0, "queued before the first is handled"}, PauseCase{20, "during the pause picture"},
    PauseCase{400, "after the pause picture"}));

TEST_F(QueuedCommands, StartPauseWhilePausedLeavesTheWindowAlone)
{
    const int full = WindowHeight();
    StartPause();
    const int paused = WindowHeight();
    const Rect before = PauseWindowRect;
    StartPause();
    EXPECT_EQ(WindowHeight(), paused);
    EXPECT_EQ(PauseWindowRect.bottom, before.bottom);
    EndPause();
    EXPECT_EQ(WindowHeight(), full);
}

// Pause and a tool, pressed while the human's draw and the computer's move run with the commands locked,
// are dropped: nothing pauses or sorts once the turn is over.
TEST_F(QueuedCommands, CommandsArrivingWhileLockedAreDroppedNotCarriedOutLater)
{
    const int full = WindowHeight();
    const int turn = TurnCounter, dialogs = Recorded.dialogs;
    unsigned at = HeadlessNow() + 10;
    PressSlot(SLOT_DRAW, at);
    for (int k = 1; k <= 4; k++) HeadlessAt(at + 40 * k, CommandMessage(CMD_PAUSE, 1));
    HeadlessAt(at + 200, CommandMessage(CMD_RESULTS, 0));
    RunLoop();
    ASSERT_GT(TurnCounter, turn + 1) << "the computer's turn ran";
    EXPECT_EQ(PictureMode, 0);
    EXPECT_EQ(WindowHeight(), full);
    EXPECT_EQ(Recorded.dialogs, dialogs) << "the results dialog opened after the turn";
    EXPECT_NE(CommandState[CMD_PAUSE] & COMMAND_ENABLED, 0);
}

// A command grayed when its turn comes does nothing, whichever way it came.
TEST_F(QueuedCommands, AGrayedCommandDoesNothingFromTheMenuOrTheKeyboard)
{
    const int full = WindowHeight();
    for (int code = 0; code <= 1; code++) {
        Message m = CommandMessage(CMD_CONTINUE, code);  // grayed: nothing is paused
        MainWindowProc(&m);
        EXPECT_EQ(WindowHeight(), full) << code;
        EXPECT_EQ(CommandState[CMD_CONTINUE] & COMMAND_ENABLED, 0) << code;
    }
    LockCommands(1);
    int dialogs = Recorded.dialogs;
    Message results = CommandMessage(CMD_RESULTS, 0);
    MainWindowProc(&results);
    EXPECT_EQ(Recorded.dialogs, dialogs);
    LockCommands(0);
    MainWindowProc(&results);
    EXPECT_EQ(Recorded.dialogs, dialogs + 1);
}

// Quit ends the program during a demonstration, and after Pause was pressed again and again in it.
struct QuitCase { int pauses; const char *what; };

class QuitInADemonstration : public testing::TestWithParam<QuitCase> {};

TEST_P(QuitInADemonstration, EndsTheProgram)
{
    StartProgram();
    const int full = WindowHeight();
    unsigned at = HeadlessNow() + 10;
    HeadlessAt(at, CommandMessage(CMD_DEMONSTRATION, 0));
    for (int k = 1; k <= GetParam().pauses; k++) HeadlessAt(at + 700 * k, CommandMessage(CMD_PAUSE, 1));
    HeadlessAt(at + 700 * (GetParam().pauses + 1) + 1000, CommandMessage(CMD_QUIT, 1));
    EXPECT_EQ(RunUntilTheProgramEnds(), 1) << GetParam().what;
    EXPECT_FALSE(HeadlessStuck) << GetParam().what;
    const int last = WindowHeight();
    if (GetParam().pauses > 0) EXPECT_GE(last, HeightOfOnePause()) << GetParam().what;
    else EXPECT_EQ(last, full) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Pauses, QuitInADemonstration, testing::Values(
    QuitCase{0, "while the computer plays"}, QuitCase{4, "after Pause was pressed four times"}));
