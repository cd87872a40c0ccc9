// messages_test.cpp — message boxes, the your-turn prompt, the about box and the landscape choice.
#include "board_fixture.h"
#include "ids/ids.h"
#include "model/game_state.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "turns/commands.h"
#include "view/clock.h"
#include "view/layout.h"
#include "view/messages.h"
#include "view/resources.h"
#include "view/waits.h"

#include <gtest/gtest.h>
#include <string.h>
#include <string>

// The clock timer runs at 1000 ms: its next tick comes one second from now.
static void ExpectClockAtOneSecond()
{
    // Taken before the wait, so the difference below is the virtual time until the tick.
    unsigned start = HeadlessNow();
    Message m;
    ASSERT_EQ(Sys->WaitMessage(&m, MSG_TIMER, MSG_TIMER), 1);
    EXPECT_EQ(m.param, CLOCK_TIMER);
    EXPECT_EQ(HeadlessNow() - start, 1000u);
}

TEST(Messages, ShowMessagePutsTheArgumentIntoTheTextAsData)
{
    struct Case { int id; const char *arg; const char *shown; };
    // An empty argument leaves the %s standing, percent signs inside an argument come out
    // unchanged, and text 17 has no place for one, so "ignored" vanishes.
    const Case cases[] = {
        {32, "", "Filen %s finns inte."},
        {32, "spel.nub", "Filen spel.nub finns inte."},
        {32, "100%s%d.nub", "Filen 100%s%d.nub finns inte."},
        {17, "ignored", "Vill du spara ditt spel?"},
    };
    for (const Case &c : cases) {
        NewFixture();
        // Starts at 250 ms on purpose: the tick a full second after the box closes shows that
        // ShowMessage set the clock going anew.
        Sys->StartTimer(CLOCK_TIMER, 250);
        // The answer is queued first, because ShowMessage does not return until the box has one.
        HeadlessAnswerBox(ANSWER_YES);
        EXPECT_EQ(ShowMessage(c.id, BOX_ICON_QUESTION, BOX_YES_NO, c.arg), ANSWER_YES);
        EXPECT_STREQ(Recorded.lastBoxText, c.shown);
        EXPECT_EQ(Recorded.lastBoxStyle, BOX_ICON_QUESTION | BOX_YES_NO);
        EXPECT_EQ(Recorded.beeps, 1);
        ExpectClockAtOneSecond();
    }
}

TEST(Messages, TurnPromptShowsTheNameCutTo19AndOnlyOkClosesIt)
{
    NewFixture();
    LargeLayout = 1;
    // Selects the second name field, which starts at NAME_FIELD and is filled below.
    TurnCounter = 1;
    memcpy(PlayerNames + NAME_FIELD, "Bartholomew Johnsso", 19);
    // The last byte of the field, so the name leaves no room for a terminator; the prompt must
    // stop by length and show 19 characters.
    PlayerNames[2 * NAME_FIELD - 1] = 'n';  // a name of the full 20 characters
    HeadlessDialogAction(DIALOG_ACT_CLICK, 2);
    HeadlessDialogAction(DIALOG_ACT_PAINT, 0);
    ShowTurnPrompt();
    EXPECT_EQ(Recorded.lastDialog, DIALOG_TURN_LARGE);
    EXPECT_STREQ(HeadlessControlText(9), "Bartholomew Johnsso");

    // Escape (id 2) did not close it: the action after it was still applied to the open prompt.
    HeadlessDialogAction(DIALOG_ACT_CLICK, 2);
    HeadlessDialogAction(DIALOG_ACT_TYPE, 9, "still open");
    HeadlessDialogAction(DIALOG_ACT_CLICK, 1);
    // Queued behind the OK click, so it must not reach the prompt: control 9 still reads "still
    // open" at the end.
    HeadlessDialogAction(DIALOG_ACT_TYPE, 9, "after close");
    LargeLayout = 0;
    ShowTurnPrompt();
    EXPECT_EQ(Recorded.lastDialog, DIALOG_TURN_SMALL);
    EXPECT_STREQ(HeadlessControlText(9), "still open");
    EXPECT_TRUE(TURN_DIALOG_SMALL.style & DIALOG_NO_CLOSE);
    EXPECT_TRUE(TURN_DIALOG_LARGE.style & DIALOG_NO_CLOSE);
}

