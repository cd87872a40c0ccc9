// headless_test.cpp — the headless platform's virtual clock, timers and scripted queue.
#include "platform/headless/headless.h"
#include "platform/platform.h"

#include <gtest/gtest.h>

static Message Press(int x, int y)
{
    Message m = {};
    m.kind = MSG_LBUTTON_DOWN;
    m.x = x;
    m.y = y;
    return m;
}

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
    ASSERT_EQ(Sys->WaitMessage(&m, MSG_TIMER, MSG_TIMER), 1);
    EXPECT_EQ(HeadlessQueued(), 1);
    EXPECT_EQ(Sys->FindMessage(&m, MSG_LBUTTON_DOWN, MSG_LBUTTON_DOWN, 1), 1);
    EXPECT_EQ(HeadlessQueued(), 0);
}

TEST(Headless, TicksOfOneTimerDoNotPileUp)
{
    UseHeadless();
    Sys->StartTimer(1, 100);
    HeadlessAdvance(1000);
    EXPECT_EQ(HeadlessQueued(), 1);
}

TEST(Headless, WaitWithoutAnEndIsReportedNotHung)
{
    UseHeadless();
    Message m;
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
    EXPECT_LE(HeadlessNow(), 61000u);
    HeadlessStuck = 0;
    HeadlessAt(HeadlessNow() + 59000, Press(5, 5));
    EXPECT_EQ(Sys->WaitMessage(&m, MSG_MOUSE_FIRST, MSG_MOUSE_LAST), 1);
    EXPECT_EQ(HeadlessStuck, 0);
}

static int FeedCalls;
static void FeedOnePress()
{
    FeedCalls++;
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
    ASSERT_EQ(Sys->WaitMessage(&m, MSG_LBUTTON_DOWN, MSG_LBUTTON_DOWN), 1);
    EXPECT_EQ(m.x, 1);
    EXPECT_EQ(HeadlessNow(), 50u);
    HeadlessReset();
    EXPECT_EQ(Sys->WaitMessage(&m, MSG_LBUTTON_DOWN, MSG_LBUTTON_DOWN), 0);
    EXPECT_EQ(FeedCalls, 1);
}
