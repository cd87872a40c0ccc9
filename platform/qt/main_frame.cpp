// main_frame.cpp — the main window: its back buffer shown scaled, the mouse, its size and state, closing, cursors.
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWindowStateChangeEvent>
#include <QTimer>
#include <QtMath>

#include <algorithm>
#include <map>

#include "platform/message_queue.h"
#include "platform/qt/fitting.h"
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

const QColor MARGIN(0x1E, 0x22, 0x26);  // around the board: a dark neutral, never the system's grey
const int REMEMBER_DELAY_MS = 500;      // a resize by dragging sends many sizes: the last one is kept
const int BAND_ROWS = 64;               // device rows scaled in one drawing on the program's own thread
// The frame of a window not yet shown is not known: room for a usual title bar and borders.
const QMargins FRAME_ALLOWANCE(8, 32, 8, 8);

// The game's code of a key, 0 for one the board does not take. Keys held with Alt or the system key
// belong to the menu bar and the desktop.
int GameKey(const QKeyEvent *e)
{
    if (e->modifiers() & (Qt::AltModifier | Qt::MetaModifier)) return 0;
    int key = e->key();
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) return key;
    switch (key) {
    case Qt::Key_Space: return KEY_SPACE;
    case Qt::Key_Left: return KEY_LEFT;
    case Qt::Key_Right: return KEY_RIGHT;
    case Qt::Key_Up: return KEY_UP;
    case Qt::Key_Down: return KEY_DOWN;
    case Qt::Key_Home: return KEY_HOME;
    case Qt::Key_End: return KEY_END;
    case Qt::Key_Return:
    case Qt::Key_Enter: return KEY_RETURN;
    case Qt::Key_Escape: return KEY_ESCAPE;
    default: return 0;
    }
}

int KeyFlags(const QKeyEvent *e)
{
    int flags = 0;
    if (e->modifiers() & Qt::ShiftModifier) flags |= MOUSE_SHIFT;
    if (e->modifiers() & Qt::ControlModifier) flags |= MOUSE_CTRL;
    if (e->isAutoRepeat()) flags |= KEY_REPEAT;
    return flags;
}

// Qt's units (logical pixels) per game pixel when a game pixel is the whole number of device pixels
// nearest the screen's ratio: the board's size at start-up, and how the game is told sizes. On a
// screen of ratio 1.5 that is 2 device pixels per game pixel, 2 / 1.5 of Qt's units.

qreal UnitsPerGamePixel(qreal ratio) { return WholeScale(ratio) / ratio; }

// The client area: shows the back buffer scaled to fit it (fitting.cpp), the margins dark; mouse
// events become messages in game pixels. A second press in quick succession stays a press (Qt's
// double-click handler passes it on as one): the game times its own double clicks. It holds the
// keyboard focus, and the keys the board takes become key messages; the game turns them into its own
// moves and presses.
class BoardWidget : public QWidget {
public:
    QImage buffer;
    BoardView view = {1.0, QRectF(), true};
    qreal fittedRatio = 0;  // the density the view was fitted at
    // The game pixels written since the buffer was last cleared whole: outside them it holds nothing
    // but the window colour. Empty while the whole buffer is cleared.
    QRect drawn;
    // Cleared whole but not yet filled: the colour is written when the buffer is first drawn on or
    // read, so a buffer replaced before that (the window's first size, at once followed by the
    // layout's) costs no writing.
    bool unfilled = false;

    BoardWidget()
    {
        setMouseTracking(true);
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFocusPolicy(Qt::StrongFocus);
    }

    QSizeF DevicePixels() const { return QSizeF(size()) * devicePixelRatioF(); }
    int ScaleForView() const { return BufferScale(view, WholeScale(devicePixelRatioF())); }