TEST(Messages, TurnPromptIsNotShownInADemonstrationOrAfterTheGame)
{
    NewFixture();
    DemoMode = 1;
    ShowTurnPrompt();
    // Cleared again so that the second call is held back by the finished game alone.
    DemoMode = 0;
    GameState = GAME_COMPUTER_WON;
    ShowTurnPrompt();
    EXPECT_EQ(Recorded.dialogs, 0);
}

TEST(Messages, AboutPaintsThePicturesRightPart)
{
    NewFixture();
    HeadlessDialogAction(DIALOG_ACT_PAINT, 0);
    HeadlessDialogAction(DIALOG_ACT_CLICK, 1);
    ShowAbout();
    // An assertion that stops the test, since the lines below read the first draw record.
    ASSERT_EQ(Recorded.pictures, 1);
    const DrawRecord &d = Recorded.drawLog[0];
    EXPECT_EQ(d.picture, PICTURE_ABOUT);
    // The source starts 310 pixels in, so the part of the picture to the left of that is not
    // drawn.
    EXPECT_EQ(d.sx, 310);
    EXPECT_EQ(d.sy, 0);
    EXPECT_EQ(d.dst.left, 16);
    EXPECT_EQ(d.dst.top, 10);
    EXPECT_EQ(d.dst.bottom - d.dst.top, 143);
    ExpectClockAtOneSecond();
}

TEST(Messages, LandscapeZeroOpensOnTheMetalTableAndStaysSo)
{
    NewFixture();
    Settings.Landscape = 0;
    HeadlessDialogAction(DIALOG_ACT_CLICK, 1);
    ChooseLandscape();
    EXPECT_EQ(Settings.Landscape, 2);
    // The radio button ids are 30 plus the landscape, so landscape 2 is button 32.
    EXPECT_EQ(HeadlessControlChecked(32), 1);
    EXPECT_EQ(HeadlessControlChecked(31), 0);
}

TEST(Messages, LandscapeClicksPickTheThumbnailUnderThePointer)
{
    struct Case { int x, y, landscape; };
    // Each case starts from landscape 3, so a miss leaves 3. The edges are tried in pairs: x 106
    // hits and 105 misses, x 244 hits and 245 misses, y 439 hits and 440 misses.
    const Case cases[] = {
        {200, 128, 3}, {200, 134, 2}, {106, 40, 1}, {105, 40, 3}, {245, 60, 3},
        {244, 439, 6}, {150, 440, 3}, {150, 300, 4}, {150, 394, 5}, {150, 259, 3},
    };
    for (const Case &c : cases) {
        NewFixture();
        Settings.Landscape = 3;
        HeadlessDialogAction(DIALOG_ACT_PRESS_AT, 0, nullptr, c.x, c.y);
        HeadlessDialogAction(DIALOG_ACT_CLICK, 1);
        ChooseLandscape();
        EXPECT_EQ(Settings.Landscape, c.landscape) << c.x << "," << c.y;
        // Checks all six buttons, so a stale mark left on the old choice would fail too.
        for (int id = 31; id <= 36; id++) EXPECT_EQ(HeadlessControlChecked(id), id == 30 + c.landscape) << id;
    }
}

