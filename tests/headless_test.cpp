// headless_test.cpp — the headless platform's virtual clock, timers and scripted queue.
#include "platform/headless/headless.h"
#include "platform/platform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

static Message Press(int x, int y) { return MouseMessage(MSG_LBUTTON_DOWN, x, y, 0); }

TEST(Headless, TimerTicksArriveInVirtualTime)
{
    UseHeadless();
    Sys->StartTimer(2, 250);
    Message m;
    ASSERT_EQ(Sys->WaitMessage(&m, MSG_TIMER, MSG_TIMER), 1);
    EXPECT_EQ(m.param, 2);
    EXPECT_EQ(HeadlessNow(), 250u);
    Sys->StopTimer(2);
}

TEST(Headless, ScriptedMessageWaitsForItsTime)
{
    UseHeadless();
    HeadlessAt(700, Press(3, 4));
    Message m;
    // The press is due at 700 and a look does not move the clock, so nothing is found yet. The
    // wait below is what carries the clock to 700.
    EXPECT_EQ(Sys->FindMessage(&m, MSG_MOUSE_FIRST, MSG_MOUSE_LAST, 0), 0);
    ASSERT_EQ(Sys->WaitMessage(&m, MSG_MOUSE_FIRST, MSG_MOUSE_LAST), 1);
    EXPECT_EQ(HeadlessNow(), 700u);
    int x, y;
    Sys->PointerPosition(&x, &y);
    EXPECT_EQ(x, 3);
    EXPECT_EQ(y, 4);
}

TEST(Headless, RangeFilterLeavesOtherMessagesQueued)
{
    UseHeadless();
    HeadlessPost(Press(1, 1));
    Sys->StartTimer(1, 1000);
    Message m;
    // The tick at 1000 is taken past the older press, which stays as the one queued message until
    // a filter that covers it, with a last argument of 1, removes it.
    ASSERT_EQ(Sys->WaitMessage(&m, MSG_TIMER, MSG_TIMER), 1);
    EXPECT_EQ(HeadlessQueued(), 1);
    EXPECT_EQ(Sys->FindMessage(&m, MSG_LBUTTON_DOWN, MSG_LBUTTON_DOWN, 1), 1);
    EXPECT_EQ(HeadlessQueued(), 0);
}

TEST(Headless, TicksOfOneTimerDoNotPileUp)
{
    UseHeadless();
    Sys->StartTimer(1, 100);
    // Ten periods of 100 pass, yet one tick is queued.
    HeadlessAdvance(1000);
    EXPECT_EQ(HeadlessQueued(), 1);
}

TEST(Headless, WaitWithoutAnEndIsReportedNotHung)
{
    UseHeadless();
    Message m;
    // No timer, script or feeder is set, so nothing could end this wait. It gives back 0 with
    // MSG_QUIT in the message.
    EXPECT_EQ(Sys->WaitMessage(&m, MSG_MOUSE_FIRST, MSG_MOUSE_LAST), 0);
    EXPECT_EQ(m.kind, MSG_QUIT);
    EXPECT_EQ(HeadlessStuck, 1);
}

// A clock that keeps ticking does not make a wait for a press end: the limit reports it instead.
TEST(Headless, WaitPastItsLimitIsReportedWhileTicksGoOn)
{
    UseHeadless();
    HeadlessSetWaitLimit(60000);
    Sys->StartTimer(1, 1000);
    Message m;
    EXPECT_EQ(Sys->WaitMessage(&m, MSG_MOUSE_FIRST, MSG_MOUSE_LAST), 0);
    EXPECT_EQ(HeadlessStuck, 1);
    // The bound is the limit of 60000 plus one timer period of 1000.
    EXPECT_LE(HeadlessNow(), 61000u);
    HeadlessStuck = 0;
    // 59000 ahead lies inside the limit only if the limit counts from the start of each wait, not
    // from time 0.
    HeadlessAt(HeadlessNow() + 59000, Press(5, 5));
    EXPECT_EQ(Sys->WaitMessage(&m, MSG_MOUSE_FIRST, MSG_MOUSE_LAST), 1);
    EXPECT_EQ(HeadlessStuck, 0);
}

static int FeedCalls;
static void FeedOnePress()
{
    FeedCalls++;
    // x carries the call number, which tells a fed press from the scripted one with x 100.
    HeadlessAt(HeadlessNow() + 40, Press(FeedCalls, 0));
}

// The feeder is asked only when nothing is scripted, and what it scripts is what the wait gets.
TEST(Headless, FeederScriptsInputWhenNothingElseCanCome)
{
    UseHeadless();
    FeedCalls = 0;
    HeadlessSetFeeder(FeedOnePress);
    HeadlessAt(10, Press(100, 0));
    Message m;
    ASSERT_EQ(Sys->WaitMessage(&m, MSG_LBUTTON_DOWN, MSG_LBUTTON_DOWN), 1);
    EXPECT_EQ(m.x, 100);
    EXPECT_EQ(FeedCalls, 0);
    // The script ran dry at time 10, so the feeder's first call sets a press for 10 + 40 = 50 with
    // x 1.
    ASSERT_EQ(Sys->WaitMessage(&m, MSG_LBUTTON_DOWN, MSG_LBUTTON_DOWN), 1);
    EXPECT_EQ(m.x, 1);
    EXPECT_EQ(HeadlessNow(), 50u);
    // The reset drops the feeder too: the next wait ends with 0 and the call count stays at 1.
    HeadlessReset();
    EXPECT_EQ(Sys->WaitMessage(&m, MSG_LBUTTON_DOWN, MSG_LBUTTON_DOWN), 0);
    EXPECT_EQ(FeedCalls, 1);
}