    // A new buffer of `game` pixels at the scale the client area shows it; the caller has it painted.
    // The board may now lie elsewhere: the whole client area is shown anew, margins included.
    void Resize(QSize game)
    {
        view = FitBoard(game, DevicePixels());
        fittedRatio = devicePixelRatioF();
        buffer = QImage();  // freed first, so the old and the new buffer never take memory together
        buffer = NewBuffer(game.width(), game.height(), ScaleForView());
        update();
    }

    // The view for the present size and density. When the buffer's scale no longer suits it, the
    // buffer is made again at the new scale from its old picture, and the game asked to paint it anew.
    void Refit()
    {
        view = FitBoard(GameRect(buffer).size(), DevicePixels());
        fittedRatio = devicePixelRatioF();
        int scale = ScaleForView();
        if (scale == int(buffer.devicePixelRatio())) return;
        QRect game = GameRect(buffer);
        QImage rescaled = NewBuffer(game.width(), game.height(), scale);
        if (!unfilled) {
            QPainter p(&rescaled);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawImage(game, buffer);
        }
        buffer = rescaled;
        if (!drawn.isEmpty()) drawn = drawn.adjusted(-1, -1, 1, 1) & game;  // the smoothing reaches a pixel out
        AskRepaintAfterLook();
    }

    // The game pixel under a point given in Qt's units.
    QPoint ToGame(QPointF at) const { return DeviceToGame(view, at * devicePixelRatioF()); }

    // Where an area of game pixels shows, in Qt's units, widened to whole units and by one more for
    // the smoothing that reaches past its edges.
    QRect UnitsOf(const QRect &game) const
    {
        qreal ratio = devicePixelRatioF();
        QRectF device(view.shown.topLeft() + QPointF(game.topLeft()) * view.scale, QSizeF(game.size()) * view.scale);
        return QRectF(device.topLeft() / ratio, device.size() / ratio).toAlignedRect().adjusted(-1, -1, 1, 1);
    }

    // The units wholly inside the board as shown, less a band of one along its edges: every drawing of
    // the board covers these, however it rounds the edges.
    static QRect UnitsWithin(const QRectF &shown)
    {
        QRect inside(QPoint(qCeil(shown.left()), qCeil(shown.top())),
                     QPoint(qFloor(shown.right()) - 1, qFloor(shown.bottom()) - 1));
        return inside.adjusted(1, 1, -1, -1);
    }

protected:
    void resizeEvent(QResizeEvent *) override { Refit(); }

    void paintEvent(QPaintEvent *e) override
    {
        if (devicePixelRatioF() != fittedRatio) Refit();  // moved to a screen of another density
        qreal ratio = devicePixelRatioF();
        QPainter p(this);
        QRectF shown(view.shown.topLeft() / ratio, view.shown.size() / ratio);
        QRect inside = UnitsWithin(shown);
        // What lies inside the board is painted over below: the margin colour is written only around it.
        FillEach(&p, e->region() - inside, MARGIN);
        // A buffer of one colour shows as that colour at any scale: no need to scale it.
        if (drawn.isEmpty()) {
            p.fillRect(shown, GameColour(COLOUR_WINDOW));
            return;
        }
        p.setRenderHint(QPainter::SmoothPixmapTransform, !ShownPixelForPixel(view, int(buffer.devicePixelRatio())));
        QRegion scaled = e->region();
        if (!drawn.contains(GameRect(buffer))) scaled = OnlyWhatWasDrawn(&p, shown, inside, scaled);
        DrawScaled(&p, shown, scaled);
    }

    // Each rectangle of the area filled on its own: a fill clipped to one rectangle is written at once,
    // where one clipped to a region goes row by row.
    static void FillEach(QPainter *p, const QRegion &area, const QColor &colour)
    {
        for (const QRect &r : area) {
            p->setClipRect(r);
            p->fillRect(r, colour);
        }
        p->setClipping(false);
    }

