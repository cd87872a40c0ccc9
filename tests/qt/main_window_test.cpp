// main_window_test.cpp — the real window's sizes in both layouts, and maximise and restore switching them.
#include "game_pixels.h"
#include "game_window.h"
#include "ids/ids.h"
#include "platform/platform.h"
#include "platform/qt/qt_platform.h"
#include "shell/main_window.h"
#include "view/layout.h"
#include "view/pictures.h"
#include "view/waits.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QMainWindow>
#include <QtMath>

namespace {

// In game pixels, whole ones, as the game is told it.
int DecorationWidth()
{
    // The difference is in Qt's units, so it is divided by the units per game pixel and rounded
    // up: 2 units at 4/3 per pixel make 1.5, counted as 2.
    int units = QtMainWindow()->frameGeometry().width() - QtMainWindow()->geometry().width();
    return qCeil(units / QtUnitsPerGamePixel());
}

// The client area is the layout's board; the outer window is what the game placed at (4, 4).
void ExpectLayout(int width, int boardHeight)
{
    Rect outer;
    Sys->WindowArea(&outer);
    EXPECT_EQ(outer.left, 4);
    EXPECT_EQ(outer.top, 4);
    EXPECT_EQ(outer.right - outer.left, width);
    EXPECT_EQ(outer.bottom - outer.top, FrameHeight + boardHeight);
    // The outer width is fixed, so the side borders come off the board's; the height has
    // FrameHeight added outside, so the board keeps all of its own.
    EXPECT_EQ(BoardInGamePixels().width(), width - DecorationWidth());
    EXPECT_EQ(BoardInGamePixels().height(), boardHeight);
}

class MainWindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        OpenGameWindow();
    }
    void Restore()
    {
        QtMainWindow()->showNormal();
        // The expectations follow straight after, so the sizes queued by the change are handled
        // here first.
        HandleQueuedSizes();
    }
    void Maximise()
    {
        QtMainWindow()->showMaximized();
        HandleQueuedSizes();
    }
};

TEST_F(MainWindowTest, TheFrameHeightHoldsTheMenuBar) { EXPECT_GT(FrameHeight, 10); }

TEST_F(MainWindowTest, WideScreenStartsLargeRestoresSmallAndMaximisesLargeAgain)
{
    // This test needs a screen at least 1000 wide and the narrow one needs less, so no single
    // screen width suits both.
    ASSERT_GE(Sys->ScreenWidth(), 1000);
    EXPECT_EQ(LargeScreen, 1);
    EXPECT_EQ(LargeLayout, 1);
    ExpectLayout(959, 667);
    Restore();
    EXPECT_EQ(LargeLayout, 0);
    EXPECT_EQ(SpriteSheet, SHEET_SMALL);
    ExpectLayout(751, 519);
    Maximise();
    EXPECT_EQ(LargeLayout, 1);
    EXPECT_EQ(SpriteSheet, SHEET_LARGE);
    ExpectLayout(959, 667);
}

TEST_F(MainWindowTest, WideScreenPausePictureSizes)
{
    // Set before the resize, which then gives a 324-high board instead of 519.
    PictureMode = 1;
    Restore();
    ExpectLayout(751, 324);
    Maximise();
    ExpectLayout(959, 418);
    // The mode is a global that outlives the test, so it is cleared and the window sized again
    // without it.
    PictureMode = 0;
    Restore();
}

TEST_F(MainWindowTest, NarrowScreenKeepsTheSmallLayoutEitherWay)
{
    ASSERT_LT(Sys->ScreenWidth(), 1000);
    EXPECT_EQ(LargeScreen, 0);
    ExpectLayout(751, 519);
    Maximise();
    EXPECT_EQ(LargeLayout, 0);
    ExpectLayout(751, 519);
    Restore();
    ExpectLayout(751, 519);
}

TEST_F(MainWindowTest, ANewClientSizeAsksForAPaint)
{
    Message m;
    // Takes out paint requests already waiting, so that the one found below comes from the resize.
    while (Sys->FindMessage(&m, MSG_PAINT, MSG_PAINT, 1)) {}
    PictureMode = 1;
    Restore();
    PictureMode = 0;
    EXPECT_EQ(Sys->FindMessage(&m, MSG_PAINT, MSG_PAINT, 1), 1);
    Restore();
}

}  // namespace
