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

// The client area: shows the back buffer; mouse events become messages. A second press in quick
// succession stays a press (Qt's double-click handler passes it on as one): the game times its own
// double clicks.
class BoardWidget : public QWidget {
public:
    QImage buffer;

    BoardWidget()
    {
        setMouseTracking(true);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent *e) override
    {
        QPainter p(this);
        QRect shown = e->rect() & buffer.rect();
        if (!shown.isEmpty()) p.drawImage(shown.topLeft(), buffer, shown);
        for (const QRect &beyond : QRegion(e->rect()) - QRegion(buffer.rect()))
            p.fillRect(beyond, GameColour(COLOUR_WINDOW));
    }

    void Button(QMouseEvent *e, int offset)
    {
        int kind = ButtonKind(e->button(), offset);
        QPoint at = e->position().toPoint();
        if (kind) EnqueueMouse(kind, at.x(), at.y(), MouseFlags(e));
    }

    void mousePressEvent(QMouseEvent *e) override { Button(e, 0); }
    void mouseReleaseEvent(QMouseEvent *e) override { Button(e, 1); }

    void mouseMoveEvent(QMouseEvent *e) override
    {
        QPoint at = e->position().toPoint();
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
    if (board->buffer.size() == size) return;
    board->buffer = QImage(size, QImage::Format_RGB32);
    QtPlatform.Invalidate(nullptr);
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
        board->buffer = QImage(1, 1, QImage::Format_RGB32);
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

int QtScreenWidth()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() : 0;
}

// What the game is told is also what its outer sizes are taken to contain, so the client area is
// always the size of its layout even when the decoration becomes known only after the window shows.
int QtFrameHeight()
{
    toldFrameHeight = MenuHeight() + Decoration().height();
    toldDecorationWidth = Decoration().width();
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
    int frameHeight = toldFrameHeight >= 0 ? toldFrameHeight : MenuHeight() + Decoration().height();
    int decorationWidth = toldFrameHeight >= 0 ? toldDecorationWidth : Decoration().width();
    QSize client(width - decorationWidth, height - frameHeight);
    ResizeBuffer(client.width(), client.height());
    if (frame->isMaximized() && !Decoration().isNull()) return;
    frame->move(x, y);
    frame->resize(client.width(), client.height() + MenuHeight());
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
                         : buffer.rect();
    QPainter(&buffer).fillRect(cleared, GameColour(COLOUR_WINDOW));
    board->update(cleared);
    if (!IsQueued(MSG_PAINT)) EnqueueKind(MSG_PAINT, 0, 0);
}

void QtPointerPosition(int *x, int *y)
{
    QPoint at = Board()->mapFromGlobal(QCursor::pos());
    *x = at.x();
    *y = at.y();
}

int QtDoubleClickTime() { return QApplication::doubleClickInterval(); }

void QtShowCursor(int cursor) { Board()->setCursor(CursorFor(cursor)); }