    // Qt's raster engine hands a drawing of a hundred rows or so and more to its thread pool, whose
    // threads then wake at every paint. A paint of a small part of the board (a flying tile, a cell,
    // the clock) scales that part in bands of BAND_ROWS device rows, each a drawing of its own clipped
    // to one rectangle, all on this thread; one of most of the board (a relayout) keeps the pool, which
    // has it on the screen sooner. The bands split the area by rows, and the scaled drawing works out
    // each row on its own, so the picture is the same to the last shade.
    void DrawScaled(QPainter *p, const QRectF &shown, const QRegion &area)
    {
        if (2 * AreaOf(area) > shown.width() * shown.height()) {
            p->setClipRegion(area);
            p->drawImage(shown, buffer);
            return;
        }
        int band = std::max(1, int(BAND_ROWS / devicePixelRatioF()));
        for (const QRect &r : area)
            for (int top = r.top(); top <= r.bottom(); top += band) {
                p->setClipRect(QRect(r.left(), top, r.width(), std::min(band, r.bottom() + 1 - top)));
                p->drawImage(shown, buffer);
            }
        p->setClipping(false);
    }

    static double AreaOf(const QRegion &area)
    {
        double sum = 0;
        for (const QRect &r : area) sum += double(r.width()) * r.height();
        return sum;
    }

    // Scaling the buffer is the costly part of a paint, and the first paints come while the game has
    // drawn little. Where the buffer holds only the window colour the scaled picture is that colour
    // too, so those units of the damaged area are filled, and what is left to scale is returned: the
    // rows of what was drawn (widened by a game pixel, which the smoothing reaches) and a band along
    // the board's edges, whose partly covered units only the scaled drawing itself decides. The rows
    // are taken whole because the smoothing steps along a row from where the row's drawing starts: a
    // row begun elsewhere could come out a shade different.
    QRegion OnlyWhatWasDrawn(QPainter *p, const QRectF &shown, const QRect &inside, const QRegion &damaged)
    {
        QRect whole = shown.toAlignedRect();
        QRect rows = UnitsOf(drawn.adjusted(-1, -1, 1, 1));
        rows = QRect(whole.left(), rows.top(), whole.width(), rows.height());
        QRegion scaled = QRegion(rows) + (QRegion(whole) - inside);
        FillEach(p, (QRegion(inside) - scaled) & damaged, GameColour(COLOUR_WINDOW));
        return scaled & damaged;
    }

    // A press in the margins is on the window but on nothing of the board: it reaches the game just
    // past the board's bottom-right corner, where no cell or button lies. (The game gives the gap
    // left of the first column to that column, so a point left of the board would hit a cell.)
    // Releases and moves keep their place, so a drag can end beyond the board as before.
    void Button(QMouseEvent *e, int offset)
    {
        int kind = ButtonKind(e->button(), offset);
        QPoint at = ToGame(e->position());
        QRect game = GameRect(buffer);
        if (offset == 0 && !game.contains(at)) at = game.bottomRight() + QPoint(1, 1);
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

    void keyPressEvent(QKeyEvent *e) override
    {
        if (SendAcceleratorOf(e)) return;
        int key = GameKey(e);
        if (!key) {
            QWidget::keyPressEvent(e);
            return;
        }
        QueueAppend(KeyMessage(key, KeyFlags(e)));
    }
};

int SizeKind(Qt::WindowStates states)
{
    if (states & (Qt::WindowMinimized | Qt::WindowFullScreen)) return SIZE_OTHER;
    return (states & Qt::WindowMaximized) ? SIZE_MAXIMISED : SIZE_RESTORED;
}

// Closing only asks: the game decides, and the window stays until the program ends. Restored, the
// window takes the board's size at its whole scale, as the game asks for it, until the player sizes
// it: from then on its size is the player's, kept for the next run with its maximised state.
class MainFrame : public QMainWindow {
public:
    bool shown = false;
    bool playerSized = false;
    QSize asked;  // the size the window last gave itself
    QTimer rememberLater;

    MainFrame()
    {
        rememberLater.setSingleShot(true);
        rememberLater.setInterval(REMEMBER_DELAY_MS);
        QObject::connect(&rememberLater, &QTimer::timeout, [this] { Settle(); });
    }

