// keys_test.cpp — keys on the real board become key messages; F1 opens the rules; the rules page shows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include "game_window.h"
#include "ids/ids.h"
#include "platform/qt/qt_platform.h"
#include "shell/main_window.h"
#include "turns/commands.h"
#include "turns/rules_page.h"
#include "view/resources.h"
#include "view/waits.h"

namespace {

// The window must exist before this is called, since the pointer is used unchecked. Showing it can
// queue messages of its own, so the tests drain the queue after this call, not before.
QWidget *BoardWidget()
{
    QtMainWindow()->show();
    return QtMainWindow()->centralWidget();
}

// The key messages queued since the queue was emptied, in order.
std::vector<Message> QueuedKeys()
{
    // Only MSG_KEY messages are taken out; others, such as MSG_COMMAND, stay queued for a later
    // check. The final argument 1 removes each message found, which is what ends the loop, so a
    // second call returns nothing.
    std::vector<Message> keys;
    Message m;
    while (Sys->FindMessage(&m, MSG_KEY, MSG_KEY, 1)) keys.push_back(m);
    return keys;
}

// The key and modifiers go in; code is expected in the message's param and flags in its flags.
// Letters and digits are expected as their character, so Key_T gives 'T'.
struct KeyCase { Qt::Key key; Qt::KeyboardModifiers modifiers; int code, flags; };

class BoardKey : public testing::TestWithParam<KeyCase> {};

TEST_P(BoardKey, BecomesAKeyMessageWithTheKeysHeld)
{
    const KeyCase &c = GetParam();
    QWidget *board = BoardWidget();
    DrainQueue();
    QTest::keyClick(board, c.key, c.modifiers);
    std::vector<Message> keys = QueuedKeys();
    // Exactly one: the click is a press and a release, and the release must queue nothing. It is
    // an ASSERT because keys[0] is read next.
    ASSERT_EQ(keys.size(), 1u) << c.key;
    EXPECT_EQ(keys[0].param, c.code);
    EXPECT_EQ(keys[0].flags, c.flags);
}

// Keypad Enter arrives as KEY_RETURN with flags 0, so the keypad modifier leaves no trace, while
// Ctrl and Shift held together are or-ed into one value.
INSTANTIATE_TEST_SUITE_P(Keys, BoardKey, testing::Values(
    KeyCase{Qt::Key_Left, Qt::NoModifier, KEY_LEFT, 0}, KeyCase{Qt::Key_Right, Qt::NoModifier, KEY_RIGHT, 0},
    KeyCase{Qt::Key_Up, Qt::NoModifier, KEY_UP, 0}, KeyCase{Qt::Key_Down, Qt::NoModifier, KEY_DOWN, 0},
    KeyCase{Qt::Key_Home, Qt::NoModifier, KEY_HOME, 0}, KeyCase{Qt::Key_End, Qt::NoModifier, KEY_END, 0},
    KeyCase{Qt::Key_Space, Qt::NoModifier, KEY_SPACE, 0},
    KeyCase{Qt::Key_Space, Qt::ControlModifier, KEY_SPACE, MOUSE_CTRL},
    KeyCase{Qt::Key_Space, Qt::ControlModifier | Qt::ShiftModifier, KEY_SPACE, MOUSE_CTRL | MOUSE_SHIFT},
    KeyCase{Qt::Key_Return, Qt::NoModifier, KEY_RETURN, 0}, KeyCase{Qt::Key_Enter, Qt::KeypadModifier, KEY_RETURN, 0},
    KeyCase{Qt::Key_Escape, Qt::NoModifier, KEY_ESCAPE, 0}, KeyCase{Qt::Key_T, Qt::NoModifier, 'T', 0},
    KeyCase{Qt::Key_D, Qt::ShiftModifier, 'D', MOUSE_SHIFT}, KeyCase{Qt::Key_7, Qt::NoModifier, '7', 0}));

TEST(BoardKeys, KeysWithAltBelongToTheMenuAndOthersAreNotTaken)
{
    QWidget *board = BoardWidget();
    DrainQueue();
    QTest::keyClick(board, Qt::Key_N, Qt::AltModifier);
    QTest::keyClick(board, Qt::Key_F5);
    QTest::keyClick(board, Qt::Key_Shift);
    EXPECT_TRUE(QueuedKeys().empty());
}

TEST(BoardKeys, AHeldKeySaysItRepeats)
{
    QWidget *board = BoardWidget();
    DrainQueue();
    // The last argument marks the press as an auto-repeat, which keyClick has no way to say, so
    // the event is built by hand and sent directly.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(board, &repeat);
    std::vector<Message> keys = QueuedKeys();
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0].param, KEY_RIGHT);
    EXPECT_EQ(keys[0].flags, KEY_REPEAT);
}

