// window_scaling_test.cpp — the real window showing the board scaled to client areas of several
// sizes with dark margins, the whole back buffer however little of it was drawn, presses mapped back to the cells under them, and the restored window
// following the board's size until the player sizes it. CTest runs these at densities 1, 1.5 and 2.
#include "game_window.h"
#include "input/pointer.h"
#include "model/game_state.h"
#include "platform/platform.h"
#include "platform/qt/fitting.h"
#include "platform/qt/qt_platform.h"
#include "shell/main_window.h"
#include "view/draw.h"
#include "view/layout.h"
#include "view/waits.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <QApplication>
#include <QBackingStore>
#include <QMainWindow>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QScreen>
#include <QtMath>
#include <QTest>
#include <QTimer>
#include <QWidget>

void RememberedWindow(QSize *size, bool *maximised);
QRect GameToBoardUnits(const QRect &game);

namespace {

const int BOARD_COLOUR = 0x336699, MARK_COLOUR = 0xFF0000;

QWidget *BoardWidget() { return QtMainWindow()->centralWidget(); }

QSize BoardGamePixels() { return QtBackBuffer()->deviceIndependentSize().toSize(); }

// Sizes the window as a player would, so that its client area is `device` device pixels (whole units
// at densities 1, 1.5 and 2 when both lengths are multiples of 6).
void SizeClientArea(QSize device)
{
    qreal ratio = BoardWidget()->devicePixelRatioF();
    QSize units(qRound(device.width() / ratio), qRound(device.height() / ratio));
    QtMainWindow()->resize(units + QSize(0, QtMainWindow()->height() - BoardWidget()->height()));
    QApplication::processEvents();
    ASSERT_EQ(BoardWidget()->size(), units);
}

QRgb Opaque(QRgb colour) { return colour | 0xFF000000; }

class WindowScalingTest : public testing::Test {
protected:
    void SetUp() override
    {
        OpenGameWindow();
        QtMainWindow()->showNormal();
        HandleQueuedSizes();
        LoadLayout();
        QtFitWindowToBoard();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        QtFitWindowToBoard();
        DrainQueue();
    }
};

// The whole board in one colour and a mark of 10 x 10 game pixels at (100, 100); then the client
// area as the screen shows it.
TEST_F(WindowScalingTest, TheBoardFillsTheLargestFitCentredBetweenDarkMargins)
{
    const QSize clients[] = {{1566, 1038}, {1128, 780}, {1128, 900}, {1800, 1200}, {600, 600}};
    QRgb systemGrey = Opaque(QApplication::palette().color(QPalette::Window).rgb());
    for (QSize client : clients) {
        SCOPED_TRACE(testing::Message() << client.width() << " x " << client.height());
        SizeClientArea(client);
        QSize game = BoardGamePixels();
        Rect all = {0, 0, game.width(), game.height()}, mark = {100, 100, 110, 110};
        Sys->FillArea(&all, BOARD_COLOUR);
        Sys->FillArea(&mark, MARK_COLOUR);
        BoardView view = FitBoard(game, QSizeF(client));
        QImage screen = BoardWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(screen.size(), client);

        // The board's edges touch the client area's on one axis and are centred on the other.
        QRectF shown = view.shown;
        EXPECT_TRUE(qAbs(shown.width() - client.width()) < 1 || qAbs(shown.height() - client.height()) < 1);
        EXPECT_LT(qAbs(shown.left() - (client.width() - shown.right())), 2.0);
        EXPECT_LT(qAbs(shown.top() - (client.height() - shown.bottom())), 2.0);

        QPointF markCentre = shown.topLeft() + QPointF(105, 105) * view.scale;
        QPointF plainPlace = shown.topLeft() + QPointF(50, 50) * view.scale;
        EXPECT_EQ(screen.pixel(markCentre.toPoint()), Opaque(MARK_COLOUR));
        EXPECT_EQ(screen.pixel(plainPlace.toPoint()), Opaque(BOARD_COLOUR));

        int grey = 0, margin = 0;
        for (int y = 0; y < client.height(); y++)
            for (int x = 0; x < client.width(); x++) {
                QRgb pixel = screen.pixel(x, y);
                grey += pixel == systemGrey;
                bool outside = x + 1 <= shown.left() || x >= shown.right() || y + 1 <= shown.top() || y >= shown.bottom();
                if (!outside) continue;
                margin++;
                EXPECT_LT(qGray(pixel), 64) << "a margin pixel at " << x << ", " << y;
            }
        EXPECT_EQ(grey, 0);
        bool marginsExpected = shown.width() < client.width() - 1 || shown.height() < client.height() - 1;
        EXPECT_EQ(margin > 0, marginsExpected);
    }
}

// How many pixels of the client area show `colour` on the screen, as the window last painted it
// (the offscreen screen's picture may hold fewer pixels than the device has).
int OnScreen(int colour)
{
    QApplication::processEvents();
    QWidget *board = BoardWidget();
    QImage shot = QtMainWindow()->screen()->grabWindow(QtMainWindow()->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    double perUnit = double(shot.width()) / QtMainWindow()->width();
    QRectF client(QPointF(board->mapTo(QtMainWindow(), QPoint(0, 0))) * perUnit, QSizeF(board->size()) * perUnit);
    int count = 0;
    for (int y = qCeil(client.top()); y < qFloor(client.bottom()); y++)
        for (int x = qCeil(client.left()); x < qFloor(client.right()); x++) count += shot.pixel(x, y) == Opaque(colour);
    return count;
}

// The client area as the screen shows it, painted piece by piece as the game drew, beside the same
// client area painted whole at once: the pixels that differ by more than the few shades a scaled
// drawing begun at another edge may round to.
int DifferFromAWholeRepaint()
{
    const int SHADES = 3;
    QApplication::processEvents();
    QWidget *board = BoardWidget();
    QImage shot = QtMainWindow()->screen()->grabWindow(QtMainWindow()->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    QImage whole = board->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QPoint corner = board->mapTo(QtMainWindow(), QPoint(0, 0));
    int count = 0;
    for (int y = 0; y < whole.height(); y++)
        for (int x = 0; x < whole.width(); x++) {
            QRgb a = shot.pixel(corner + QPoint(x, y)), b = whole.pixel(x, y);
            count += qAbs(qRed(a) - qRed(b)) > SHADES || qAbs(qGreen(a) - qGreen(b)) > SHADES || qAbs(qBlue(a) - qBlue(b)) > SHADES;
        }
    return count;
}

// A picture taken off the board (the draw button hidden: its slot filled with the window colour)
// leaves nothing of itself on the screen at any scale, whole or not.
TEST_F(WindowScalingTest, AnAreaFilledAgainLeavesNoTraceOnTheScreenAtAnyScale)
{
    // The offscreen screen's picture of a denser screen shows only whole repaints, not the parts
    // painted anew: there the scales that are not whole come from the client sizes alone.
    if (BoardWidget()->devicePixelRatioF() != 1) GTEST_SKIP() << "partial repaints are not seen at this density";
    const QSize clients[] = {{1128, 780}, {1296, 846}, {1008, 702}, {1566, 1038}, {900, 630}, {600, 414}, {480, 330}};
    for (QSize client : clients) {
        SCOPED_TRACE(testing::Message() << client.width() << " x " << client.height());
        SizeClientArea(client);
        QSize game = BoardGamePixels();
        Rect all = {0, 0, game.width(), game.height()};
        Sys->FillArea(&all, BOARD_COLOUR);
        const Rect &slot = CellRect[SLOT_DRAW];
        Sys->FillArea(&slot, MARK_COLOUR);
        ASSERT_EQ(DifferFromAWholeRepaint(), 0);
        Sys->FillArea(&slot, COLOUR_WINDOW);
        EXPECT_EQ(DifferFromAWholeRepaint(), 0);
    }
}

// When the game asks for a lower board (the pause picture) in a maximised window, what lay beyond the
// new board is margin at once: nothing of the old board stays on the screen.
TEST_F(WindowScalingTest, ALowerBoardInAMaximisedWindowLeavesNothingOfTheOldOne)
{
    QtMainWindow()->showMaximized();
    HandleQueuedSizes();
    QSize client = BoardWidget()->size();
    QSize game = BoardGamePixels();
    Rect all = {0, 0, game.width(), game.height()};
    Sys->FillArea(&all, BOARD_COLOUR);
    ASSERT_GT(OnScreen(BOARD_COLOUR), 0);

    Sys->PlaceWindow(4, 4, 751, FrameHeight + 324);
    ASSERT_EQ(BoardWidget()->size(), client);
    QSize lower = BoardGamePixels();
    ASSERT_EQ(lower.height(), 324);
    Rect picture = {0, 0, lower.width(), lower.height()};
    Sys->FillArea(&picture, MARK_COLOUR);
    EXPECT_GT(OnScreen(MARK_COLOUR), 0);
    EXPECT_EQ(OnScreen(BOARD_COLOUR), 0);
    Sys->PlaceWindow(4, 4, 751, FrameHeight + 519);
}

// A window grown to a new whole scale while the game paints: the paint takes its own request after
// drawing, so the buffer made again at the new scale must still be painted anew, as the game's loop
// would, and not keep the old picture enlarged.
TEST_F(WindowScalingTest, ABufferRescaledWhileTheGamePaintsIsPaintedAnewAtItsScale)
{
    QSize game = BoardGamePixels();
    SizeClientArea(game);
    DrainQueue();
    ASSERT_EQ(int(QtBackBuffer()->devicePixelRatio()), 1);
    qreal ratio = BoardWidget()->devicePixelRatioF();
    QSize twice(qRound(2 * game.width() / ratio), qRound(2 * game.height() / ratio));
    QSize window = twice + QSize(0, QtMainWindow()->height() - BoardWidget()->height());
    QTimer::singleShot(0, [window] { QtMainWindow()->resize(window); });  // when the game next looks at its queue

    PaintWindow();
    ASSERT_EQ(int(QtBackBuffer()->devicePixelRatio()), 2);
    Message m;
    while (Sys->FindMessage(&m, MSG_PAINT, MSG_PAINT, 1)) PaintWindow();
    QImage painted = QtBackBuffer()->copy();
    PaintWindow();
    EXPECT_TRUE(painted == *QtBackBuffer());
}

// The window draws only the rows of the back buffer that hold anything but the window colour; on the
// screen that must be the whole buffer scaled, smoothing included, to the last shade.
TEST_F(WindowScalingTest, TheBoardShowsTheWholeBufferScaledHoweverLittleWasDrawn)
{
    const QSize clients[] = {{1128, 780}, {1008, 702}, {1566, 1038}, {600, 600}};
    const Rect spot = {40, 40, 80, 80}, part = {50, 50, 70, 70}, corner = {0, 0, 12, 9}, all = {0, 0, 2000, 2000};
    struct Drawing {
        const char *what;
        std::function<void()> draw;
    };
    const Drawing drawings[] = {
        {"nothing", [] {}},
        {"a spot", [&] { Sys->FillArea(&spot, MARK_COLOUR); }},
        {"the top-left corner", [&] { Sys->FillArea(&corner, MARK_COLOUR); }},
        {"a line of text", [] { Sys->WriteText(30, 300, "Lägg ut: Öga, j, Å", FONT_STATUS, MARK_COLOUR); }},
        {"the clock's text near the far corner", [] { Sys->WriteText(690, 490, "12:34", FONT_CLOCK, MARK_COLOUR); }},
        {"a spot, then part of it cleared", [&] { Sys->FillArea(&spot, MARK_COLOUR), Sys->Invalidate(&part); }},
        {"part cleared, then a spot", [&] { Sys->Invalidate(&part), Sys->FillArea(&spot, MARK_COLOUR); }},
        {"the whole board", [&] { Sys->FillArea(&all, BOARD_COLOUR), Sys->FillArea(&spot, MARK_COLOUR); }},
    };
    for (QSize client : clients) {
        SizeClientArea(client);
        for (const Drawing &d : drawings) {
            SCOPED_TRACE(testing::Message() << client.width() << " x " << client.height() << ", " << d.what);
            Sys->Invalidate(nullptr);
            d.draw();
            QImage shown = BoardWidget()->grab().toImage(), whole = shown;
            const QImage &buffer = *QtBackBuffer();
            qreal ratio = BoardWidget()->devicePixelRatioF();
            BoardView view = FitBoard(BoardGamePixels(), QSizeF(BoardWidget()->size()) * ratio);
            QPainter p(&whole);
            p.setRenderHint(QPainter::SmoothPixmapTransform, !ShownPixelForPixel(view, int(buffer.devicePixelRatio())));
            p.drawImage(QRectF(view.shown.topLeft() / ratio, view.shown.size() / ratio), buffer);
            p.end();
            EXPECT_TRUE(shown == whole);
        }
    }
}

// The client area as the window last painted it, in device pixels: its part of the window's backing
// store (the screen's own picture of the window may hold fewer pixels than the device has).
QImage ClientAsPainted()
{
    QApplication::processEvents();
    QWidget *board = BoardWidget();
    QPaintDevice *store = QtMainWindow()->backingStore()->paintDevice();
    if (!store || store->devType() != QInternal::Image) return QImage();
    const QImage &window = *static_cast<QImage *>(store);
    qreal ratio = board->devicePixelRatioF();
    QPoint corner = (QPointF(board->mapTo(QtMainWindow(), QPoint(0, 0))) * ratio).toPoint();
    return window.copy(QRect(corner, (QSizeF(board->size()) * ratio).toSize())).convertToFormat(QImage::Format_RGB32);
}

// A small area drawn on a board shown smoothed is scaled on its own, in bands of rows: on the screen
// it must be the buffer scaled there, to the last shade, as one drawing clipped to the area would
// show it, and nothing around it may change.
TEST_F(WindowScalingTest, ASmallAreaDrawnShowsAsTheBufferScaledThereAndNothingElseChanges)
{
    // At a ratio that is not whole the window's clip and this test's fall on device pixels each by its
    // own rounding, and a row begun a pixel apart is smoothed a shade apart: ratios 1 and 2 tell.
    qreal ratio = BoardWidget()->devicePixelRatioF();
    if (ratio != qRound(ratio)) GTEST_SKIP() << "the clip's device pixels are Qt's own at ratio " << ratio;
    const QSize clients[] = {{1128, 780}, {1800, 1200}, {1200, 1008}};
    const Rect spots[] = {{40, 40, 100, 130}, {0, 300, 300, 312}, {500, 20, 512, 500}};
    for (QSize client : clients) {
        SizeClientArea(client);
        QSize game = BoardGamePixels();
        BoardView view = FitBoard(game, QSizeF(client));
        ASSERT_FALSE(ShownPixelForPixel(view, int(QtBackBuffer()->devicePixelRatio())));
        for (const Rect &spot : spots) {
            SCOPED_TRACE(testing::Message() << client.width() << " x " << client.height() << ", spot at " << spot.left << ", " << spot.top);
            Rect all = {0, 0, game.width(), game.height()};
            Sys->FillArea(&all, BOARD_COLOUR);
            QImage before = ClientAsPainted();
            ASSERT_FALSE(before.isNull());
            // Cells of shifting colours, so that every shade of the smoothing shows.
            for (int y = spot.top; y < spot.bottom; y += 3)
                for (int x = spot.left; x < spot.right; x += 2) {
                    Rect cell = {x, y, std::min(x + 2, spot.right), std::min(y + 3, spot.bottom)};
                    Sys->FillArea(&cell, (x * 0x0B0000 + y * 0x000D00 + (x ^ y) * 0x11) & 0xFFFFFF);
                }
            QImage after = ClientAsPainted();
            ASSERT_EQ(after.size(), before.size());

            QImage expected = before;
            expected.setDevicePixelRatio(ratio);
            QRect area = GameToBoardUnits(QRect(spot.left, spot.top, spot.right - spot.left, spot.bottom - spot.top));
            QPainter p(&expected);
            p.setClipRect(area);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawImage(QRectF(view.shown.topLeft() / ratio, view.shown.size() / ratio), *QtBackBuffer());
            p.end();
            expected.setDevicePixelRatio(1);
            int differing = 0;
            for (int y = 0; y < after.height(); y++)
                for (int x = 0; x < after.width(); x++) differing += Opaque(after.pixel(x, y)) != Opaque(expected.pixel(x, y));
            EXPECT_EQ(differing, 0);
        }
    }
}

// A press and release at a point of the client area given in device pixels; whether the game got the
// press, which `press` then holds.
bool PressAt(QPointF device, Message *press)
{
    QWidget *board = BoardWidget();
    QPoint at = (device / board->devicePixelRatioF()).toPoint();
    DrainQueue();
    QTest::mousePress(board, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(board, Qt::LeftButton, Qt::NoModifier, at);
    return Sys->FindMessage(press, MSG_LBUTTON_DOWN, MSG_LBUTTON_DOWN, 1) == 1;
}

// A press at the centre of a cell as the screen shows it reaches the game as a press on that cell;
// one in the margin beside the board reaches it on none.
TEST_F(WindowScalingTest, APressMapsBackToTheCellUnderItAtScales1Point5And2AndToNoneInAMargin)
{
    const QSize clients[] = {{1566, 1038}, {1128, 780}, {1128, 900}};
    const int cells[] = {1, 30, TABLE_CELLS - 1, SHOWN_RACK, SHOWN_RACK + 17};
    QWidget *board = BoardWidget();
    QTest::mouseRelease(board, Qt::LeftButton);  // no button left held by an earlier test's clicks
    for (QSize client : clients) {
        SCOPED_TRACE(testing::Message() << client.width() << " x " << client.height());
        SizeClientArea(client);
        BoardView view = FitBoard(BoardGamePixels(), QSizeF(client));
        EXPECT_NEAR(view.scale, client.width() == 1566 ? 2 : 1.5, 0.02);  // the test frame may take a few pixels
        for (int cell : cells) {
            const Rect &r = CellRect[cell];
            QPointF centre((r.left + r.right) / 2.0, (r.top + r.bottom) / 2.0);
            Message m;
            ASSERT_TRUE(PressAt(view.shown.topLeft() + centre * view.scale, &m));
            EXPECT_EQ(PressedCell(Point{m.x, m.y}), cell);
            EXPECT_LE(qAbs(m.x - centre.x()), 1.0);
            EXPECT_LE(qAbs(m.y - centre.y()), 1.0);
        }
    }
    // In the margins of 32 device pixels left and right of the board at scale 2, and of 60 above and
    // below it at scale 1.5.
    const struct {
        QSize client;
        QPointF device;
    } margins[] = {{{1566, 1038}, {6, 500}}, {{1566, 1038}, {1560, 30}}, {{1128, 900}, {600, 20}}, {{1128, 900}, {10, 880}}};
    for (const auto &margin : margins) {
        SizeClientArea(margin.client);
        Message m;
        ASSERT_TRUE(PressAt(margin.device, &m));
        EXPECT_EQ(PressedCell(Point{m.x, m.y}), 0) << m.x << ", " << m.y;
        for (int slot = SLOT_STATUS_BAND; slot < SLOT_COUNT; slot++) {
            if (slot != SLOT_BOARD) {
                EXPECT_FALSE(InSlot(Point{m.x, m.y}, slot)) << slot;
            }
        }
    }
}

// While the player has not sized it, the restored window takes the board's size as the game asks for
// one (the pause picture is lower); once the player has, the window keeps the player's size, and that
// size is kept for the next run.
TEST_F(WindowScalingTest, ARestoredWindowFollowsTheBoardUntilThePlayerSizesIt)
{
    QWidget *board = BoardWidget();
    // The board fills the client area without margins, at the scale the window had: the board's size,
    // or shrunk to the small test screen.
    auto boardFillsClient = [board] {
        QSizeF client = QSizeF(board->size()) * board->devicePixelRatioF();
        QRectF shown = FitBoard(BoardGamePixels(), client).shown;
        return qAbs(shown.width() - client.width()) <= 3 && qAbs(shown.height() - client.height()) <= 3;
    };
    ASSERT_FALSE(QtWindowSizedByPlayer());
    Sys->PlaceWindow(4, 4, 751, FrameHeight + 519);
    QApplication::processEvents();
    int fullHeight = board->height();
    EXPECT_TRUE(boardFillsClient());
    Sys->PlaceWindow(4, 4, 751, FrameHeight + 324);
    QApplication::processEvents();
    EXPECT_LT(board->height(), fullHeight);
    EXPECT_TRUE(boardFillsClient());
    Sys->PlaceWindow(4, 4, 751, FrameHeight + 519);
    QApplication::processEvents();
    EXPECT_EQ(board->height(), fullHeight);
    EXPECT_TRUE(boardFillsClient());

    QSize chosen = QtMainWindow()->size() + QSize(140, 90);
    QtMainWindow()->resize(chosen);
    ASSERT_TRUE(QTest::qWaitFor([] { return QtWindowSizedByPlayer(); }, 5000));
    Sys->PlaceWindow(4, 4, 751, FrameHeight + 324);
    QApplication::processEvents();
    EXPECT_EQ(QtMainWindow()->size(), chosen);
    QSize kept;
    bool maximised = true;
    RememberedWindow(&kept, &maximised);
    EXPECT_EQ(kept, chosen);
    EXPECT_FALSE(maximised);
    Sys->PlaceWindow(4, 4, 751, FrameHeight + 519);
}

}  // namespace