    void SizeItself(QSize size)
    {
        asked = size;
        resize(size);
    }

    // Once the window's size and state have settled: a restored window of another size than it gave
    // itself was sized by the player. (A window manager may tell a new size before the new state.)
    void Settle()
    {
        if (shown && windowState() == Qt::WindowNoState && size() != asked) playerSized = true;
        Remember();
    }

    void Remember()
    {
        if (shown && !isMinimized() && !isFullScreen())
            RememberWindow(playerSized ? normalGeometry().size() : QSize(), isMaximized());
    }

protected:
    void changeEvent(QEvent *e) override
    {
        if (e->type() == QEvent::WindowStateChange) {
            int before = SizeKind(static_cast<QWindowStateChangeEvent *>(e)->oldState());
            int now = SizeKind(windowState());
            if (now != before) EnqueueKind(MSG_SIZE, now, 0);
            if (shown) rememberLater.start();
        }
        QMainWindow::changeEvent(e);
    }

    void resizeEvent(QResizeEvent *e) override
    {
        if (shown) rememberLater.start();
        QMainWindow::resizeEvent(e);
    }

    void closeEvent(QCloseEvent *e) override
    {
        e->ignore();
        Settle();
        EnqueueKind(MSG_CLOSE, 0, 0);
    }
};

MainFrame *frame;
BoardWidget *board;
Rect placed;        // the outer rectangle the game last asked for
bool hasPlaced;
bool showPending;   // opened, to be shown with its first size
QString programName;  // the title the window opened with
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
    board->Resize(size);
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

// The window's size (client area and menu bar) that shows the board at the whole scale.
QSize BoardUnits()
{
    QSize game = GameRect(board->buffer).size();
    return QSize(ToUnits(game.width()), ToUnits(game.height()) + MenuHeight());
}

// The screen's available area, and the frame that the window manager adds around the window (room
// for a usual one until the window has shown).
QRect AvailableArea()
{
    QScreen *screen = frame->screen();
    return screen ? screen->availableGeometry() : QRect(frame->pos(), frame->frameGeometry().size());
}

QMargins FrameMargins()
{
    QRect outer = frame->frameGeometry(), inner = frame->geometry();
    if (outer == inner) return FRAME_ALLOWANCE;
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                    outer.bottom() - inner.bottom());
}

QSize FrameAround()
{
    QMargins m = FrameMargins();
    return QSize(m.left() + m.right(), m.top() + m.bottom());
}

// The board's own size, shrunk to the screen if need be.
QSize BoardWindow() { return WindowWithin(BoardUnits(), MenuHeight(), AvailableArea().size() - FrameAround(), true); }

// The first showing: at the size the player gave it in the last run, else at the board's, within the
// screen's available area with room for the frame and the title bar on the screen; maximised unless
// the last run ended restored. A restored window tells the game so, as maximising does.
void ShowFirstTime(int x, int y)
{
    QSize kept;
    bool maximised = true;
    RememberedWindow(&kept, &maximised);
    QRect area = AvailableArea();
    frame->playerSized = kept.isValid();
    QSize room = area.size() - FrameAround();
    frame->asked = kept.isValid() ? WindowWithin(kept, MenuHeight(), room, false) : BoardWindow();
    // Placed by its client area, below where its frame goes: a window manager that would place it by
    // its client area still has the title bar on the screen.
    QPoint corner = FrameCorner(QPoint(x, y), frame->asked + FrameAround(), area);
    frame->setGeometry(QRect(corner + QPoint(FrameMargins().left(), FrameMargins().top()), frame->asked));
    frame->shown = true;
    if (maximised) {
        frame->showMaximized();
    } else {
        frame->show();
        EnqueueKind(MSG_SIZE, SIZE_RESTORED, 0);
    }
}

