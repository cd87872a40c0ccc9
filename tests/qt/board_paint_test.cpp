// board_paint_test.cpp — what the board shows on screen: nothing but the window colour while the back
// buffer is cleared, and what the game drew as soon as it drew anything.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>

#include <functional>

#include "platform/qt/qt_platform.h"
#include "shell/main_window.h"

namespace {

const Rect SPOT = {40, 40, 80, 80};
const int RED = 0xFF0000;

// Whether the board, as the window puts it on screen, shows any of the fill's red.
bool ShowsRed()
{
    QImage shown = QtMainWindow()->centralWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < shown.height(); y++)
        for (int x = 0; x < shown.width(); x++)
            if (qRed(shown.pixel(x, y)) > 200 && qGreen(shown.pixel(x, y)) < 50 && qBlue(shown.pixel(x, y)) < 50) return true;
    return false;
}

class BoardPaintTest : public testing::Test {
protected:
    void SetUp() override
    {
        InitApplication();
        CreateMainWindow();
        CreateFonts();
    }
};

struct PaintCase {
    const char *what;
    std::function<void()> draw;
    bool red;
};

TEST_F(BoardPaintTest, TheBoardShowsTheWindowColourUntilTheGameDrawsAndWhatItDrewAfter)
{
    const PaintCase cases[] = {
        {"the whole board cleared", [] { Sys->Invalidate(nullptr); }, false},
        {"a fill", [] { Sys->FillArea(&SPOT, RED); }, true},
        {"a fill, then one slot cleared elsewhere",
         [] {
             Rect elsewhere = {200, 200, 240, 240};
             Sys->FillArea(&SPOT, RED);
             Sys->Invalidate(&elsewhere);
         },
         true},
        {"a fill, then the whole board cleared", [] { Sys->FillArea(&SPOT, RED), Sys->Invalidate(nullptr); }, false},
        {"a saved area put back",
         [] {
             Sys->FillArea(&SPOT, RED);
             Sys->SaveArea(0, &SPOT);
             Sys->Invalidate(nullptr);
             Sys->RestoreArea(0, SPOT.left, SPOT.top);
         },
         true},
    };
    for (const PaintCase &c : cases) {
        Sys->Invalidate(nullptr);
        c.draw();
        EXPECT_EQ(ShowsRed(), c.red) << c.what;
    }
}

}  // namespace
