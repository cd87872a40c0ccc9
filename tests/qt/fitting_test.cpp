// fitting_test.cpp — the board's fit into client areas of several sizes, points mapped back to game
// pixels at scales 1.5 and 2 and in the margins, and the window's first size and place on a screen.
#include "platform/qt/fitting.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(Fitting, TheBoardTakesTheLargestScaleThatFitsCentredOnWholeDevicePixels)
{
    struct Case {
        QSize game;
        QSizeF client;
        double scale;
        bool whole;
        QRectF shown;
    } cases[] = {
        {{751, 519}, {751, 519}, 1, true, {0, 0, 751, 519}},
        {{751, 519}, {1502, 1038}, 2, true, {0, 0, 1502, 1038}},
        // A device pixel or two beyond the whole scale, as a window sized in whole units leaves it.
        {{751, 519}, {1503, 1040}, 2, true, {0, 1, 1502, 1038}},
        {{751, 519}, {1566, 1038}, 2, true, {32, 0, 1502, 1038}},
        {{300, 200}, {900, 700}, 3, true, {0, 50, 900, 600}},
        {{300, 200}, {450, 300}, 1.5, false, {0, 0, 450, 300}},
        {{300, 200}, {450, 400}, 1.5, false, {0, 50, 450, 300}},
        // Maximised on 1920 x 1080 below a title and a menu bar, and a window of 1800 x 1000.
        {{959, 667}, {1920, 1014}, 1014.0 / 667, false, {231, 0, 959 * 1014.0 / 667, 1014}},
        {{959, 667}, {1800, 1000}, 1000.0 / 667, false, {181, 0, 959 * 1000.0 / 667, 1000}},
        // Smaller than the board: shrunk, never cut.
        {{751, 519}, {375.5, 400}, 0.5, false, {0, 70, 375.5, 259.5}},
    };
    for (const Case &c : cases) {
        BoardView view = FitBoard(c.game, c.client);
        SCOPED_TRACE(testing::Message() << c.client.width() << " x " << c.client.height());
        EXPECT_DOUBLE_EQ(view.scale, c.scale);
        EXPECT_EQ(view.whole, c.whole);
        EXPECT_DOUBLE_EQ(view.shown.left(), c.shown.left());
        EXPECT_DOUBLE_EQ(view.shown.top(), c.shown.top());
        EXPECT_DOUBLE_EQ(view.shown.width(), c.shown.width());
        EXPECT_DOUBLE_EQ(view.shown.height(), c.shown.height());
        // Never beyond the client area.
        EXPECT_GE(view.shown.left(), 0);
        EXPECT_GE(view.shown.top(), 0);
        EXPECT_LE(view.shown.right(), c.client.width() + 1e-9);
        EXPECT_LE(view.shown.bottom(), c.client.height() + 1e-9);
    }
}

TEST(Fitting, APointMapsBackToTheGamePixelShownUnderItAndAMarginToNone)
{
    struct Case {
        QSizeF client;  // for a board of 100 x 100 game pixels
        QPointF device;
        QPoint game;
    } cases[] = {
        // Scale 1.5, no margins: game pixel 1 covers device pixels 1.5 up to 3.
        {{150, 150}, {0, 0}, {0, 0}},
        {{150, 150}, {1.49, 1.5}, {0, 1}},
        {{150, 150}, {3, 2.99}, {2, 1}},
        {{150, 150}, {149.9, 149.9}, {99, 99}},
        // Scale 1.5 with margins of 75 device pixels left and right.
        {{300, 150}, {74, 10}, {-1, 6}},
        {{300, 150}, {75, 10}, {0, 6}},
        {{300, 150}, {224.9, 10}, {99, 6}},
        {{300, 150}, {225, 10}, {100, 6}},
        // Scale 2 with margins of 10 device pixels above and below.
        {{200, 220}, {0, 9}, {0, -1}},
        {{200, 220}, {0, 10}, {0, 0}},
        {{200, 220}, {199, 209}, {99, 99}},
        {{200, 220}, {199, 210}, {99, 100}},
        {{200, 220}, {41, 51}, {20, 20}},
    };
    for (const Case &c : cases) {
        BoardView view = FitBoard(QSize(100, 100), c.client);
        EXPECT_EQ(DeviceToGame(view, c.device), c.game) << c.client.width() << " x " << c.client.height() << " at "
                                                         << c.device.x() << ", " << c.device.y();
    }
}

