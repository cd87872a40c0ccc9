// menu.cpp — the menu bar from the game's menu table, its accelerators, enabled and checked marks.
#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <map>
#include <vector>

#include "platform/qt/qt_internal.h"

namespace {

// A menu entry whose accelerator, when pressed, sends its command marked as coming from the accelerator.
// Qt delivers the accelerator only while the entry is enabled, so a greyed entry's does nothing.
class CommandAction : public QAction {
public:
    int id;

    CommandAction(const QString &text, QObject *parent, int command) : QAction(text, parent), id(command)
    {
        QObject::connect(this, &QAction::triggered, [this] { EnqueueKind(MSG_COMMAND, id, 0); });
    }

    void SendAsAccelerator()
    {
        if (isEnabled()) EnqueueKind(MSG_COMMAND, id, 1);
    }

protected:
    bool event(QEvent *e) override
    {
        if (e->type() != QEvent::Shortcut) return QAction::event(e);
        SendAsAccelerator();
        return true;
    }
};

std::map<int, CommandAction *> actions;
std::vector<QMenu *> pullDownMenus;  // the menu bar's own, made again with each build (a change of language)

// The keys of an accelerator of the menu table; empty for none.
QKeySequence AcceleratorKeys(int accelerator)
{
    if (accelerator >= 'A' && accelerator <= 'Z') return QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_A + (accelerator - 'A')));
    if (accelerator == KEY_F1) return QKeySequence(Qt::Key_F1);
    return QKeySequence();
}

// The entry's text already names its accelerator after a tab, so the menu shows it once.
void AddAccelerator(QAction *action, int accelerator)
{
    QKeySequence keys = AcceleratorKeys(accelerator);
    if (keys.isEmpty()) return;
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    Frame()->addAction(action);  // the accelerator works while its pull-down is closed
}

}  // namespace

// A pull-down about to open tells its index (counted from 0 along the bar) before it shows.
void QtBuildMenu(const MenuEntry *entries, int count)
{
    QMenuBar *bar = Frame()->menuBar();
    bar->clear();
    for (auto &entry : actions) delete entry.second;
    actions.clear();
    for (QMenu *menu : pullDownMenus) delete menu;  // their submenus with them
    pullDownMenus.clear();
    QMenu *pullDown = nullptr, *subMenu = nullptr;
    int pullDowns = 0;
    for (int i = 0; i < count; i++) {
        const MenuEntry &e = entries[i];
        QString text = QString::fromUtf8(e.text ? e.text : "");
        if (e.kind == MENU_POPUP) {
            pullDown = bar->addMenu(text);
            pullDownMenus.push_back(pullDown);
            subMenu = nullptr;
            int index = pullDowns++;
            QObject::connect(pullDown, &QMenu::aboutToShow, [index] { EnqueueKind(MSG_MENU_POPUP, index, 0); });
        } else if (e.kind == MENU_SUBMENU) {
            if (pullDown) subMenu = pullDown->addMenu(text);
        } else if (e.kind == MENU_SUBMENU_END) {
            subMenu = nullptr;
        } else if (e.kind == MENU_SEPARATOR) {
            if (subMenu) subMenu->addSeparator();
            else if (pullDown) pullDown->addSeparator();
        } else if (e.kind == MENU_ITEM) {
            // The key after a tab is the action's own shortcut (below): a reader names the entry
            // by its words alone and says the shortcut from the action.
            CommandAction *action = new CommandAction(text.section('\t', 0, 0), bar, e.id);
            if (subMenu) subMenu->addAction(action);
            else if (pullDown) pullDown->addAction(action);
            else bar->addAction(action);
            actions[e.id] = action;
            AddAccelerator(action, e.accelerator);
        }
    }
}

// Qt takes a shortcut only while its window is the active one; a key that reaches the board of a
// window that is not (a desktop without a window manager, or before the first click) still works
// as the accelerator it is, and a greyed entry's still does nothing.
bool SendAcceleratorOf(const QKeyEvent *e)
{
    // Entries that share their keys are never enabled together (Paus and Fortsätt): the enabled one
    // takes them.
    QKeySequence pressed(e->keyCombination());
    bool taken = false;
    for (auto &entry : actions)
        if (!entry.second->shortcut().isEmpty() && entry.second->shortcut() == pressed) {
            taken = true;
            if (entry.second->isEnabled()) {
                entry.second->SendAsAccelerator();
                break;
            }
        }
    return taken;
}

void QtEnableMenuEntry(int id, int on)
{
    auto found = actions.find(id);
    if (found != actions.end()) found->second->setEnabled(on != 0);
}

void QtCheckMenuEntry(int id, int on)
{
    auto found = actions.find(id);
    if (found == actions.end()) return;
    // Checkable only while checked: the style draws an empty box beside an unchecked checkable entry,
    // which would give the entries of one pull-down two looks.
    found->second->setCheckable(on != 0);
    found->second->setChecked(on != 0);
}
