// screen_density_test.cpp — the board on dense screens: a game pixel is a whole number of device
// pixels, and a window of the board's own size shows the back buffer one device pixel for one. CTest
// runs the Qt tests again at densities 2 and 1.5.
#include "game_pixels.h"
#include "platform/platform.h"
#include "platform/qt/qt_platform.h"
#include "view/layout.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QMainWindow>
#include <QPixmap>
#include <QWidget>

int WholeScale(double ratio);

namespace {

TEST(ScreenDensity, AGamePixelIsTheNearestWholeNumberOfDevicePixels)
{
    struct Case {
        double ratio;
        int scale;
    } cases[] = {{0.5, 1}, {1.0, 1}, {1.25, 1}, {1.49, 1}, {1.5, 2}, {1.75, 2}, {2.0, 2}, {2.5, 3}, {3.0, 3}};
    for (const Case &c : cases) EXPECT_EQ(WholeScale(c.ratio), c.scale) << c.ratio;
}

// Fills of known colours in game pixels, then the window, sized as on a first start, as the screen
// shows it.
TEST(ScreenDensity, TheWindowShowsTheBufferOneDevicePixelForOne)
{
    Sys->PlaceWindow(4, 4, 751, Sys->FrameHeight() + 519);
    QtFitWindowToBoard();
    const Rect all = {0, 0, 751 - (QtMainWindow()->frameGeometry().width() - QtMainWindow()->geometry().width()), 519};
    Sys->FillArea(&all, 0x102030);
    for (int i = 0; i < 40; i++) {
        Rect stripe = {i * 7, i * 5, i * 7 + 1 + i % 3, i * 5 + 2};
        Sys->FillArea(&stripe, 0x00FF00 + i * 0x10000 * 5);
    }
    const QImage &buffer = *QtBackBuffer();
    QWidget *board = QtMainWindow()->centralWidget();
    int scale = WholeScale(board->devicePixelRatioF());
    EXPECT_EQ(buffer.devicePixelRatio(), scale);
    int mixed = -1;
    QImage game = BoardInGamePixels(&mixed);
    EXPECT_EQ(mixed, 0);
    EXPECT_EQ(buffer.size(), game.size() * scale);
    EXPECT_EQ(game.pixel(21, 15) | 0xFF000000, qRgb(0x0F, 0xFF, 0x00) | 0xFF000000);  // stripe 3
    EXPECT_EQ(game.pixel(22, 15) | 0xFF000000, qRgb(0x10, 0x20, 0x30) | 0xFF000000);

    QImage screen = board->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // At a density that is not whole the client area may be a device pixel wider than the board.
    QSize common = screen.size().boundedTo(buffer.size());
    ASSERT_GE(common.width(), buffer.width());
    ASSERT_GE(common.height(), buffer.height());
    int differing = 0;
    for (int y = 0; y < common.height(); y++)
        for (int x = 0; x < common.width(); x++) differing += (screen.pixel(x, y) | 0xFF000000) != (buffer.pixel(x, y) | 0xFF000000);
    EXPECT_EQ(differing, 0);
}

}  // namespace
