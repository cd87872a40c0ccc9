// board_reader.cpp — the board as a screen reader sees it: the cursor's cell, the buttons, the status line, the clock and announcements, through Qt's accessibility interface.
//
// The board is one picture, so Qt knows nothing of what it shows. The game tells each part's text and
// state (Sys->TellReader); here the board widget's accessible object gets one child per part: the
// cursor's cell holds the focus, the status line and the clock are texts, the board's buttons are
// buttons a reader can press, and an announcement is a notification shown for a moment.
#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>
#include <QWindow>

#include "platform/qt/qt_internal.h"

namespace {

struct PartState {
    QString text;
    int state = READER_UNAVAILABLE;
    QRect game;  // where it lies in game pixels; empty for nowhere
};
PartState Parts[READER_PARTS];

QAccessible::Role RoleOf(int part)
{
    switch (part) {
    case READER_CURSOR: return QAccessible::Cell;
    case READER_STATUS: return QAccessible::StaticText;
    case READER_CLOCK: return QAccessible::StaticText;  // a label a reader reads; its clock role has no name on the bus
    case READER_ANNOUNCE: return QAccessible::Notification;
    default: return QAccessible::Button;
    }
}

bool IsButton(int part) { return part >= READER_BUTTON_FIRST && part < READER_PARTS; }

// One part of the board. It lives as long as the program: the board widget does.
class BoardPart : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    explicit BoardPart(int part) : part(part) {}
    const int part;

    bool isValid() const override { return Board() != nullptr; }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return Board()->window()->windowHandle(); }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(Board()); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *focusChild() const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? Parts[part].text : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}

    QRect rect() const override
    {
        if (Parts[part].game.isEmpty()) return QRect();
        QRect units = GameToBoardUnits(Parts[part].game);
        return QRect(Board()->mapToGlobal(units.topLeft()), units.size());
    }

    QAccessible::Role role() const override { return RoleOf(part); }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        int flags = Parts[part].state;
        s.invisible = Parts[part].text.isEmpty();
        if (part == READER_CURSOR) {
            s.focusable = true;
            s.focused = Board()->hasFocus();
            s.selectable = true;
            s.selected = (flags & READER_PICKED) != 0;
        } else if (IsButton(part)) {
            s.disabled = (flags & READER_UNAVAILABLE) != 0;
        } else {
            s.readOnly = true;
        }
        return s;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ActionInterface && IsButton(part)) return static_cast<QAccessibleActionInterface *>(this);
        return nullptr;
    }

    // A button pressed through the reader is a click at its middle, as the keyboard's letters make.
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &name) override
    {
        if (name != pressAction() || (Parts[part].state & READER_UNAVAILABLE) || Parts[part].game.isEmpty()) return;
        QPoint middle = Parts[part].game.center();
        EnqueueMouse(MSG_LBUTTON_DOWN, middle.x(), middle.y(), MOUSE_LEFT);
        EnqueueMouse(MSG_LBUTTON_UP, middle.x(), middle.y(), 0);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }
};

BoardPart *PartInterface(int part)
{
    static BoardPart *made[READER_PARTS];
    if (!made[part]) {
        made[part] = new BoardPart(part);
        QAccessible::registerAccessibleInterface(made[part]);
    }
    return made[part];
}

// The board widget: its parts are its children, the cursor's cell its focus.
class BoardAccessible : public QAccessibleWidget {
public:
    explicit BoardAccessible(QWidget *w) : QAccessibleWidget(w, QAccessible::Client) {}

    int childCount() const override { return READER_PARTS; }
    QAccessibleInterface *child(int index) const override
    {
        return index >= 0 && index < READER_PARTS ? PartInterface(index) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        for (int part = 0; part < READER_PARTS; part++)
            if (child == PartInterface(part)) return part;
        return -1;
    }
    QAccessibleInterface *focusChild() const override
    {
        return widget()->hasFocus() && !Parts[READER_CURSOR].text.isEmpty() ? PartInterface(READER_CURSOR) : nullptr;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        for (int part = 0; part < READER_PARTS; part++)
            if (part != READER_ANNOUNCE && PartInterface(part)->rect().contains(x, y)) return PartInterface(part);
        return nullptr;
    }
};

QAccessibleInterface *BoardFactory(const QString &, QObject *object)
{
    if (object && object == Board()) return new BoardAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

void Notify(int part, QAccessible::Event type)
{
    QAccessibleEvent event(PartInterface(part), type);
    QAccessible::updateAccessibility(&event);
}

}  // namespace

void InstallBoardReader() { QAccessible::installFactory(BoardFactory); }

// What changed is told to the reader: the cursor's cell takes the focus when it moves, a new name is
// said, a button's state follows the game, an announcement shows and is said.
void QtTellReader(int part, const char *utf8, int state, const Rect *where)
{
    if (part < 0 || part >= READER_PARTS) return;
    PartState &p = Parts[part];
    QString text = QString::fromUtf8(utf8 ? utf8 : "");
    QRect game = where ? QRect(where->left, where->top, where->right - where->left, where->bottom - where->top) : QRect();
    bool named = text != p.text, moved = game != p.game, changed = state != p.state;
    p.text = text;
    p.game = game;
    p.state = state;
    if (part == READER_ANNOUNCE) {
        Notify(part, QAccessible::NameChanged);
        Notify(part, QAccessible::Alert);
        return;
    }
    if (part == READER_CURSOR && (named || moved) && Board()->hasFocus()) Notify(part, QAccessible::Focus);
    // The clock changes every second: it is read when asked for, never said by itself.
    if (named && part != READER_CLOCK) Notify(part, QAccessible::NameChanged);
    if (changed) {
        QAccessible::State states;
        states.disabled = states.selected = true;
        QAccessibleStateChangeEvent event(PartInterface(part), states);
        QAccessible::updateAccessibility(&event);
    }
}

QString QtReaderText(int part) { return part >= 0 && part < READER_PARTS ? Parts[part].text : QString(); }
