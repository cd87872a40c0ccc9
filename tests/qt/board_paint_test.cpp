// board_paint_test.cpp — what the board shows on screen: nothing but the window colour while the back
// buffer is cleared, and what the game drew as soon as it drew anything.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QScreen>

#include <functional>

#include "game_window.h"
#include "platform/qt/qt_platform.h"
#include "shell/main_window.h"
#include "view/draw.h"
#include "view/layout.h"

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
    void SetUp() override { OpenGameWindow(); }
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

// How far apart two pictures of one size are on average, in shades per channel.
double MeanDifference(const QImage &a, const QImage &b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); y++)
        for (int x = 0; x < a.width(); x++) {
            QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * a.width() * a.height());
}

// The window shows what painting the game's window drew once the paint returns, with no further look
// at the queue: the screen's picture is not the cleared board the game was about to paint over. (The
// screen got the picture in parts, so its smoothing may differ by a shade where the parts meet; the
// offscreen screen's picture may also end before the window does.)
TEST_F(BoardPaintTest, ThePaintedPictureIsOnTheScreenWhenThePaintReturns)
{
    LoadLayout();
    InvalidateBoard(0);
    QApplication::processEvents();
    PaintWindow();
    QMainWindow *window = QtMainWindow();
    QWidget *board = window->centralWidget();
    QImage screen = window->screen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    QImage painted = board->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QPoint corner = board->mapTo(window, QPoint(0, 0)) * board->devicePixelRatioF();
    QRect seen = QRect(corner, painted.size()) & screen.rect();
    ASSERT_FALSE(seen.isEmpty());
    EXPECT_LT(MeanDifference(screen.copy(seen), painted.copy(seen.translated(-corner))), 8.0);
}

}  // namespace
