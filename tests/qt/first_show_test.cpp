// first_show_test.cpp — the window's first showing in a run, from what the last run kept. CTest runs
// it alone (qt_first_show), so that it opens the window first; in a run where another test opened it
// already it is skipped.
#include "platform/platform.h"
#include "platform/qt/qt_platform.h"
#include "shell/main_window.h"

#include <gtest/gtest.h>
#include <QMainWindow>
#include <QScreen>

void RememberWindow(QSize size, bool maximised);

namespace {

// A size kept from a run on a larger screen: the window opens restored, cut to the screen's available
// area with room for its frame, its title bar on the screen, and the game is told it is restored.
TEST(FirstShow, AKeptRestoredSizeOpensRestoredAndCutToTheScreen)
{
    if (QtMainWindow() && QtMainWindow()->isVisible()) GTEST_SKIP() << "the window was opened by an earlier test";
    RememberWindow(QSize(5000, 3000), false);
    InitApplication();
    CreateMainWindow();
    QMainWindow *window = QtMainWindow();
    QRect area = window->screen()->availableGeometry();
    EXPECT_FALSE(window->isMaximized());
    EXPECT_TRUE(window->isVisible());
    EXPECT_LT(window->width(), area.width());
    EXPECT_LT(window->height(), area.height());
    EXPECT_GT(window->width(), area.width() / 2);
    EXPECT_TRUE(area.contains(window->frameGeometry().topLeft()));
    Message m;
    ASSERT_EQ(Sys->FindMessage(&m, MSG_SIZE, MSG_SIZE, 1), 1);
    EXPECT_EQ(m.param, SIZE_RESTORED);
    QtForgetWindowMemory();
}

}  // namespace