TEST(Messages, LandscapeRadioChoosesAtOnceAndCancelDoesNotUndoIt)
{
    NewFixture();
    Settings.Landscape = 1;
    // Button 35 means landscape 5. No OK click is queued, so the setting has to change on the
    // click itself.
    HeadlessDialogAction(DIALOG_ACT_CLICK, 35);
    HeadlessDialogAction(DIALOG_ACT_CLICK, 2);  // Escape: nothing
    HeadlessDialogAction(DIALOG_ACT_PAINT, 0);
    ChooseLandscape();
    EXPECT_EQ(Settings.Landscape, 5);
    ASSERT_EQ(Recorded.pictures, 6);  // the paint after Escape still reached the open dialog
    // The steps alternate between 93 and 44 on screen and between 85 and 36 in the source, so each
    // thumbnail is shown 8 pixels further from the one before: 40 + 85 + 8 = 133, then 133 + 36 +
    // 8 = 177.
    const int shownY[] = {40, 133, 177, 270, 314, 407};
    const int sourceY[] = {0, 85, 121, 206, 242, 327};
    for (int k = 0; k < 6; k++) {
        const DrawRecord &d = Recorded.drawLog[k];
        EXPECT_EQ(d.picture, PICTURE_THUMBNAILS);
        EXPECT_EQ(d.sy, sourceY[k]);
        EXPECT_EQ(d.dst.top, shownY[k]);
        EXPECT_EQ(d.dst.left, 105);
        EXPECT_EQ(d.dst.right - d.dst.left, 141);
    }
}

TEST(Messages, DisableItemsReachesEveryIdOfTheRange)
{
    NewFixture();
    struct Local {
        // A static member captures nothing, so it can be passed to RunDialog as a plain function
        // pointer.
        static void Proc(int event, int, int, int)
        {
            if (event != DIALOG_INIT) return;
            DisableItems(36, 38);
            // Must follow DisableItems: the later call wins for 37, while 36 and 38 show that both
            // ends of the range are included and 39 that it goes no further.
            EnableItem(37, 1);
            EnableItem(70, 0);
        }
    };
    Sys->RunDialog(&SETTINGS_DIALOG, Local::Proc);
    EXPECT_EQ(HeadlessControlEnabled(36), 0);
    EXPECT_EQ(HeadlessControlEnabled(37), 1);
    EXPECT_EQ(HeadlessControlEnabled(38), 0);
    EXPECT_EQ(HeadlessControlEnabled(39), 1);
    EXPECT_EQ(HeadlessControlEnabled(70), 0);
}

// A box or dialog closed during a demonstration gives the clock back its quicker pace.
TEST(Messages, AModalWindowInADemonstrationKeepsItsPace)
{
    struct Case { int demo; unsigned period; };
    for (Case c : {Case{0, CLOCK_PERIOD_MS}, Case{1, DEMO_CLOCK_MS}}) {
        NewFixture();
        DemoMode = c.demo;
        StartClock(int(c.period));
        ShowAbout();
        // Noted after the window has closed, so the tick must come one whole period later, not at
        // what was left of the old one.
        unsigned closed = HeadlessNow();
        Message m;
        ASSERT_EQ(Sys->WaitMessage(&m, MSG_TIMER, MSG_TIMER), 1);
        EXPECT_EQ(m.param, CLOCK_TIMER);
        EXPECT_EQ(HeadlessNow() - closed, c.period) << "demonstration " << c.demo;
    }
}

// A modal window opened while the game is paused (the save question of Quit, the about box) leaves
// the clock stopped when it closes: nothing ticks until Continue.
TEST(Messages, AModalWindowWhilePausedLeavesTheClockStopped)
{
    struct Case { const char *name; void (*open)(); };
    const Case cases[] = {
        {"message box", [] { ShowMessage(17, BOX_ICON_QUESTION, BOX_YES_NO, ""); }},
        {"dialog", [] { ShowAbout(); }},
    };
    for (const Case &c : cases) {
        NewFixture();
        StartClock(CLOCK_PERIOD_MS);
        // The pause comes after StartClock, so there is a running clock to stop before the window
        // opens.
        DoCommand(CMD_PAUSE);
        c.open();
        // Ten seconds is ten periods of the ordinary clock; had the window restarted it, a tick
        // would be waiting.
        HeadlessAdvance(10000);
        Message m;
        EXPECT_EQ(Sys->FindMessage(&m, MSG_TIMER, MSG_TIMER, 0), 0) << c.name;
        DoCommand(CMD_CONTINUE);
        // Continue must start a full second, which also shows that the clock was stopped and not
        // lost.
        ExpectClockAtOneSecond();
    }
}
