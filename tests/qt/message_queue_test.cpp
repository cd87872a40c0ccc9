// message_queue_test.cpp — the Qt platform's own queue: filtered waits, one pending tick per timer,
// stopped timers, and the messages that mouse, keys, menu and close turn into.
#include "game_window.h"
#include "ids/ids.h"
#include "platform/platform.h"
#include "platform/qt/qt_platform.h"
#include "view/resources.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QWindow>
#include <QEventLoop>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QtMath>

namespace {

// Turns Qt's event loop for about `ms` milliseconds so that timers can fire, and leaves what they
// queue untouched.
void RunQtFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Holds 64 messages at most. With more waiting, those beyond would not be counted, and the ones
// taken would go back behind them, out of order.
int CountQueued(int kind, int param)
{
    // Takes every message, counts the matching ones, and puts them all back in order.
    Message all[64];
    int n = 0, count = 0;
    while (n < 64 && Sys->FindMessage(&all[n], MSG_ALL_FIRST, MSG_ALL_LAST, 1)) n++;
    for (int i = 0; i < n; i++) {
        if (all[i].kind == kind && all[i].param == param) count++;
        Sys->QueueMessage(&all[i]);
    }
    return count;
}

Message Make(int kind, int param)
{
    // Position, flags and code start at zero.
    Message m = {};
    m.kind = kind;
    m.param = param;
    return m;
}

void Post(int kind, int param)
{
    Message m = Make(kind, param);
    Sys->QueueMessage(&m);
}

class QueueTest : public testing::Test {
protected:
    void SetUp() override
    {
        Sys->OpenWindow("Nubo", 751, 571);
        // Opening the window may queue messages of its own; the tests count and order messages, so
        // they start from an empty queue.
        DrainQueue();
    }
    void TearDown() override
    {
        // Timer 5 is the one the tests start. Stopping it here also covers a test that left early
        // at a failed ASSERT.
        Sys->StopTimer(5);
        DrainQueue();
    }
};

TEST_F(QueueTest, WaitTakesTheFirstMessageOfItsRangeAndLeavesTheRest)
{
    Post(MSG_COMMAND, 4);
    Post(MSG_TIMER, 1);
    Post(MSG_TIMER, 2);
    Message m;
    // The queue holds command 4, timer 1, timer 2. The wait passes over the command, takes timer 1
    // and leaves the other two in their order.
    ASSERT_EQ(Sys->WaitMessage(&m, MSG_TIMER, MSG_TIMER), 1);
    EXPECT_EQ(m.param, 1);
    // The last argument 0 only looks, so the same command is found again by the next call.
    ASSERT_EQ(Sys->FindMessage(&m, MSG_ALL_FIRST, MSG_ALL_LAST, 0), 1);
    EXPECT_EQ(m.kind, MSG_COMMAND);  // looked at, not taken
    ASSERT_EQ(Sys->FindMessage(&m, MSG_ALL_FIRST, MSG_ALL_LAST, 1), 1);
    EXPECT_EQ(m.kind, MSG_COMMAND);
    ASSERT_EQ(Sys->FindMessage(&m, MSG_ALL_FIRST, MSG_ALL_LAST, 1), 1);
    EXPECT_EQ(m.param, 2);
    EXPECT_EQ(Sys->FindMessage(&m, MSG_ALL_FIRST, MSG_ALL_LAST, 1), 0);
}

TEST_F(QueueTest, QuitEndsAWaitWithZero)
{
    Post(MSG_QUIT, 0);
    Message m;
    // Zero is the answer that ends a loop built on WaitMessage; other messages give 1.
    EXPECT_EQ(Sys->WaitMessage(&m, MSG_ALL_FIRST, MSG_ALL_LAST), 0);
}

TEST_F(QueueTest, AWaitForATimerBlocksUntilItsTick)
{
    unsigned start = Sys->Milliseconds();
    Sys->StartTimer(5, 40);
    Message m;
    ASSERT_EQ(Sys->WaitMessage(&m, MSG_TIMER, MSG_TIMER), 1);
    EXPECT_EQ(m.param, 5);
    // One millisecond less than the timer's 40, to allow for the clock's rounding.
    EXPECT_GE(Sys->Milliseconds() - start, 39u);
}

TEST_F(QueueTest, ATimerKeepsOneTickWaitingAndStoppingItTakesThatTickAway)
{
    Sys->StartTimer(5, 5);
    // A 5 ms timer comes due many times in 80 ms, yet only one tick may wait while nobody takes
    // it.
    RunQtFor(80);
    // CountQueued puts the tick back, so it is still waiting when StopTimer has to take it away.
    EXPECT_EQ(CountQueued(MSG_TIMER, 5), 1);
    Sys->StopTimer(5);
    EXPECT_EQ(CountQueued(MSG_TIMER, 5), 0);
    // Long enough for several more ticks, had the timer gone on.
    RunQtFor(30);
    EXPECT_EQ(CountQueued(MSG_TIMER, 5), 0);
}

TEST_F(QueueTest, PaintRequestsFoldIntoOne)
{
    Rect r = {0, 0, 10, 10};
    Sys->Invalidate(&r);
    Sys->Invalidate(&r);
    EXPECT_EQ(CountQueued(MSG_PAINT, 0), 1);
}

// While the player chooses a file no game timer runs; when the dialog closes the timers the game had
// started run again, and one it had stopped stays stopped.
TEST_F(QueueTest, AFileDialogHoldsTheTimersUntilItCloses)
{
    Sys->StartTimer(5, 1000);
    Sys->StartTimer(6, 1000);
    Sys->StopTimer(6);
    bool dialogShown = false, runningDuring5 = true, runningDuring6 = true;
    QTimer::singleShot(0, [&] {
        auto *chooser = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        dialogShown = chooser != nullptr;
        runningDuring5 = QtTimerRunning(5);
        runningDuring6 = QtTimerRunning(6);
        if (chooser) chooser->reject();
    });
    char path[256] = "held.nub";
    EXPECT_EQ(Sys->ChooseOpenFile(path, sizeof path, " (*.NUB)", "*.nub"), 0);
    ASSERT_TRUE(dialogShown);
    EXPECT_FALSE(runningDuring5);
    EXPECT_FALSE(runningDuring6);
    EXPECT_TRUE(QtTimerRunning(5));
    EXPECT_FALSE(QtTimerRunning(6));
}

// The top-left of game pixel (x, y) in Qt's units with the board at its whole scale. Qt's test events take whole units, so the tests
// use multiples of 105, which are whole units at every density they run at (4/3, 8/7, 4/5 units per
// game pixel).
QPoint InGamePixel(int x, int y)
{
    // For x = 105 this gives 140, 120 or 84 units at the three densities, all whole, so the
    // position converts back to exactly 105.
    double units = QtUnitsPerGamePixel();
    return QPoint(qRound(x * units), qRound(y * units));
}

TEST_F(QueueTest, MousePressesCarryTheClientPositionAndTheShiftCtrlAndRightFlags)
{
    QtFitWindowToBoard();  // the board at its whole scale, from the client area's top-left corner
    QWidget *board = QtMainWindow()->centralWidget();
    QTest::mouseRelease(board, Qt::LeftButton);  // no button left held by an earlier test's clicks
    DrainQueue();
    QTest::mousePress(board, Qt::RightButton, Qt::ShiftModifier, InGamePixel(105, 210));
    QTest::mouseRelease(board, Qt::RightButton, Qt::ShiftModifier, InGamePixel(105, 210));
    QTest::mousePress(board, Qt::LeftButton, Qt::ControlModifier, InGamePixel(0, 315));
    Message m;
    ASSERT_EQ(Sys->FindMessage(&m, MSG_RBUTTON_DOWN, MSG_RBUTTON_DOWN, 1), 1);
    EXPECT_EQ(m.x, 105);
    EXPECT_EQ(m.y, 210);
    EXPECT_EQ(m.flags, MOUSE_RIGHT | MOUSE_SHIFT);
    ASSERT_EQ(Sys->FindMessage(&m, MSG_RBUTTON_UP, MSG_RBUTTON_UP, 1), 1);
    EXPECT_EQ(m.flags, MOUSE_SHIFT);  // the released button is no longer held
    ASSERT_EQ(Sys->FindMessage(&m, MSG_LBUTTON_DOWN, MSG_LBUTTON_DOWN, 1), 1);
    EXPECT_EQ(m.x, 0);
    EXPECT_EQ(m.y, 315);
    EXPECT_EQ(m.flags, MOUSE_LEFT | MOUSE_CTRL);
}

TEST_F(QueueTest, AQuickSecondPressIsAPlainPress)
{
    QWidget *board = QtMainWindow()->centralWidget();
    // Qt reports the second press as a double click; the game must never see it as one. The
    // position is not checked here, so it needs no conversion.
    QTest::mouseDClick(board, Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
    Message m;
    EXPECT_EQ(Sys->FindMessage(&m, MSG_LBUTTON_DOUBLE, MSG_LBUTTON_DOUBLE, 0), 0);
    EXPECT_GE(CountQueued(MSG_LBUTTON_DOWN, 0), 1);
}

TEST_F(QueueTest, ClosingTheWindowOnlyAsksTheGame)
{
    QtMainWindow()->show();
    QtMainWindow()->close();
    // The close request is refused and becomes a message; whether the window goes away is left to
    // the game.
    EXPECT_TRUE(QtMainWindow()->isVisible());
    EXPECT_EQ(CountQueued(MSG_CLOSE, 0), 1);
}

// Looks through the entries directly under each pull-down, not deeper. The text must match in
// full, with the ampersand and any tab and shortcut, as in "&Paus\tCtrl+P". Returns null if
// nothing matches.
QAction *MenuAction(const char *text)
{
    for (QAction *bar : QtMainWindow()->menuBar()->actions())
        if (bar->menu())
            for (QAction *item : bar->menu()->actions())
                if (item->text() == QString::fromUtf8(text)) return item;
    return nullptr;
}

TEST_F(QueueTest, MenuPicksAndAcceleratorsBecomeCommandsWithTheirSource)
{
    Sys->BuildMenu(MENU_ENTRIES, MENU_ENTRY_COUNT);
    QtMainWindow()->show();
    QtMainWindow()->windowHandle()->requestActivate();  // keys reach the active window only
    ASSERT_TRUE(QTest::qWaitForWindowActive(QtMainWindow()->windowHandle()));
    QAction *pause = MenuAction("&Paus");
    ASSERT_NE(pause, nullptr);
    Sys->EnableMenuEntry(CMD_CONTINUE, 0);  // as the game keeps it while nothing is paused
    pause->trigger();
    QTest::keyClick(QtMainWindow(), Qt::Key_P, Qt::ControlModifier);
    Message m;
    ASSERT_EQ(Sys->FindMessage(&m, MSG_COMMAND, MSG_COMMAND, 1), 1);
    EXPECT_EQ(m.param, CMD_PAUSE);
    EXPECT_EQ(m.code, 0);
    ASSERT_EQ(Sys->FindMessage(&m, MSG_COMMAND, MSG_COMMAND, 1), 1);
    EXPECT_EQ(m.param, CMD_PAUSE);
    EXPECT_EQ(m.code, 1);

    // A grayed entry's accelerator sends nothing; of two entries sharing their keys, the enabled one
    // takes them (Fortsätt while paused).
    Sys->EnableMenuEntry(CMD_PAUSE, 0);
    QTest::keyClick(QtMainWindow(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(Sys->FindMessage(&m, MSG_COMMAND, MSG_COMMAND, 0), 0);
    Sys->EnableMenuEntry(CMD_CONTINUE, 1);
    QTest::keyClick(QtMainWindow(), Qt::Key_P, Qt::ControlModifier);
    ASSERT_EQ(Sys->FindMessage(&m, MSG_COMMAND, MSG_COMMAND, 1), 1);
    EXPECT_EQ(m.param, CMD_CONTINUE);
    EXPECT_EQ(m.code, 1);
    Sys->CheckMenuEntry(CMD_SOUND, 1);
    EXPECT_TRUE(MenuAction("&Ljud")->isChecked());
    // Unchecked again it looks like an entry never checked: no empty check box beside it.
    Sys->CheckMenuEntry(CMD_SOUND, 0);
    EXPECT_FALSE(MenuAction("&Ljud")->isChecked());
    EXPECT_FALSE(MenuAction("&Ljud")->isCheckable());
    Sys->BuildMenu(MENU_ENTRIES, MENU_ENTRY_COUNT);
}

TEST_F(QueueTest, OpeningAPullDownTellsItsIndex)
{
    Sys->BuildMenu(MENU_ENTRIES, MENU_ENTRY_COUNT);
    QList<QAction *> bar = QtMainWindow()->menuBar()->actions();
    // The test opens the third pull-down, so there must be at least three.
    ASSERT_GE(bar.size(), 3);
    // Qt sends this signal just before a pull-down appears; sending it directly tests the message
    // without opening a menu on the screen.
    emit bar[2]->menu()->aboutToShow();
    Message m;
    ASSERT_EQ(Sys->FindMessage(&m, MSG_MENU_POPUP, MSG_MENU_POPUP, 1), 1);
    // Pull-downs are counted from 0, so the third one is 2.
    EXPECT_EQ(m.param, 2);
}

}  // namespace
