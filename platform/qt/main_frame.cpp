// main_frame.cpp — the main window: its back buffer, the mouse, maximise and restore, closing, cursors.
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QFile>
#include <QMainWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWindowStateChangeEvent>
#include <QtMath>

#include <map>

#include "platform/qt/qt_internal.h"
#include "platform/qt/qt_platform.h"

namespace {

int MouseFlags(const QMouseEvent *e)
{
    int flags = 0;
    if (e->buttons() & Qt::LeftButton) flags |= MOUSE_LEFT;
    if (e->buttons() & Qt::RightButton) flags |= MOUSE_RIGHT;
    if (e->buttons() & Qt::MiddleButton) flags |= MOUSE_MIDDLE;
    if (e->modifiers() & Qt::ShiftModifier) flags |= MOUSE_SHIFT;
    if (e->modifiers() & Qt::ControlModifier) flags |= MOUSE_CTRL;
    return flags;
}

// The message kind of a press (offset 0) or release (offset 1) of a button; 0 for other buttons.
int ButtonKind(Qt::MouseButton button, int offset)
{
    switch (button) {
    case Qt::LeftButton: return MSG_LBUTTON_DOWN + offset;
    case Qt::RightButton: return MSG_RBUTTON_DOWN + offset;
    case Qt::MiddleButton: return MSG_MBUTTON_DOWN + offset;
    default: return 0;
    }
}

// Qt's units (logical pixels) per game pixel on a screen of this ratio. A game pixel is a whole
// number of device pixels, so on a screen of ratio 1.5 the board is shown at 2 device pixels per game
// pixel and takes 2 / 1.5 of Qt's units for each of them.
const qreal ROUNDING = 1e-9;  // what floating point may leave of a whole number

qreal UnitsPerGamePixel(qreal ratio) { return WholeScale(ratio) / ratio; }

// The client area: shows the back buffer one device pixel for one; mouse events become messages in
// game pixels. A second press in quick succession stays a press (Qt's double-click handler passes it
// on as one): the game times its own double clicks.
class BoardWidget : public QWidget {
public:
    QImage buffer;

    BoardWidget()
    {
        setMouseTracking(true);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    qreal Units() const { return UnitsPerGamePixel(devicePixelRatioF()); }

    // The game pixel under a point given in Qt's units (multiplied first: 8 units at 1.75 are 7.0).
    QPoint ToGame(QPointF at) const
    {
        qreal perUnit = devicePixelRatioF() / WholeScale(devicePixelRatioF());
        return QPoint(qFloor(at.x() * perUnit + ROUNDING), qFloor(at.y() * perUnit + ROUNDING));
    }

    // Where the buffer lies in Qt's units.
    QRectF Shown() const { return QRectF(QPointF(0, 0), QSizeF(GameRect(buffer).size()) * Units()); }

protected:
    void paintEvent(QPaintEvent *e) override
    {
        // Moved to a screen of another density: a buffer at its whole factor, painted anew by the game.
        if (WholeScale(devicePixelRatioF()) != int(buffer.devicePixelRatio())) {
            QRect game = GameRect(buffer);
            buffer = NewBuffer(game.width(), game.height(), WholeScale(devicePixelRatioF()));
            QtPlatform.Invalidate(nullptr);
        }
        QPainter p(this);
        p.drawImage(Shown(), buffer);
        for (const QRect &beyond : QRegion(e->rect()) - QRegion(Shown().toAlignedRect()))
            p.fillRect(beyond, GameColour(COLOUR_WINDOW));
    }

    void Button(QMouseEvent *e, int offset)
    {
        int kind = ButtonKind(e->button(), offset);
        QPoint at = ToGame(e->position());
        if (kind) EnqueueMouse(kind, at.x(), at.y(), MouseFlags(e));
    }

    void mousePressEvent(QMouseEvent *e) override { Button(e, 0); }
    void mouseReleaseEvent(QMouseEvent *e) override { Button(e, 1); }

    void mouseMoveEvent(QMouseEvent *e) override
    {
        QPoint at = ToGame(e->position());
        EnqueueMouse(MSG_MOUSE_MOVE, at.x(), at.y(), MouseFlags(e));
    }

    void enterEvent(QEnterEvent *) override { EnqueueKind(MSG_SET_CURSOR, 0, 0); }
};

int SizeKind(Qt::WindowStates states)
{
    if (states & (Qt::WindowMinimized | Qt::WindowFullScreen)) return SIZE_OTHER;
    return (states & Qt::WindowMaximized) ? SIZE_MAXIMISED : SIZE_RESTORED;
}

// Closing only asks: the game decides, and the window stays until the program ends.
class MainFrame : public QMainWindow {
protected:
    void changeEvent(QEvent *e) override
    {
        if (e->type() == QEvent::WindowStateChange) {
            int before = SizeKind(static_cast<QWindowStateChangeEvent *>(e)->oldState());
            int now = SizeKind(windowState());
            if (now != before) EnqueueKind(MSG_SIZE, now, 0);
        }
        QMainWindow::changeEvent(e);
    }

