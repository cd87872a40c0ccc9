// board_reader.cpp — the board as a screen reader sees it: the cursor's cell, the buttons, the status line, the clock and announcements, through Qt's accessibility interface.
//
// The board is one picture, so Qt knows nothing of what it shows. The game tells each part's text and
// state (Sys->TellReader); here the board widget's accessible object gets one child per part: the
// cursor's cell holds the focus, the status line and the clock are texts, the board's buttons are
// buttons a reader can press, and an announcement is a notification shown for a moment.
#include <QAccessible>
#include <QAccessibleWidget>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "platform/qt/qt_internal.h"
#include "platform/qt/qt_platform.h"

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
bool IsText(int part) { return part == READER_STATUS || part == READER_CLOCK || part == READER_ANNOUNCE; }

// One part of the board. It lives as long as the program: the board widget does. The texts are read
// through the text interface too, so that a change of them reaches a reader with its words.
class BoardPart : public QAccessibleInterface, public QAccessibleActionInterface, public QAccessibleTextInterface {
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
        if (type == QAccessible::TextInterface && IsText(part)) return static_cast<QAccessibleTextInterface *>(this);
        return nullptr;
    }

    // The text, read-only, with no selection and no caret of its own.
    QString text(int start, int end) const override { return Parts[part].text.mid(start, end - start); }
    int characterCount() const override { return Parts[part].text.size(); }
    void selection(int, int *start, int *end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return rect(); }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int *start, int *end) const override
    {
        *start = 0;
        *end = characterCount();
        return QString();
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

// A text part takes its new words: the words taken out and put in travel with the events, so a reader
// hears them even when the text changes again before it asks.
void ChangeText(int part, const QString &text)
{
    QString old = Parts[part].text;
    Parts[part].text = text;
    if (!old.isEmpty()) {
        QAccessibleTextRemoveEvent removed(PartInterface(part), 0, old);
        QAccessible::updateAccessibility(&removed);
    }
    if (!text.isEmpty()) {
        QAccessibleTextInsertEvent inserted(PartInterface(part), 0, text);
        QAccessible::updateAccessibility(&inserted);
    }
    Notify(part, QAccessible::NameChanged);
}

// ---- Announcements, said one after the other ---------------------------------------------------------------

// Texts come in bursts: a computer's turn ends and "Din tur." follows a few milliseconds later. Said
// each at once, the later replaces the earlier before a reader has read it. So a text waits GATHER_MS
// for those that follow, they are said together in the order they came, and what comes next waits
// until the one said has stood HOLD_MS.
constexpr int GATHER_MS = 100;
constexpr int HOLD_MS = 600;
QStringList Waiting;
int TimesShown;

QTimer *SayTimer()
{
    static QTimer *timer = nullptr;
    if (!timer) {
        timer = new QTimer;
        timer->setSingleShot(true);
        QObject::connect(timer, &QTimer::timeout, QtSayWaitingAnnouncements);
    }
    return timer;
}

// "Nubo 2 lade 3 brickor: …; 9 kvar" and "Din tur." become "Nubo 2 lade 3 brickor: …; 9 kvar. Din tur."
QString Joined(const QStringList &texts)
{
    QString said;
    for (const QString &text : texts) {
        if (!said.isEmpty()) said += said.back().isPunct() ? QStringLiteral(" ") : QStringLiteral(". ");
        said += text;
    }
    return said;
}

void Await(const QString &text)
{
    QString words = text.trimmed();
    if (words.isEmpty()) return;
    Waiting.append(words);
    if (!SayTimer()->isActive()) SayTimer()->start(GATHER_MS);
}

}  // namespace

// The notification shows with all that waited: the desktop's reader says a notification when it
// shows; Alert is for bridges that say alerts instead.
void QtSayWaitingAnnouncements()
{
    if (Waiting.isEmpty()) return;
    ChangeText(READER_ANNOUNCE, Joined(Waiting));
    Waiting.clear();
    TimesShown++;
    Notify(READER_ANNOUNCE, QAccessible::ObjectShow);
    Notify(READER_ANNOUNCE, QAccessible::Alert);
    SayTimer()->start(HOLD_MS);
}

bool QtAnnouncementsWaiting() { return !Waiting.isEmpty(); }
int QtAnnouncementsShown() { return TimesShown; }

void InstallBoardReader() { QAccessible::installFactory(BoardFactory); }

// What changed is told to the reader: the cursor's cell takes the focus when it moves, a new name is
// said, a button's state follows the game, an announcement and a new status text wait their turn to
// be said.
void QtTellReader(int part, const char *utf8, int state, const Rect *where)
{
    if (part < 0 || part >= READER_PARTS) return;
    PartState &p = Parts[part];
    QString text = QString::fromUtf8(utf8 ? utf8 : "");
    if (part == READER_ANNOUNCE) {
        Await(text);
        return;
    }
    QRect game = where ? QRect(where->left, where->top, where->right - where->left, where->bottom - where->top) : QRect();
    bool named = text != p.text, moved = game != p.game, changed = state != p.state;
    p.game = game;
    p.state = state;
    if (part == READER_STATUS && named) {
        ChangeText(part, text);
        Await(text);
    } else {
        p.text = text;
    }
    if (part == READER_CURSOR && (named || moved) && Board()->hasFocus()) Notify(part, QAccessible::Focus);
    // The clock changes every second: it is read when asked for, never said by itself.
    if (named && part != READER_CLOCK && part != READER_STATUS) Notify(part, QAccessible::NameChanged);
    if (changed) {
        QAccessible::State states;
        states.disabled = states.selected = true;
        QAccessibleStateChangeEvent event(PartInterface(part), states);
        QAccessible::updateAccessibility(&event);
    }
}

QString QtReaderText(int part) { return part >= 0 && part < READER_PARTS ? Parts[part].text : QString(); }
