// control_names_test.cpp — what a screen reader reads of the dialogs' controls and the menu's entries.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTimer>

#include <set>
#include <string>

#include "platform/qt/qt_platform.h"
#include "view/resources.h"
#include "view/translation.h"

namespace {

// Opens the settings dialog and builds the menu, then reads the texts that Qt's accessibility
// layer gives for them. RunDialog blocks until the dialog closes, so the first test queues a timer
// callback that runs inside the dialog's event loop, gathers its findings in locals and closes the
// dialog; they are checked after RunDialog returns.
void CloseOnCancel(int event, int controlId, int, int)
{
    if (event == DIALOG_COMMAND && controlId == ANSWER_CANCEL) Sys->CloseDialog(ANSWER_CANCEL);
}

std::string ReadName(QWidget *w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name).toStdString(); }

TEST(ControlNames, EveryEditIsNamedAndRadiosInBoxesAreToldApart)
{
    std::set<std::string> edits;
    std::set<std::string> normals;
    int buddies = 0;
    QTimer::singleShot(0, [&] {
        QWidget *dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        for (QLineEdit *e : dialog->findChildren<QLineEdit *>()) edits.insert(ReadName(e));
        // Two groups each have a radio button called "Normal", so the description has to carry the
        // name of the group: "Nivå" for one and "Hastighet" for the other.
        for (QRadioButton *r : dialog->findChildren<QRadioButton *>())
            if (r->text() == "Normal")
                normals.insert(QAccessible::queryAccessibleInterface(r)->text(QAccessible::Description).toStdString());
        // qobject_cast gives null for a label with no buddy or with one of another type, so such
        // labels add 0.
        for (QLabel *l : dialog->findChildren<QLabel *>()) buddies += qobject_cast<QLineEdit *>(l->buddy()) != nullptr;
        Sys->CloseDialog(ANSWER_CANCEL);
    });
    Sys->RunDialog(ShownDialog(&SETTINGS_DIALOG), CloseOnCancel);
    EXPECT_EQ(edits, (std::set<std::string>{"Spelare 1", "Spelare 2", "Spelare 3", "Spelare 4",
                                            "Tidsbegränsningar Annan sekunder"}));
    EXPECT_EQ(normals, (std::set<std::string>{"Nivå", "Hastighet"}));
    EXPECT_EQ(buddies, 4) << "each name field's number label leads to it";
}

TEST(ControlNames, MenuEntriesAreNamedWithoutTheirShortcutWhichIsTheActionsOwn)
{
    BuildShownMenu();
    int withShortcut = 0;
    for (QAction *top : QtMainWindow()->menuBar()->actions()) {
        if (!top->menu()) continue;
        for (QAction *a : top->menu()->actions()) {
            // A tab in an action's text would put the shortcut into the name that is read out.
            EXPECT_EQ(a->text().indexOf('\t'), -1) << a->text().toStdString();
            withShortcut += !a->shortcut().isEmpty();
        }
    }
    // Shows that shortcuts were really set on the actions and not just left out of the texts.
    EXPECT_GE(withShortcut, 5);
}

}  // namespace
