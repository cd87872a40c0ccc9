// fitting.cpp — the fit of the back buffer into the client area, points mapped back to it, the window on the screen.
#include "platform/qt/fitting.h"

#include <QtMath>

#include <algorithm>

namespace {

const double SMALLEST_SCALE = 1.0 / 64;  // a client area of no size still maps points somewhere
const int LARGEST_BUFFER_SCALE = 4;  // 959 x 667 game pixels at 4 x 4 device pixels: about 41 MB

}  // namespace

BoardView FitBoard(QSize game, QSizeF client)
{
    BoardView view = {1.0, QRectF(), true};
    if (game.isEmpty()) return view;
    double fit = std::min(client.width() / game.width(), client.height() / game.height());
    int whole = qFloor(fit + ROUNDING);
    // The window sizes itself in whole units, so at a density that is not whole its client area may be
    // a device pixel or two larger than the board at a whole scale: that stays pixel for pixel.
    view.whole = whole >= 1 && (fit - whole) * std::max(game.width(), game.height()) < whole;
    view.scale = std::max(view.whole ? whole : fit, SMALLEST_SCALE);
    QSizeF size = QSizeF(game) * view.scale;
    QPointF corner(qFloor((client.width() - size.width()) / 2 + ROUNDING),
                   qFloor((client.height() - size.height()) / 2 + ROUNDING));
    view.shown = QRectF(corner, size);
    return view;
}

QPoint DeviceToGame(const BoardView &view, QPointF device)
{
    QPointF game = (device - view.shown.topLeft()) / view.scale;
    return QPoint(qFloor(game.x() + ROUNDING), qFloor(game.y() + ROUNDING));
}

int BufferScale(const BoardView &view, int screenScale)
{
    int scale = view.whole ? qRound(view.scale) : std::min(qFloor(view.scale + ROUNDING), screenScale);
    return std::clamp(scale, 1, LARGEST_BUFFER_SCALE);
}

bool ShownPixelForPixel(const BoardView &view, int bufferScale)
{
    if (!view.whole) return false;
    int blocks = qRound(view.scale);
    return blocks % bufferScale == 0;
}

QSize WindowWithin(QSize window, int menuHeight, QSize room, bool keepShape)
{
    if (window.width() <= room.width() && window.height() <= room.height()) return window;
    if (!keepShape) return window.boundedTo(room);
    QSize menu(0, menuHeight);
    return (window - menu).scaled(room - menu, Qt::KeepAspectRatio) + menu;
}

QPoint FrameCorner(QPoint wanted, QSize outer, QRect area)
{
    int right = std::max(area.left(), area.right() + 1 - outer.width());
    int bottom = std::max(area.top(), area.bottom() + 1 - outer.height());
    return QPoint(std::clamp(wanted.x(), area.left(), right), std::clamp(wanted.y(), area.top(), bottom));
}
