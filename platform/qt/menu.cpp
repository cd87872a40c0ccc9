// menu.cpp — the menu bar from the game's menu table, its Ctrl+letter accelerators, enabled and checked marks.
#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

#include <map>
#include <vector>

#include "platform/qt/qt_internal.h"

namespace {

std::map<int, QAction *> actions;
std::vector<QShortcut *> shortcuts;

// An accelerator sends its command only while the menu shows the entry enabled.
void AddAccelerator(QAction *action, int id, char key)
{
    if (key < 'A' || key > 'Z') return;
    QShortcut *s = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_A + (key - 'A'))), Frame());
    s->setContext(Qt::WindowShortcut);
    QObject::connect(s, &QShortcut::activated, [action, id] {
        if (action->isEnabled()) EnqueueKind(MSG_COMMAND, id, 1);
    });
    shortcuts.push_back(s);
}

}  // namespace

// A pull-down about to open tells its index (counted from 0 along the bar) before it shows.
void QtBuildMenu(const MenuEntry *entries, int count)
{
    QMenuBar *bar = Frame()->menuBar();
    bar->clear();
    actions.clear();
    for (QShortcut *s : shortcuts) delete s;
    shortcuts.clear();
    QMenu *pullDown = nullptr;
    int pullDowns = 0;
    for (int i = 0; i < count; i++) {
        const MenuEntry &e = entries[i];
        QString text = QString::fromUtf8(e.text ? e.text : "");
        if (e.kind == MENU_POPUP) {
            pullDown = bar->addMenu(text);
            int index = pullDowns++;
            QObject::connect(pullDown, &QMenu::aboutToShow, [index] { EnqueueKind(MSG_MENU_POPUP, index, 0); });
        } else if (e.kind == MENU_SEPARATOR) {
            if (pullDown) pullDown->addSeparator();
        } else if (e.kind == MENU_ITEM) {
            QAction *action = pullDown ? pullDown->addAction(text) : bar->addAction(text);
            int id = e.id;
            QObject::connect(action, &QAction::triggered, [id] { EnqueueKind(MSG_COMMAND, id, 0); });
            actions[id] = action;
            AddAccelerator(action, id, e.ctrlKey);
        }
    }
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