TEST(Fitting, TheBufferIsNoLargerThanTheBoardShownAndAWholeScaleIsShownPixelForPixel)
{
    struct Case {
        QSizeF client;    // for a board of 100 x 100 game pixels
        int screenScale;  // the screen's whole scale
        int bufferScale;
        bool pixelForPixel;
    } cases[] = {
        {{100, 100}, 1, 1, true},
        {{80, 80}, 1, 1, false},
        {{120, 120}, 1, 1, false},
        {{150, 150}, 1, 1, false},
        {{199, 199}, 1, 1, false},
        {{200, 200}, 1, 2, true},
        {{300, 300}, 1, 3, true},
        {{250, 250}, 1, 1, false},
        {{315, 315}, 1, 1, false},  // maximised on 3840 x 2160
        {{400, 400}, 1, 4, true},
        // On a dense screen the buffer keeps the screen's scale when the board shows larger, and takes
        // the whole scale below the shown one when it shows smaller.
        {{200, 200}, 2, 2, true},
        {{250, 250}, 2, 2, false},
        {{315, 315}, 2, 2, false},
        {{150, 150}, 2, 1, false},
        {{90, 90}, 2, 1, false},
        {{350, 350}, 3, 3, false},
        // Past the limit on its memory the buffer stays at four; eight is whole blocks of it again.
        {{600, 600}, 1, 4, false},
        {{800, 800}, 1, 4, true},
        {{900, 900}, 6, 4, false},
    };
    for (const Case &c : cases) {
        BoardView view = FitBoard(QSize(100, 100), c.client);
        int scale = BufferScale(view, c.screenScale);
        EXPECT_EQ(scale, c.bufferScale) << c.client.width() << " at " << c.screenScale;
        EXPECT_EQ(ShownPixelForPixel(view, scale), c.pixelForPixel) << c.client.width() << " at " << c.screenScale;
        EXPECT_LE(scale, std::max(1.0, view.scale + ROUNDING)) << c.client.width() << " at " << c.screenScale;
    }
}

TEST(Fitting, AWindowTooLargeForTheScreenShrinksTheBoardWithItsShapeAndAChosenSizeIsCut)
{
    const int menu = 25;
    struct Case {
        QSize window, room;
        bool keepShape;
        QSize fitted;
    } cases[] = {
        {{751, 544}, {1264, 984}, true, {751, 544}},
        // 1920 x 1080 at density 2: 960 x 540 units, a panel and a frame.
        {{751, 544}, {944, 484}, true, {664, 484}},
        {{959, 692}, {944, 484}, true, {659, 484}},
        {{2000, 800}, {944, 984}, true, {944, 390}},
        {{1200, 900}, {944, 484}, false, {944, 484}},
        {{900, 300}, {944, 484}, false, {900, 300}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(WindowWithin(c.window, menu, c.room, c.keepShape), c.fitted) << c.window.width() << " x " << c.window.height();
}

TEST(Fitting, TheFrameStaysOnTheScreenWithItsTitleBarBelowTheAreasTop)
{
    struct Case {
        QPoint wanted;
        QSize outer;
        QRect area;
        QPoint corner;
    } cases[] = {
        {{4, 4}, {767, 584}, {0, 0, 1280, 1024}, {4, 4}},
        {{4, 4}, {767, 584}, {0, 30, 1280, 994}, {4, 30}},
        {{4, 4}, {960, 540}, {0, 0, 960, 540}, {0, 0}},
        {{4, 4}, {700, 500}, {1920, 0, 960, 540}, {1920, 4}},
        // Larger than the area: the top-left corner, so the title bar shows.
        {{4, 4}, {1000, 700}, {0, 20, 960, 520}, {0, 20}},
    };
    for (const Case &c : cases) EXPECT_EQ(FrameCorner(c.wanted, c.outer, c.area), c.corner) << c.area.top();
}

}  // namespace