// Takes every waiting message, oldest first, as "kind:x" words (a command shows its param instead).
static std::string DrainQueue()
{
    std::string taken;
    Message m;
    while (Sys->FindMessage(&m, MSG_ALL_FIRST, MSG_ALL_LAST, 1))
        taken += (taken.empty() ? "" : " ") + std::to_string(m.kind) + ":" +
                 std::to_string(m.kind == MSG_COMMAND ? m.param : m.x);
    return taken;
}

// Input enters the queue as on screen: a move folds into a move that is the newest message, and only
// there, so presses, releases and other messages between two moves keep both moves.
TEST(Headless, MouseMovesFoldOnlyIntoANewestMove)
{
    const std::string MOVE = std::to_string(MSG_MOUSE_MOVE) + ":", DOWN = std::to_string(MSG_LBUTTON_DOWN) + ":",
                      CMD = std::to_string(MSG_COMMAND) + ":";
    struct Case { const char *name; std::vector<Message> posted; std::string queued; };
    const Case CASES[] = {
        {"two moves", {MouseMessage(MSG_MOUSE_MOVE, 1, 0, 0), MouseMessage(MSG_MOUSE_MOVE, 2, 0, 0)}, MOVE + "2"},
        {"a press between",
         {MouseMessage(MSG_MOUSE_MOVE, 1, 0, 0), MouseMessage(MSG_LBUTTON_DOWN, 2, 0, 0),
          MouseMessage(MSG_MOUSE_MOVE, 3, 0, 0), MouseMessage(MSG_MOUSE_MOVE, 4, 0, 0)},
         MOVE + "1 " + DOWN + "2 " + MOVE + "4"},
        {"a command between",
         {MouseMessage(MSG_MOUSE_MOVE, 1, 0, 0), CommandMessage(7, 0), MouseMessage(MSG_MOUSE_MOVE, 3, 0, 0)},
         MOVE + "1 " + CMD + "7 " + MOVE + "3"},
        {"a press after", {MouseMessage(MSG_MOUSE_MOVE, 1, 0, 0), MouseMessage(MSG_LBUTTON_DOWN, 2, 0, 0)},
         MOVE + "1 " + DOWN + "2"},
    };
    for (const Case &c : CASES) {
        UseHeadless();
        for (const Message &m : c.posted) HeadlessPost(m);
        EXPECT_EQ(DrainQueue(), c.queued) << c.name;
    }
}

// Moves that arrive while the game waits for something else fold as well; the pointer is at the last.
TEST(Headless, MovesArrivingDuringAWaitFold)
{
    UseHeadless();
    for (int i = 1; i <= 5; i++) HeadlessAt(10 * i, MouseMessage(MSG_MOUSE_MOVE, i, 2 * i, MOUSE_LEFT));
    Sys->StartTimer(1, 100);
    Message m;
    ASSERT_EQ(Sys->WaitMessage(&m, MSG_TIMER, MSG_TIMER), 1);
    Sys->StopTimer(1);
    ASSERT_EQ(Sys->FindMessage(&m, MSG_ALL_FIRST, MSG_ALL_LAST, 1), 1);
    EXPECT_EQ(m.kind, MSG_MOUSE_MOVE);
    EXPECT_EQ(m.x, 5);
    EXPECT_EQ(m.y, 10);
    EXPECT_EQ(m.flags, MOUSE_LEFT);
    EXPECT_EQ(HeadlessQueued(), 0);
    int x, y;
    Sys->PointerPosition(&x, &y);
    EXPECT_EQ(x, 5);
}

// A full queue drops what comes next and keeps what waits, in order, also across the ring's end and
// after a message was taken from its middle.
TEST(Headless, AFullQueueDropsTheNewestAndKeepsTheOrder)
{
    UseHeadless();
    for (int i = 0; i < QUEUE_LIMIT + 3; i++) HeadlessPost(CommandMessage(i, 0));
    EXPECT_EQ(HeadlessQueued(), QUEUE_LIMIT);
    Sys->StartTimer(1, 10);
    HeadlessAdvance(10);  // the tick finds no room either
    EXPECT_EQ(HeadlessQueued(), QUEUE_LIMIT);

    Message m;
    for (int i = 0; i < 3; i++) ASSERT_EQ(Sys->FindMessage(&m, MSG_COMMAND, MSG_COMMAND, 1), 1);
    EXPECT_EQ(m.param, 2);
    HeadlessPost(MouseMessage(MSG_LBUTTON_DOWN, 9, 9, MOUSE_LEFT));
    HeadlessPost(CommandMessage(QUEUE_LIMIT, 0));
    HeadlessPost(CommandMessage(QUEUE_LIMIT + 1, 0));
    HeadlessPost(CommandMessage(QUEUE_LIMIT + 2, 0));  // no room: dropped
    ASSERT_EQ(Sys->FindMessage(&m, MSG_LBUTTON_DOWN, MSG_LBUTTON_DOWN, 1), 1);
    EXPECT_EQ(m.x, 9);
    Sys->StopTimer(1);

    int expected = 3;
    while (Sys->FindMessage(&m, MSG_ALL_FIRST, MSG_ALL_LAST, 1)) {
        ASSERT_EQ(m.kind, MSG_COMMAND);
        ASSERT_EQ(m.param, expected++);
    }
    EXPECT_EQ(expected, QUEUE_LIMIT + 2);
}