    void closeEvent(QCloseEvent *e) override
    {
        e->ignore();
        EnqueueKind(MSG_CLOSE, 0, 0);
    }
};

MainFrame *frame;
BoardWidget *board;
Rect placed;        // the outer rectangle the game last asked for
bool hasPlaced;
bool showPending;   // opened, to be shown maximised with its first size
int toldFrameHeight = -1, toldDecorationWidth;

// Width and height that the window manager's decoration adds around the window.
QSize Decoration()
{
    QRect outer = Frame()->frameGeometry(), inner = Frame()->geometry();
    return QSize(outer.width() - inner.width(), outer.height() - inner.height());
}

int MenuHeight() { return Frame()->menuBar()->sizeHint().height(); }

// A new client size starts cleared, and the game is asked to paint the whole window.
void ResizeBuffer(int width, int height)
{
    QSize size(width > 0 ? width : 1, height > 0 ? height : 1);
    if (GameRect(board->buffer).size() == size) return;
    board->buffer = NewBuffer(size.width(), size.height(), WholeScale(board->devicePixelRatioF()));
    QtPlatform.Invalidate(nullptr);
}

// Qt's units of a length of game pixels, and the game pixels that a length in Qt's units holds.
int ToUnits(int gamePixels)
{
    qreal ratio = board->devicePixelRatioF();
    return qCeil(gamePixels * WholeScale(ratio) / ratio - ROUNDING);
}

int ToGamePixels(int units)
{
    qreal ratio = board->devicePixelRatioF();
    return qCeil(units * ratio / WholeScale(ratio) - ROUNDING);
}

// The hot spot of a cursor picture, from the list beside the pictures ("id x y" lines).
QPoint HotSpot(int cursor, QPoint fallback)
{
    QFile list(":/cursors.txt");
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text)) return fallback;
    while (!list.atEnd()) {
        QList<QByteArray> fields = list.readLine().simplified().split(' ');
        if (fields.size() == 3 && fields[0].toInt() == cursor) return QPoint(fields[1].toInt(), fields[2].toInt());
    }
    return fallback;
}

QCursor CursorFor(int cursor)
{
    static std::map<int, QCursor> loaded;
    auto found = loaded.find(cursor);
    if (found != loaded.end()) return found->second;
    Qt::CursorShape fallback = Qt::ArrowCursor;
    QPoint hot(8, 8);
    switch (cursor) {
    case CURSOR_SQUARE: fallback = Qt::CrossCursor; hot = QPoint(7, 7); break;
    case CURSOR_WATCH: fallback = Qt::WaitCursor; break;
    case CURSOR_OPEN_HAND: fallback = Qt::OpenHandCursor; break;
    case CURSOR_CLOSED_HAND: fallback = Qt::ClosedHandCursor; break;
    }
    QPixmap picture(ResourcePath("cursor", cursor, ".png"));
    QCursor shape = QCursor(fallback);
    if (cursor != CURSOR_ARROW && !picture.isNull()) {
        hot = HotSpot(cursor, hot);
        shape = QCursor(picture, hot.x(), hot.y());
    }
    loaded[cursor] = shape;
    return shape;
}

}  // namespace