// A restored window the player has not sized follows the board's size.
void FollowBoard()
{
    if (frame->shown && !frame->playerSized && frame->windowState() == Qt::WindowNoState) frame->SizeItself(BoardWindow());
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
        board->setFocus();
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

void FillClearedBoard()
{
    Board();
    if (!board->unfilled) return;
    board->unfilled = false;
    QPainter(&board->buffer).fillRect(GameRect(board->buffer), GameColour(COLOUR_WINDOW));
}

void BoardDrawnOn(const QRect &area)
{
    Board();
    board->drawn |= area;
}

QImage *BoardBuffer()
{
    Frame();
    return &board->buffer;
}

double QtUnitsPerGamePixel()
{
    Board();
    return UnitsPerGamePixel(board->devicePixelRatioF());
}

bool QtWindowSizedByPlayer() { return frame && frame->playerSized; }

void QtFitWindowToBoard()
{
    Board();
    frame->playerSized = false;
    frame->SizeItself(BoardUnits());
}

QRect GameToBoardUnits(const QRect &game)
{
    Board();
    return board->UnitsOf(game);
}

QMainWindow *QtMainWindow() { return frame; }
const QImage *QtBackBuffer()
{
    if (!frame) return nullptr;
    FillClearedBoard();
    return &board->buffer;
}

// "Nubo — name.nub", and "[*]" where Qt shows the modified mark; "[*]" in a name is doubled, so Qt
// shows it as it stands. A file named here was opened or saved: the file dialogs start in its folder.
void QtSetWindowTitle(const char *gameFile, int unsaved)
{
    QString path = QFile::decodeName(gameFile ? gameFile : "");
    QString title = programName;
    if (!path.isEmpty()) {
        title += QString::fromUtf8(" — ") + QFileInfo(path).fileName();
        RememberFolderOf(path);
    }
    Frame()->setWindowTitle(title.replace("[*]", "[*][*]") + "[*]");
    frame->setWindowModified(unsaved != 0);
}

void QtHideWindow()
{
    if (frame) frame->hide();
}

bool QtWindowHidden() { return frame && frame->shown && !frame->isVisible(); }

// The window shows once it has its first size, maximised unless the last run ended restored; the
// MSG_SIZE of its state follows. Opened again, it shows maximised.
void QtOpenWindow(const char *title, int width, int height)
{
    Frame();
    programName = QString::fromUtf8(title ? title : "");
    QtSetWindowTitle("", 0);
    bool first = !frame->shown;
    showPending = first;
    QtPlatform.PlaceWindow(frame->x(), frame->y(), width, height);
    if (!first) frame->showMaximized();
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

// The back buffer takes the client part of the asked size at once, and the window shows it scaled to
// its client area. The window itself takes that size when it first shows, and afterwards while it is
// restored and the player has not sized it.
void QtPlaceWindow(int x, int y, int width, int height)
{
    Frame();
    placed = Rect{x, y, x + width, y + height};
    hasPlaced = true;
    int frameHeight = toldFrameHeight >= 0 ? toldFrameHeight : ToGamePixels(MenuHeight() + Decoration().height());
    int decorationWidth = toldFrameHeight >= 0 ? toldDecorationWidth : ToGamePixels(Decoration().width());
    QSize client(width - decorationWidth, height - frameHeight);
    ResizeBuffer(client.width(), client.height());
    if (showPending) {
        showPending = false;
        ShowFirstTime(x, y);
    } else {
        FollowBoard();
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

// The area is cleared to the window colour at once (the whole buffer when first drawn on, see
// FillClearedBoard); one paint request waits at most, and the game paints the whole window for it.
void QtInvalidate(const Rect *area)
{
    QImage &buffer = *BoardBuffer();
    QRect cleared = area ? QRect(area->left, area->top, area->right - area->left, area->bottom - area->top)
                         : GameRect(buffer);
    if (!area) {
        board->drawn = QRect();
        board->unfilled = true;
    } else if (!board->unfilled) {
        QPainter(&buffer).fillRect(cleared, GameColour(COLOUR_WINDOW));
    }
    board->update(GameToBoardUnits(cleared));
    QueuePaintRequest();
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