TEST(BoardKeys, F1SendsTheRulesCommandAsAnAccelerator)
{
    InitApplication();
    QWidget *board = BoardWidget();
    // Qt matches a shortcut only in the active window, so without this the F1 click might not
    // trigger the menu entry.
    QApplication::setActiveWindow(QtMainWindow());
    DrainQueue();
    QTest::keyClick(board, Qt::Key_F1);
    Message m;
    ASSERT_EQ(Sys->FindMessage(&m, MSG_COMMAND, MSG_COMMAND, 1), 1);
    EXPECT_EQ(m.param, CMD_RULES);
    EXPECT_EQ(m.code, 1);
    EXPECT_TRUE(QueuedKeys().empty());
}

// Qt takes shortcuts only in the active window; a key that reaches the board directly is still the
// accelerator it is, and a disabled entry's accelerator still does nothing.
TEST(BoardKeys, AnAcceleratorReachingTheBoardSendsItsCommand)
{
    InitApplication();
    QWidget *board = BoardWidget();
    DrainQueue();
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(board, &f1);
    // The text is the control character that Ctrl with a letter gives: S is the 19th letter, hence
    // 0x13.
    QKeyEvent ctrlS(QEvent::KeyPress, Qt::Key_S, Qt::ControlModifier, "\x13");
    QApplication::sendEvent(board, &ctrlS);
    Sys->EnableMenuEntry(CMD_SORT_COLOUR, 0);
    QKeyEvent ctrlF(QEvent::KeyPress, Qt::Key_F, Qt::ControlModifier, "\x06");
    QApplication::sendEvent(board, &ctrlF);
    Sys->EnableMenuEntry(CMD_SORT_COLOUR, 1);
    Message m;
    // Commands come out in the order the keys were sent: F1's, then Ctrl+S's. The third search
    // finding nothing shows that Ctrl+F queued none while its entry was disabled.
    ASSERT_EQ(Sys->FindMessage(&m, MSG_COMMAND, MSG_COMMAND, 1), 1);
    EXPECT_EQ(m.param, CMD_RULES);
    ASSERT_EQ(Sys->FindMessage(&m, MSG_COMMAND, MSG_COMMAND, 1), 1);
    EXPECT_EQ(m.param, CMD_SORT_NUMBER);
    EXPECT_EQ(Sys->FindMessage(&m, MSG_COMMAND, MSG_COMMAND, 1), 0);
    EXPECT_TRUE(QueuedKeys().empty());  // none of them is a board key
}

// Ctrl+P pauses, and while paused (Paus greyed, Fortsätt enabled) it continues.
TEST(BoardKeys, CtrlPPausesAndContinues)
{
    InitApplication();
    QWidget *board = BoardWidget();
    // Each row names the entry enabled for that pass, then the one disabled. The same key must
    // send the first and nothing more.
    const int entries[][2] = {{CMD_PAUSE, CMD_CONTINUE}, {CMD_CONTINUE, CMD_PAUSE}};
    for (const auto &e : entries) {
        DrainQueue();
        Sys->EnableMenuEntry(e[0], 1);
        Sys->EnableMenuEntry(e[1], 0);
        QKeyEvent ctrlP(QEvent::KeyPress, Qt::Key_P, Qt::ControlModifier, "\x10");
        QApplication::sendEvent(board, &ctrlP);
        Message m;
        ASSERT_EQ(Sys->FindMessage(&m, MSG_COMMAND, MSG_COMMAND, 1), 1);
        EXPECT_EQ(m.param, e[0]);
        EXPECT_EQ(Sys->FindMessage(&m, MSG_COMMAND, MSG_COMMAND, 1), 0);
    }
    // The second pass left this entry disabled; later tests share the same menu.
    Sys->EnableMenuEntry(CMD_PAUSE, 1);
}

TEST(RulesDialog, ShowsThePageReadOnlyAndClosesOnOk)
{
    QString shown;
    bool readOnly = false;
    // Queued before ShowRules, which holds this test until the dialog closes; the timer fires in
    // the dialog's own event loop. A failed ASSERT leaves only the lambda, and the initial values
    // then make the checks on readOnly and shown fail.
    QTimer::singleShot(0, [&] {
        QWidget *dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        QTextBrowser *page = dialog->findChild<QTextBrowser *>();
        ASSERT_NE(page, nullptr);
        shown = page->toPlainText();
        readOnly = page->isReadOnly();
        // This click ends the dialog and lets ShowRules return.
        for (QPushButton *b : dialog->findChildren<QPushButton *>())
            if (b->text() == "OK") b->click();
    });
    ShowRules();
    Sys->StopTimer(CLOCK_TIMER);  // the dialog started the clock again: no tick is left for the next test
    DrainQueue();
    EXPECT_TRUE(readOnly);
    EXPECT_TRUE(shown.startsWith("Spelregler")) << shown.left(40).toStdString();
    EXPECT_TRUE(shown.contains("Piltangenterna"));
    EXPECT_FALSE(shown.contains("<b>"));  // formatted, not shown as its markup
}

}  // namespace
