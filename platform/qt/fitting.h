// fitting.h — fitting the board into the client area (and points back to game pixels), and the window onto the screen.
#pragma once

#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QSize>

const double ROUNDING = 1e-9;  // what floating point may leave of a whole number

// The board as the client area shows it. Lengths are device pixels of the client area.
struct BoardView {
    double scale;  // device pixels per game pixel
    QRectF shown;  // where the board lies
    bool whole;    // the scale is a whole number: each game pixel is a block of whole device pixels
};

// The largest scale at which a board of `game` pixels fits into `client`, its shape kept, centred on
// whole device pixels. A fit less than one game pixel beyond a whole scale is shown at that whole scale.
BoardView FitBoard(QSize game, QSizeF client);

// The game pixel under a point of the client area (in device pixels); outside the board for a point
// in the margins.
QPoint DeviceToGame(const BoardView &view, QPointF device);

// Device pixels per game pixel that the back buffer holds for this view, within a limit on its memory:
// a whole scale itself, so the board shows pixel for pixel; otherwise the whole scale below the shown
// one, and no finer than `screenScale` (the screen's own, WholeScale of its ratio), so the buffer is
// never larger than the board as shown: a board maximised to 1.56 times its game pixels on a screen of
// ratio 1 is drawn, held and scaled from its game pixels, not from twice them in each way.
int BufferScale(const BoardView &view, int screenScale);

// Whether a buffer of `bufferScale` shows in this view by repeating whole pixels (no smoothing).
bool ShownPixelForPixel(const BoardView &view, int bufferScale);

// A window's size in Qt's units (client area and menu bar) within `room`: the board's own size shrunk
// with its shape kept, the menu bar's height staying as it is, or a size the player chose cut to fit.
QSize WindowWithin(QSize window, int menuHeight, QSize room, bool keepShape);

// Where a window's frame of size `outer` goes in the screen's available `area`: as near `wanted` as
// the area allows, its top (the title bar) never above the area.
QPoint FrameCorner(QPoint wanted, QSize outer, QRect area);