QMainWindow *Frame()
{
    if (!frame) {
        frame = new MainFrame();
        board = new BoardWidget();
        board->buffer = NewBuffer(1, 1, 1);
        frame->setCentralWidget(board);
        frame->menuBar();
        QPixmap icon(ResourcePath("icon", 301, ".png"));
        if (!icon.isNull()) frame->setWindowIcon(icon);
    }
    return frame;
}

QWidget *Board()
{
    Frame();
    return board;
}

QImage *BoardBuffer()
{
    Frame();
    return &board->buffer;
}

double QtUnitsPerGamePixel()
{
    Board();
    return board->Units();
}

QRect GameToBoardUnits(const QRect &game)
{
    Board();
    qreal units = board->Units();
    return QRectF(QPointF(game.topLeft()) * units, QSizeF(game.size()) * units).toAlignedRect();
}

QMainWindow *QtMainWindow() { return frame; }
const QImage *QtBackBuffer() { return frame ? &board->buffer : nullptr; }

// The window opens maximised once it has its first size; the MSG_SIZE of that state follows.
void QtOpenWindow(const char *title, int width, int height)
{
    Frame()->setWindowTitle(QString::fromUtf8(title ? title : ""));
    showPending = !frame->isVisible();
    QtPlatform.PlaceWindow(frame->x(), frame->y(), width, height);
    if (!showPending) frame->showMaximized();
}

// In game pixels: how much of the board fits across the screen.
int QtScreenWidth()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? int(screen->geometry().width() / UnitsPerGamePixel(screen->devicePixelRatio())) : 0;
}

// What the game is told is also what its outer sizes are taken to contain, so the client area is
// always the size of its layout even when the decoration becomes known only after the window shows.
int QtFrameHeight()
{
    Frame();
    toldFrameHeight = ToGamePixels(MenuHeight() + Decoration().height());
    toldDecorationWidth = ToGamePixels(Decoration().width());
    return toldFrameHeight;
}

// The back buffer takes the client part of the asked size at once. The window itself follows unless
// a window manager keeps it maximised: then that manager owns its size, and the client area beyond
// the buffer stays plain. (Without a window manager there is no decoration and nobody else sizes it.)
void QtPlaceWindow(int x, int y, int width, int height)
{
    Frame();
    placed = Rect{x, y, x + width, y + height};
    hasPlaced = true;
    int frameHeight = toldFrameHeight >= 0 ? toldFrameHeight : ToGamePixels(MenuHeight() + Decoration().height());
    int decorationWidth = toldFrameHeight >= 0 ? toldDecorationWidth : ToGamePixels(Decoration().width());
    QSize client(width - decorationWidth, height - frameHeight);
    ResizeBuffer(client.width(), client.height());
    if (frame->isMaximized() && !Decoration().isNull()) return;
    frame->move(x, y);
    frame->resize(ToUnits(client.width()), ToUnits(client.height()) + MenuHeight());
    if (showPending) {
        showPending = false;
        frame->showMaximized();
    }
}

void QtWindowArea(Rect *outer)
{
    if (hasPlaced) {
        *outer = placed;
        return;
    }
    QRect r = Frame()->frameGeometry();
    *outer = Rect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

// The area is cleared to the window colour at once; one paint request waits at most, and the game
// paints the whole window for it.
void QtInvalidate(const Rect *area)
{
    QImage &buffer = *BoardBuffer();
    QRect cleared = area ? QRect(area->left, area->top, area->right - area->left, area->bottom - area->top)
                         : GameRect(buffer);
    QPainter(&buffer).fillRect(cleared, GameColour(COLOUR_WINDOW));
    board->update(GameToBoardUnits(cleared));
    if (!IsQueued(MSG_PAINT)) EnqueueKind(MSG_PAINT, 0, 0);
}

void QtPointerPosition(int *x, int *y)
{
    Board();
    QPoint at = board->ToGame(board->mapFromGlobal(QCursor::pos()));
    *x = at.x();
    *y = at.y();
}

int QtDoubleClickTime() { return QApplication::doubleClickInterval(); }

void QtShowCursor(int cursor) { Board()->setCursor(CursorFor(cursor)); }
